#pragma once
// The stored keys: a flat store of named integer, float and string values on SQLite (WAL).
// Every write is committed before the call returns, so a killed game loses nothing that was
// written. Safe to call from any thread. A key holds one kind; reading it as another kind
// gives that kind's default. Key names are only ever bound as SQL parameters.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyStore {
public:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    using Value = std::variant<std::int32_t, float, std::string>;

    // Opens (or creates) the store at path. A file that cannot be opened, is not a database or
    // fails its integrity check is renamed aside (the new name is logged) and a fresh store
    // is created in its place. ":memory:" gives a private in-memory store.
    explicit KeyStore(const std::string& path);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // The kind a present key holds (for printing it); false when absent.
    bool KindOf(const std::string& key, Kind& kind) const;
    // Where the store lives, and where a broken file was moved ("" when none was).
    const std::string& Path() const { return path_; }
    const std::string& MovedAside() const { return movedAside_; }

private:
    void Open();
    // Opens file, checks it and loads every key; an SQLite result code, why set on failure.
    int TryOpen(const std::string& file, std::string& why);
    int Load(std::string& why);
    void FinalizeStatements();
    void Close();
    void Write(const std::string& key, const Value& value);
    const Value* Find(const std::string& key) const;

    std::string path_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    mutable std::mutex mutex_;
    // The whole store is small, so it is mirrored in memory: reads never touch SQLite.
    std::unordered_map<std::string, Value> cache_;
};

}  // namespace engine
