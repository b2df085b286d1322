#pragma once
// The stored keys: a flat store of named integer, float and string values on SQLite (WAL).
// Every write is committed before the call returns, so a killed game loses nothing that was
// written. Safe to call from any thread. A key holds one kind; reading it as another kind
// gives that kind's default. Key names are only ever bound as SQL parameters.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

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

    // Writes that belong together: between BeginBatch and EndBatch the calling thread's writes
    // and deletes are held back (its own reads see them), then committed as one transaction,
    // and only then does the mirror change. A failed commit keeps none of them. Batches of
    // one thread nest; the outermost EndBatch commits. Other threads' writes go on as usual.
    void BeginBatch();
    void EndBatch();

    // A valid file this process may not write (or in a folder it may not write) is used
    // read-only: the keys it holds are read, and what the game writes lives in memory until
    // it exits.
    bool ReadOnly() const { return readOnly_; }
    // Writes that could not be saved (a full disk): they hold in memory, go with the next
    // commit, and are tried once more at the end. True while some wait.
    bool Unsaved() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return !unsaved_.empty();
    }
    // Whether a write of this session could not be saved at some point (the player is told).
    bool SaveFailed() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return unsavedReported_;
    }

    // Test builds watch each commit at three points (the kill tests end the process there);
    // the game sets no watcher. Inside: the first change is written, the rest and the
    // transaction's end are not.
    enum class CommitPoint { Before, Inside, After };
    using Changes = std::map<std::string, std::optional<Value>>;  // none: delete the key
    using CommitWatcher = void (*)(const Changes& changes, CommitPoint point);
    static void SetCommitWatcher(CommitWatcher watcher);

    // The kind a present key holds (for printing it); false when absent.
    bool KindOf(const std::string& key, Kind& kind) const;
    // Where the store lives, and where a broken file was moved ("" when none was).
    const std::string& Path() const { return path_; }
    const std::string& MovedAside() const { return movedAside_; }

private:
    void Open();
    // Opens file, checks it and loads every key; an SQLite result code, why set on failure.
    // flags 0: read, write and create.
    int TryOpen(const std::string& file, std::string& why, int flags = 0);
    int TryOpenReadOnly(std::string& why);
    int Load(std::string& why);
    // Gives a table of the same name but another schema our primary key, or refuses it.
    int RepairSchema(std::string& why);
    // A read of the wrong kind: said once per key.
    void WrongKind(const std::string& key, const Value& held, const char* asked, const std::string& outcome) const;
    void FinalizeStatements();
    void Close();
    using Change = Changes::mapped_type;
    struct Batch {
        std::thread::id owner;
        int depth = 0;
        Changes changes;
    };
    void Change1(const std::string& key, Change change);
    // Commits changes in one transaction (a single one in autocommit); false when it failed.
    bool Commit(const Changes& changes);
    bool Step(const std::string& key, const Change& change);
    // Commits changes with whatever is still unsaved; false (said once) when it failed.
    bool Save(const Changes& changes);
    std::string UnsavedWhy() const;
    void Apply(const Changes& changes);
    Batch* OwnBatch() const;
    const Value* Find(const std::string& key) const;

    std::string path_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool readOnly_ = false;
    std::vector<Batch> batches_;
    Changes unsaved_;
    bool unsavedReported_ = false;
    mutable std::set<std::string> wrongKindReported_;
    mutable std::mutex mutex_;
    // The whole store is small, so it is mirrored in memory: reads never touch SQLite.
    std::unordered_map<std::string, Value> cache_;
};

}  // namespace engine
