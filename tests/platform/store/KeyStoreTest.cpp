#include "platform/store/KeyStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "support/SmallDisk.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyStore;
using Value = KeyStore::Value;

// These three pick the variant's alternative by position, because ExpectHolds compares that index
// with the number of the store's Kind: 0 int, 1 float, 2 string.
Value Int(std::int32_t v) { return Value(std::in_place_index<0>, v); }
Value Float(float v) { return Value(std::in_place_index<1>, v); }
Value Text(std::string v) { return Value(std::in_place_index<2>, std::move(v)); }

// Comparing bits lets a NaN equal itself and tells -0.0f from 0.0f, neither of which == on floats
// does.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Checks that key holds exactly want (same kind, same bits for floats).
void ExpectHolds(const KeyStore& store, const std::string& key, const Value& want) {
    SCOPED_TRACE("key \"" + key + "\"");
    KeyStore::Kind kind;
    // A failed ASSERT leaves only this helper; the calling test carries on with its next key, and
    // the trace above says which key failed.
    ASSERT_TRUE(store.KindOf(key, kind));
    ASSERT_EQ(static_cast<size_t>(kind), want.index());
    if (auto* i = std::get_if<std::int32_t>(&want)) {
        // The default differs from the wanted value, so a read that falls back to it cannot pass.
        // Flipping the lowest bit turns 25 into 24 and cannot overflow, even at the int limits.
        EXPECT_EQ(store.GetInt(key, *i ^ 1), *i);
    } else if (auto* f = std::get_if<float>(&want)) {
        EXPECT_EQ(Bits(store.GetFloat(key, 12345.0f)), Bits(*f)) << *f;
    } else {
        const std::string& s = std::get<std::string>(want);
        // The same trick for text: s with one more character can never equal s, not even when s is
        // empty.
        EXPECT_EQ(store.GetString(key, s + "?"), s);
    }
}

// Writes v through the setter of the kind it holds, so a table of mixed values can be stored in
// one loop.
void Set(KeyStore& store, const std::string& key, const Value& v) {
    if (auto* i = std::get_if<std::int32_t>(&v))
        store.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&v))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(v));
}

// Reads the raw bytes with no newline translation. A file that cannot be opened gives an empty
// string, not a failure, so callers compare the content or check the size.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class KeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so pattern holds the real directory name afterwards
        // and needs to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "zt-keystore-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/keys.db";
        engine::Log::SetCapture(true);
    }
    void TearDown() override {
        // Capture is switched for the whole process, so it is turned off here before the next test
        // starts.
        engine::Log::SetCapture(false);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string dir_, path_;
};

TEST_F(KeyStoreTest, ReadingAsAnotherKindOrAbsentGivesTheDefault) {
    KeyStore store(path_);
    store.SetInt("QTD25", 7);
    store.SetFloat("QTDWater", 2.5f);

    EXPECT_EQ(store.GetInt("QTD25", -1), 7);
    EXPECT_EQ(store.GetFloat("QTDWater", -1.0f), 2.5f);
    // No conversion takes place between kinds: the stored int 7 read as a float gives -1.5, not
    // 7.0.
    EXPECT_EQ(store.GetFloat("QTD25", -1.5f), -1.5f);
    EXPECT_EQ(store.GetString("QTD25", "none"), "none");
    EXPECT_EQ(store.GetInt("QTDWater", -3), -3);
    EXPECT_EQ(store.GetString("QTDWater"), "");

    EXPECT_FALSE(store.HasKey("QTD26"));
    EXPECT_EQ(store.GetInt("QTD26"), 0);
    EXPECT_EQ(store.GetInt("QTD26", 42), 42);
    EXPECT_EQ(store.GetFloat("QTD26"), 0.0f);
    EXPECT_EQ(store.GetString("QTD26", "d"), "d");
    KeyStore::Kind kind;
    EXPECT_FALSE(store.KindOf("QTD26", kind));
    EXPECT_TRUE(store.HasKey("QTD25"));
    EXPECT_TRUE(store.HasKey("QTDWater"));
}

