// The store's opening of a damaged file: any bytes as the store file (and, after a marker, as
// its write-ahead log), opened, read, written and opened again. A broken file must be moved
// aside and a fresh store made; no open may crash or leave a store that cannot take a write.
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/store/KeyStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string dir = fuzz::Folder() + "/store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string file = dir + "/store.db";
    // "WALWALWAL" splits the input into the database and its log.
    static const char kMark[] = "WALWALWAL";
    const std::uint8_t* mark = static_cast<const std::uint8_t*>(memmem(data, size, kMark, sizeof kMark - 1));
    std::size_t dbSize = mark ? static_cast<std::size_t>(mark - data) : size;
    fuzz::WriteFile(file, data, dbSize);
    if (mark) fuzz::WriteFile(file + "-wal", mark + sizeof kMark - 1, size - dbSize - (sizeof kMark - 1));
    {
        engine::KeyStore store(file);
        store.GetInt("NumeroFase");
        store.GetString("25");
        store.GetFloat("TOTALTIMEEGGS");
        store.SetInt("NumeroFase", store.GetInt("NumeroFase") + 1);
        store.BeginBatch();
        store.SetString("25", "true");
        store.SetInt("QTD25", 1);
        store.EndBatch();
        store.DeleteKey("ShowPanel");
    }
    {
        engine::KeyStore again(file);
        if (!again.ReadOnly() && again.GetString("25") != "true") __builtin_trap();  // a committed write was lost
    }
    return 0;
}
