// Bits flipped inside the key names of a real store file, as a damaged card or disk flips
// them. Each input names the flips (two bytes each: which byte of which name, which bit).
// The file is opened, every key written, and opened again: a file found damaged is moved
// aside; any other must give back every value written to it. A lost write stops the run.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/store/KeyStore.h"

namespace {

struct Clean {
    std::vector<std::string> keys;
    std::string bytes;
    std::vector<std::size_t> nameBytes;  // where the key names lie in the file
};

const Clean& CleanStore() {
    static const Clean* clean = [] {
        auto* c = new Clean;
        c->keys = {"NumeroFase", "NumeroFaseReal", "TOTALZRB", "TOTALCOINS", "GDPR", "GameplaySaves", "STARTGOLDEN"};
        for (int n = 1; n <= 150; n += 2) c->keys.push_back(std::to_string(n)), c->keys.push_back("QTD" + std::to_string(n));
        const std::string dir = fuzz::Folder() + "/clean";
        std::filesystem::create_directories(dir);
        {
            engine::KeyStore s(dir + "/store.db");
            s.BeginBatch();
            for (std::size_t i = 0; i < c->keys.size(); ++i) s.SetInt(c->keys[i], static_cast<std::int32_t>(i + 1));
            s.EndBatch();
        }
        std::ifstream in(dir + "/store.db", std::ios::binary);
        c->bytes.assign(std::istreambuf_iterator<char>(in), {});
        for (const std::string& k : c->keys)
            for (std::size_t at = c->bytes.find(k); at != std::string::npos; at = c->bytes.find(k, at + 1))
                for (std::size_t i = 0; i < k.size(); ++i) c->nameBytes.push_back(at + i);
        return c;
    }();
    return *clean;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Clean& clean = CleanStore();
    if (clean.nameBytes.empty() || size == 0 || size > 16) return 0;
    std::string damaged = clean.bytes;
    for (std::size_t i = 0; i < size; i += 2) {
        const std::size_t at = clean.nameBytes[(data[i] * 256u + (i + 1 < size ? data[i + 1] : 0)) % clean.nameBytes.size()];
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (data[i] % 8)));
    }
    const std::string dir = fuzz::Folder() + "/store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string file = dir + "/store.db";
    fuzz::WriteFile(file, reinterpret_cast<const std::uint8_t*>(damaged.data()), damaged.size());
    {
        engine::KeyStore s(file);
        for (const std::string& k : clean.keys) s.SetInt(k, 999);
    }
    engine::KeyStore again(file);
    for (const std::string& k : clean.keys)
        if (again.GetInt(k) != 999) __builtin_trap();  // a write came back as an older value
    return 0;
}