TEST_F(KeyStoreTest, ValuesAndAwkwardNamesSurviveReopening) {
    // The extremes of each kind, names and texts that would break SQL built by pasting strings
    // together, and empty ones. The strings with a NUL inside are given their length (10 is 3 + 1
    // + 6), since a plain literal would stop at the NUL.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"QTD25", Int(25)},
        {"QTDWater", Float(0.1f)},
        {"int min", Int(std::numeric_limits<std::int32_t>::min())},
        {"int max", Int(std::numeric_limits<std::int32_t>::max())},
        {"float tiny", Float(std::numeric_limits<float>::denorm_min())},
        {"float max", Float(std::numeric_limits<float>::max())},
        {"float -0", Float(-0.0f)},
        {"float -inf", Float(-std::numeric_limits<float>::infinity())},
        {"float nan", Float(std::numeric_limits<float>::quiet_NaN())},
        {"float whole", Float(3.0f)},
        {"Muito Raros", Text("Médios")},
        {"x'); DROP TABLE keys;--", Text("'; DELETE FROM keys; --")},
        {"\"quoted\" ?1 :name @p $v", Text("?2")},
        {"", Text("the empty name")},
        {"empty text", Text("")},
        {"digits as text", Text("0042")},
        {std::string("nul\0inside", 10), Text(std::string("a\0b", 3))},
        {"long", Text(std::string(20000, 'x') + "ção")},
    };
    {
        KeyStore store(path_);
        // Everything is written before anything is checked, so a write that spoils an earlier key
        // shows up too.
        for (const auto& [key, value] : cases) Set(store, key, value);
        for (const auto& [key, value] : cases) ExpectHolds(store, key, value);
    }
    KeyStore reopened(path_);
    EXPECT_EQ(reopened.MovedAside(), "");
    for (const auto& [key, value] : cases) ExpectHolds(reopened, key, value);
    EXPECT_EQ(engine::Log::TakeCaptured().find("error"), std::string::npos);
}

TEST_F(KeyStoreTest, WritingAnotherKindReplacesTheKey) {
    // Each pair is the first and the second value of one key, k0 to k3. The last pair keeps the
    // kind and changes only the value.
    const std::vector<std::pair<Value, Value>> cases = {
        {Int(5), Text("five")},
        {Text("2.5"), Float(2.5f)},
        {Float(1.0f), Int(1)},
        {Int(9), Int(10)},
    };
    {
        KeyStore store(path_);
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string key = engine::Str("k", i);
            Set(store, key, cases[i].first);
            Set(store, key, cases[i].second);
            ExpectHolds(store, key, cases[i].second);
        }
        // The old kind has to be gone, not merely hidden: k0 went from int to text, so reading an
        // int gives the default.
        EXPECT_EQ(store.GetInt("k0", -1), -1);
        EXPECT_EQ(store.GetString("k1", "-"), "-");
        EXPECT_EQ(store.GetFloat("k2", -1.0f), -1.0f);
    }
    KeyStore reopened(path_);
    for (size_t i = 0; i < cases.size(); ++i) ExpectHolds(reopened, engine::Str("k", i), cases[i].second);
}

TEST_F(KeyStoreTest, DeletesPersistAndDeletingAnAbsentKeyChangesNothing) {
    {
        KeyStore store(path_);
        store.SetInt("a", 1);
        store.SetString("b", "two");
        store.SetFloat("c", 3.0f);
        // Deleting a name that was never stored must leave the three real keys as they were.
        store.DeleteKey("absent");
        ExpectHolds(store, "a", Int(1));
        ExpectHolds(store, "b", Text("two"));
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", -1), -1);
    }
    {
        KeyStore store(path_);
        EXPECT_FALSE(store.HasKey("a"));
        ExpectHolds(store, "b", Text("two"));
        ExpectHolds(store, "c", Float(3.0f));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
    }
    // A third opening shows that DeleteAll reached the file, and that the emptied store still
    // takes writes.
    KeyStore store(path_);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("after", 1);
    EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(KeyStoreTest, WritesFromManyThreadsAllLand) {
    constexpr int kThreads = 8, kKeys = 200;
    auto key = [](int t, int i) { return engine::Str("t", t, "-k", i); };
    // Kind and value both follow from thread and index, so the checks can work them out again. For
    // t = 3, i = 6 gives the int 3006, i = 7 the float 3 + 7/256, which a float holds exactly, and
    // i = 8 a text ending in 3008.
    auto value = [](int t, int i) {
        switch (i % 3) {
            case 0: return Int(t * 1000 + i);
            case 1: return Float(static_cast<float>(t) + static_cast<float>(i) / 256.0f);
            default: return Text(engine::Str("Médios ", t * 1000 + i));
        }
    };
    {
        KeyStore store(path_);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kKeys; ++i) {
                    Set(store, key(t, i), value(t, i));
                    // Readers run alongside the writers, as the game's main thread would.
                    (void)store.GetInt(key(t, i / 2));
                }
            });
        // All writers have to be finished before the checks, which expect all 1600 keys.
        for (auto& th : threads) th.join();
        for (int t = 0; t < kThreads; ++t)
            for (int i = 0; i < kKeys; ++i) ExpectHolds(store, key(t, i), value(t, i));
    }
    KeyStore reopened(path_);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kKeys; ++i) ExpectHolds(reopened, key(t, i), value(t, i));
}

// Reads one whole index from the pipe. A read may return fewer than four bytes, so it loops until
// it has them all, and tries again after a signal. End of file or an error gives false, even
// halfway through an index.
bool ReadIndex(int fd, std::int32_t& index) {
    char* out = reinterpret_cast<char*>(&index);
    size_t got = 0;
    while (got < sizeof index) {
        ssize_t n = ::read(fd, out + got, sizeof index - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// A child writes k0, k1, ... and reports each index once its Set has returned; it is killed in
// the middle of the stream, and every reported write must be in the file.
TEST_F(KeyStoreTest, AKilledWriterLosesNoWriteThatReturned) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        // The child opens its own store after the fork and leaves through _exit, so it never runs
        // the parent's test teardown, which would delete the directory.
        KeyStore store(path_);
        for (std::int32_t i = 0; i < 10000000; ++i) {
            // The value follows from the index and is never -1, the default used in the final
            // check: k0 holds 1, k500 holds 1501.
            store.SetInt(engine::Str("k", i), i * 3 + 1);
            // The index is sent only after SetInt has returned. That order is the point of the
            // test: whatever the parent reads here has been promised to be on disk.
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    constexpr std::int32_t kKillAt = 500;
    std::int32_t last = -1, index = 0;
    bool killed = false, inOrder = true;
    // Reading goes on after the kill until the pipe is empty, because indexes still waiting in it
    // were reported as well. The loop can end only because the parent closed its own copy of the
    // write end above.
    while (ReadIndex(fds[0], index)) {
        if (index != last + 1) {
            inOrder = false;
            break;
        }
        last = index;
        if (!killed && last >= kKillAt) killed = ::kill(pid, SIGKILL) == 0;
    }
    if (!killed) ::kill(pid, SIGKILL);  // never leave the writer running
    ::close(fds[0]);
    int status = 0;
    // Reaps the child and makes sure it is gone before the file is opened again.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(inOrder) << "index " << index << " after " << last;
    // A child that finished by itself or stopped with status 2 would prove nothing about being
    // killed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(last, kKillAt);

    KeyStore store(path_);
    EXPECT_EQ(store.MovedAside(), "");
    for (std::int32_t i = 0; i <= last; ++i) ASSERT_EQ(store.GetInt(engine::Str("k", i), -1), i * 3 + 1) << i;
}

// The seed makes the damage the same on every run, so a failure can be repeated.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
    return bytes;
}

// Expects path's broken bytes under "<path>.corrupt-<YYYYMMDD-HHMMSS>[-n]", the name logged, and a
// fresh store at path; returns the name.
std::string ExpectMovedAside(const std::string& path, const std::string& broken, const KeyStore& store) {
    const std::string aside = store.MovedAside();
    const std::string prefix = path + ".corrupt-";
    EXPECT_EQ(aside.compare(0, prefix.size(), prefix), 0) << aside;
    // The min keeps substr in range when the name is shorter than the prefix. An empty name then
    // fails the match as a normal test failure instead of throwing.
    EXPECT_TRUE(std::regex_match(aside.substr(std::min(prefix.size(), aside.size())), std::regex(R"(\d{8}-\d{6}(-\d+)?)")))
        << aside;
    EXPECT_EQ(ReadFile(aside), broken);
    const std::string log = engine::Log::TakeCaptured();
    EXPECT_NE(log.find("error: "), std::string::npos) << log;
    EXPECT_NE(log.find(aside), std::string::npos) << log;
    // The real stores broken by the test below did hold k1, so finding it here would mean old data
    // had been carried over.
    EXPECT_FALSE(store.HasKey("k1"));
    return aside;
}

TEST_F(KeyStoreTest, ABrokenFileIsMovedAsideAndAFreshStoreStarts) {
    // A real store whose pages were overwritten in the middle.
    {
        KeyStore store(path_);
        // 400 texts of 200 characters make at least 80000 bytes, enough for many pages. The scope
        // closes the store before its file is read as bytes.
        for (int i = 0; i < 400; ++i) store.SetString(engine::Str("k", i), std::string(200, static_cast<char>('a' + i % 26)));
    }
    std::string database = ReadFile(path_);
    ASSERT_GT(database.size(), 40000u);
    // Only the middle third is replaced, by as many bytes, so the file keeps its length and its
    // SQLite header. In a file of 90000 bytes, 30000 to 59999 change.
    const size_t third = database.size() / 3;
    database.replace(third, third, RandomBytes(third, 7));

    // A store whose free-list page was overwritten: every key still reads, only the check sees it.
    {
        // The damage above was done to a copy in memory, so path_ is still sound here. Deleting
        // 300 of the 400 keys empties pages, which SQLite puts on its free list.
        KeyStore store(path_);
        for (int i = 100; i < 400; ++i) store.DeleteKey(engine::Str("k", i));
    }
    std::string freeList = ReadFile(path_);
    ASSERT_GT(freeList.size(), 100u);
    // Going through unsigned char stops a byte such as 0x90 from being sign-extended and filling
    // the upper bits of the number.
    const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(freeList[i])); };
    const std::uint32_t trunk = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);  // big-endian
    // The SQLite header stores its numbers with the high byte first: bytes 0x10 and 0x00 here make
    // a page size of 4096.
    const size_t pageSize = byte(16) << 8 | byte(17);
    ASSERT_GT(trunk, 1u);
    ASSERT_LE(trunk * pageSize, freeList.size());
    // Pages count from 1, so page 5 of 4096 bytes starts at 16384. The check above that trunk is
    // over 1 rules out an empty list (0) and the page with the header (1).
    freeList.replace((trunk - 1) * pageSize, pageSize, RandomBytes(pageSize, 5));

    const std::vector<std::pair<const char*, std::string>> cases = {
        {"text file", "k1=5\nMuito Raros=3\n"},
        {"random bytes", RandomBytes(8192, 3)},
        {"overwritten pages", database},
        {"overwritten free list", freeList},
    };
    for (const auto& [what, broken] : cases) {
        SCOPED_TRACE(what);
        WriteFile(path_, broken);
        {
            KeyStore store(path_);
            ExpectMovedAside(path_, broken, store);
            store.SetInt("fresh", 1);
        }
        // The second opening must find the fresh store sound: nothing is moved this time and the
        // new key is there.
        KeyStore reopened(path_);
        EXPECT_EQ(reopened.MovedAside(), "");
        EXPECT_EQ(reopened.GetInt("fresh", -1), 1);
        EXPECT_FALSE(reopened.HasKey("k1"));
    }
}

TEST_F(KeyStoreTest, EachBrokenFileKeepsItsOwnNameAndTakesItsWalAlong) {
    WriteFile(path_, "first");
    std::string first;
    {
        KeyStore store(path_);
        first = ExpectMovedAside(path_, "first", store);
    }
    WriteFile(path_, "second");
    // Side files left by an earlier store. Were they to stay at the old path, they would lie
    // beside the fresh database, to which they do not belong.
    WriteFile(path_ + "-wal", "stale wal");
    WriteFile(path_ + "-shm", "stale shm");
    KeyStore store(path_);
    const std::string second = ExpectMovedAside(path_, "second", store);
    // Both moves can happen within the same second, when the timestamp alone would give one name
    // twice and the first file could be lost.
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(first), "first");
    // The -wal goes along untouched; SQLite rebuilds the -shm index anyway, it need only move.
    EXPECT_EQ(ReadFile(second + "-wal"), "stale wal");
    EXPECT_TRUE(fs::exists(second + "-shm"));
    store.SetString("Muito Raros", "Médios");
    EXPECT_EQ(store.GetString("Muito Raros"), "Médios");
}

TEST_F(KeyStoreTest, WithNowhereToWriteTheKeysLiveInMemory) {
    WriteFile(dir_ + "/not-a-folder", "x");
    // The path leads through a regular file, so the database cannot be created there even by root.
    const std::string path = dir_ + "/not-a-folder/keys.db";
    KeyStore store(path);
    EXPECT_EQ(store.MovedAside(), "");
    EXPECT_NE(engine::Log::TakeCaptured().find("error: "), std::string::npos);
    store.SetInt("QTD25", 3);
    store.SetString("name", "Médios");
    EXPECT_EQ(store.GetInt("QTD25"), 3);
    EXPECT_EQ(store.GetString("name"), "Médios");
    EXPECT_EQ(ReadFile(dir_ + "/not-a-folder"), "x");
}

// A batch is one commit: a process killed just before it or in its middle (one key written,
// the rest not) leaves none of its keys, one killed just after it leaves all; the writer's
// own reads see the batch early.
TEST_F(KeyStoreTest, ABatchIsKeptWholeOrNotAtAllWhenTheGameIsKilled) {
    struct Case {
        const char* hook;
        bool kept;
    };
    for (const Case& c : {Case{"before:QTD25:2", false}, Case{"inside:QTD25:2", false}, Case{"after:QTD25:2", true}}) {
        SCOPED_TRACE(c.hook);
        fs::remove(path_);
        fs::remove(path_ + "-wal");
        fs::remove(path_ + "-shm");
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::setenv("ZT_STORE_KILL", c.hook, 1);
            KeyStore store(path_);
            store.SetInt("QTD25", 1);  // the first commit with the key: not the one the hook waits for
            store.BeginBatch();
            store.SetString("25", "true");
            store.SetInt("QTD25", store.GetInt("QTD25") + 1);
            store.BeginBatch();  // nested: only the outermost end commits
            store.SetInt("TOTALZRB", 7);
            store.DeleteKey("GameplaySaves");
            store.EndBatch();
            if (store.GetInt("QTD25") != 2 || store.HasKey("GameplaySaves")) ::_exit(3);
            store.EndBatch();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        KeyStore store(path_);
        EXPECT_EQ(store.GetInt("QTD25"), c.kept ? 2 : 1);
        EXPECT_EQ(store.HasKey("25"), c.kept);
        EXPECT_EQ(store.GetInt("TOTALZRB"), c.kept ? 7 : 0);
    }
}

// Another thread's reads see the committed keys only, and its writes are not swept into the
// main thread's batch.
TEST_F(KeyStoreTest, ABatchBelongsToTheThreadThatOpenedIt) {
    KeyStore store(path_);
    store.BeginBatch();
    store.SetInt("TOTALZRB", 5);
    // Starts at -1 while the thread's default is -2, so the -2 expected below shows both that the
    // read ran and that it found nothing.
    std::int32_t seenByOther = -1;
    std::thread other([&] {
        seenByOther = store.GetInt("TOTALZRB", -2);
        store.SetInt("CLICKSBANNER", 1);
    });
    other.join();
    EXPECT_EQ(seenByOther, -2);
    EXPECT_EQ(store.GetInt("TOTALZRB"), 5);
    {
        // Opened while the batch is still pending: the other thread's write has to be on disk
        // already, the batch's key not yet.
        KeyStore peek(path_);  // a second connection sees what is on disk
        EXPECT_EQ(peek.GetInt("CLICKSBANNER"), 1);
        EXPECT_FALSE(peek.HasKey("TOTALZRB"));
    }
    store.EndBatch();
    KeyStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("TOTALZRB"), 5);
}

// A valid store this process may not write is read, kept in place and never moved aside.
TEST_F(KeyStoreTest, AReadOnlyFileIsUsedReadOnlyAndNotMovedAside) {
    {
        KeyStore store(path_);
        store.SetInt("NumeroFase", 12);
        store.SetString("GDPR", "0");
    }
    ::chmod(path_.c_str(), 0444);
    // Root writes a 0444 file anyway; the immutable flag stops even root.
    bool immutable = false;
    // Still being able to write after the chmod means running as root, and only then is the
    // immutable flag tried. It needs a file system that supports it, so access is asked once more
    // before going on.
    if (::access(path_.c_str(), W_OK) == 0)
        immutable = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    if (::access(path_.c_str(), W_OK) == 0) GTEST_SKIP() << "cannot make a file read-only here";
    const std::string before = ReadFile(path_);
    {
        KeyStore store(path_);
        EXPECT_TRUE(store.ReadOnly());
        EXPECT_EQ(store.MovedAside(), "");
        EXPECT_EQ(store.GetInt("NumeroFase"), 12);
        EXPECT_EQ(store.GetString("GDPR"), "0");
        const std::string log = engine::Log::TakeCaptured();
        EXPECT_NE(log.find("read-only"), std::string::npos) << log;
        // The session plays on with what it writes.
        store.SetInt("NumeroFase", 13);
        // A batch has to work here as well, though its commit has no file to go to.
        store.BeginBatch();
        store.SetString("25", "true");
        store.EndBatch();
        EXPECT_EQ(store.GetInt("NumeroFase"), 13);
        EXPECT_EQ(store.GetString("25"), "true");
    }
    // The flag has to come off again, or TearDown could not delete the file.
    if (immutable) std::system(("chattr -i '" + path_ + "'").c_str());
    // Byte for byte the same, so none of the session's writes reached the file.
    EXPECT_EQ(ReadFile(path_), before);
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST_F(KeyStoreTest, KeysOfUnknownKindAreNamedInTheWarning) {
    {
        KeyStore store(path_);
        store.SetInt("good", 1);
    }
    {
        // Plain SQLite puts in rows that the store's own setters cannot make: a kind of 9, and an
        // int of 9999999999, beyond the 32-bit limit of 2147483647.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO keys VALUES ('odd kind', 9, 1);"
                               "INSERT INTO keys VALUES ('too big', 0, 9999999999)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Drops the messages of the first opening, so the log read below comes from the second.
    engine::Log::TakeCaptured();
    KeyStore store(path_);
    EXPECT_EQ(store.GetInt("good"), 1);
    const std::string log = engine::Log::TakeCaptured();
    EXPECT_NE(log.find("ignored 2 keys"), std::string::npos) << log;
    EXPECT_NE(log.find("\"odd kind\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"too big\""), std::string::npos) << log;
}

// A table of stored keys without its primary key (made by another tool) held duplicates, and
// the stale one was read: the table is rebuilt with the key, the latest row of each name
// winning. A table that is not one of stored keys at all is moved aside.
TEST_F(KeyStoreTest, AForeignSchemaIsRebuiltOrMovedAsideAndSaysSo) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        // Without a primary key the table accepts NumeroFase twice, as 3 and then as 4; the later
        // row, 4, is the one expected.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE keys (name TEXT, kind INTEGER, value);"
                               "INSERT INTO keys VALUES ('NumeroFase', 0, 3);"
                               "INSERT INTO keys VALUES ('GDPR', 2, '0');"
                               "INSERT INTO keys VALUES ('NumeroFase', 0, 4);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    {
        KeyStore store(path_);
        EXPECT_EQ(store.MovedAside(), "");
        EXPECT_EQ(store.GetInt("NumeroFase"), 4);
        store.SetInt("NumeroFase", 5);
        EXPECT_NE(engine::Log::TakeCaptured().find("without a primary key"), std::string::npos);
    }
    KeyStore reopened(path_);
    // Reading 5 shows that the write replaced the single remaining row rather than adding another
    // beside it.
    EXPECT_EQ(reopened.GetInt("NumeroFase"), 5);
    EXPECT_EQ(reopened.GetString("GDPR"), "0");
    // The rebuild happens once: the second opening finds the key in place and says nothing about
    // it.
    EXPECT_EQ(engine::Log::TakeCaptured().find("primary key"), std::string::npos);

    const std::string other = dir_ + "/other.db";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        // Here the table has the right name but none of the columns that hold a key, so there is
        // nothing to rebuild from.
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE keys (id INTEGER, label TEXT);", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    KeyStore foreign(other);
    EXPECT_NE(foreign.MovedAside(), "");
    foreign.SetInt("NumeroFase", 1);
    EXPECT_EQ(foreign.GetInt("NumeroFase"), 1);
}

// A key read as another kind than it holds gives the default, as always, and now says so:
// once per key, naming what it holds.
TEST_F(KeyStoreTest, AReadOfTheWrongKindSaysWhatIsWrongOnce) {
    KeyStore store(path_);
    store.SetString("NumeroFase", "12");
    engine::Log::TakeCaptured();
    EXPECT_EQ(store.GetInt("NumeroFase"), 0);
    EXPECT_EQ(store.GetInt("NumeroFase"), 0);
    const std::string log = engine::Log::TakeCaptured();
    EXPECT_NE(log.find("\"NumeroFase\" holds a string, read as an int"), std::string::npos) << log;
    // Searches again from one character past the first mention; finding none means that the second
    // read added no message.
    EXPECT_EQ(log.find("NumeroFase", log.find("NumeroFase") + 1), std::string::npos) << "said twice: " << log;
    EXPECT_EQ(store.GetString("NumeroFase"), "12");  // nothing was changed
}

// A full disk: every write that cannot be saved is logged, the game goes on with what it
// wrote, and the file stays a sound store with everything committed before.
TEST_F(KeyStoreTest, AFullDiskLogsEachWriteAndCorruptsNothing) {
    const std::string mnt = dir_ + "/small";
    fs::create_directories(mnt);
    // Mounting needs rights that an ordinary user lacks, so without them the test is skipped
    // rather than failed.
    if (std::system(("mount -t tmpfs -o size=192k tmpfs '" + mnt + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const std::string path = mnt + "/keys.db";
    {
        KeyStore store(path);
        store.SetInt("NumeroFase", 7);
        store.SetString("25", "true");
        // Fill the disk to the last byte.
        {
            std::ofstream filler(mnt + "/filler", std::ios::binary);
            std::string block(4096, 'x');
            // Writes blocks until the stream fails, which happens when the disk has no room left.
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
        }
        engine::Log::TakeCaptured();
        // These come to 400000 bytes of text, more than the whole 192k disk, so they could not all
        // fit even without the filler.
        for (int i = 0; i < 200; ++i) store.SetString("big" + std::to_string(i), std::string(2000, 'a'));
        store.BeginBatch();
        store.SetInt("TOTALZRB", 3);
        store.SetInt("QTD25", 3);
        store.EndBatch();
        const std::string log = engine::Log::TakeCaptured();
        EXPECT_NE(log.find("error: stored keys: could not"), std::string::npos);
        EXPECT_EQ(store.GetString("big199").size(), 2000u);  // a single write holds for the run
        EXPECT_EQ(store.GetInt("NumeroFase"), 7);
    }
    // Makes room again, so that the reopening tests the state of the file and not the lack of
    // space.
    fs::remove(mnt + "/filler");
    {
        KeyStore reopened(path);
        EXPECT_EQ(reopened.MovedAside(), "");
        EXPECT_EQ(reopened.GetInt("NumeroFase"), 7);
        EXPECT_EQ(reopened.GetString("25"), "true");
        // The batch was one commit: both or neither.
        EXPECT_EQ(reopened.HasKey("TOTALZRB"), reopened.HasKey("QTD25"));
    }
    // Both stores are closed by their scopes by now; an open file would keep the mount busy, and
    // TearDown could not remove a directory that is still mounted.
    std::system(("umount '" + mnt + "'").c_str());
}

// A key name is whatever was stored: one with a line break must not forge a line of the log.
TEST_F(KeyStoreTest, AKeyNameWithALineBreakStaysOnItsOwnLogLine) {
    const std::string log = dir_ + "/game.log";
    engine::Log::SetFile(log);
    {
        KeyStore store(path_);
        store.SetString("25\n2027-01-01 10:00:00 error: forged\r", "true");
        store.GetInt("25\n2027-01-01 10:00:00 error: forged\r");  // the wrong kind: said in the log
    }
    engine::Log::SetFile("");
    const std::string text = ReadFile(log);
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 1u) << text;
    EXPECT_NE(text.find("\"25\\n2027-01-01 10:00:00 error: forged\\r\""), std::string::npos) << text;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A session on a full disk keeps its keys in memory, says so once, and saves all of them once
// there is room again: with the next commit, or at the end when the room comes only then.
TEST_F(KeyStoreTest, AFullDiskKeepsTheSessionsKeysAndSavesThemOnceThereIsRoom) {
    for (const bool roomBeforeTheEnd : {true, false}) {
        SCOPED_TRACE(roomBeforeTheEnd ? "room again during the session" : "room again only at the end");
        SmallDisk disk(dir_ + (roomBeforeTheEnd ? "/during" : "/end"), "256k");
        if (!disk.mounted) GTEST_SKIP() << "cannot mount a small tmpfs here";
        const std::string path = disk.dir + "/keys.db";
        {
            KeyStore store(path);
            store.SetInt("NumeroFase", 7);
            disk.Fill();
            engine::Log::TakeCaptured();
            store.SetInt("NumeroFase", 8);
            for (int i = 0; i < 100; ++i) store.SetInt("QTD" + std::to_string(i), i);
            store.BeginBatch();
            store.SetString("25", "true");
            store.SetInt("TOTALZRB", 3);
            store.DeleteKey("NumeroFaseReal");
            store.EndBatch();
            const std::string log = engine::Log::TakeCaptured();
            EXPECT_TRUE(store.Unsaved());
            EXPECT_EQ(Count(log, "progress cannot be saved"), 1u) << log;
            EXPECT_EQ(store.GetInt("NumeroFase"), 8);
            EXPECT_EQ(store.GetString("25"), "true");
            disk.Free();
            if (roomBeforeTheEnd) {
                store.SetInt("TOTALCOINS", 5);
                EXPECT_FALSE(store.Unsaved());
            }
        }
        disk.Free();
        KeyStore reopened(path);
        EXPECT_EQ(reopened.MovedAside(), "");
        EXPECT_EQ(reopened.GetInt("NumeroFase"), 8);
        EXPECT_EQ(reopened.GetInt("QTD99"), 99);
        EXPECT_EQ(reopened.GetString("25"), "true");
        EXPECT_EQ(reopened.GetInt("TOTALZRB"), 3);
        EXPECT_EQ(reopened.GetInt("TOTALCOINS"), roomBeforeTheEnd ? 5 : 0);
    }
}

// The store takes a few pages: its write-ahead log is folded back often and cut down, so it
// never grows to what a nearly full disk could have held.
TEST_F(KeyStoreTest, TheWriteAheadLogStaysSmall) {
    KeyStore store(path_);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 1500; ++i) {
        store.SetInt("QTD" + std::to_string(i % 150), i);
        std::error_code ec;
        largest = std::max(largest, fs::file_size(path_ + "-wal", ec) * !ec);
    }
    EXPECT_GT(largest, 0u);
    EXPECT_LE(largest, 300u * 1024) << "the log grew to " << largest << " bytes";
}

// A sound store in a folder that cannot be written (WAL cannot make its files there) is read
// as it is: the player keeps the stage and the consent, writes live in memory, and the log
// says so once; the file is untouched.
TEST_F(KeyStoreTest, AReadOnlyFolderIsPlayedOnWithItsStoredKeys) {
    SmallDisk disk(dir_ + "/ro", "1m");
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a small tmpfs here";
    const std::string path = disk.dir + "/keys.db";
    {
        KeyStore store(path);
        store.SetInt("NumeroFase", 12);
        store.SetString("GDPR", "0");
    }
    ASSERT_TRUE(disk.Remount("ro"));
    const std::string before = ReadFile(path);
    {
        engine::Log::TakeCaptured();
        KeyStore store(path);
        EXPECT_TRUE(store.ReadOnly());
        EXPECT_EQ(store.MovedAside(), "");
        EXPECT_EQ(store.GetInt("NumeroFase"), 12);
        EXPECT_EQ(store.GetString("GDPR"), "0");
        store.SetInt("NumeroFase", 13);
        EXPECT_EQ(store.GetInt("NumeroFase"), 13);
        const std::string log = engine::Log::TakeCaptured();
        EXPECT_EQ(Count(log, "read-only"), 1u) << log;
    }
    EXPECT_EQ(ReadFile(path), before);
    ASSERT_TRUE(disk.Remount("rw"));
    KeyStore again(path);
    EXPECT_EQ(again.GetInt("NumeroFase"), 12);
}

}  // namespace
