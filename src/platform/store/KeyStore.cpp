#include "platform/store/KeyStore.h"

// How the store keeps its promises:
// - One table, keys(name, kind, value). value has no declared type, so SQLite keeps each
//   integer, real and text exactly as it was bound; kind says which of the three the key holds.
// - WAL with synchronous=NORMAL. A commit has reached the WAL file (the OS's page cache) when
//   its statement returns, so a game process that is killed or crashes loses nothing it wrote;
//   only a power cut or an OS crash could drop the last few commits. That is the durability we
//   need, and it keeps a write to tens of microseconds instead of an fsync each.
// - Every write is its own autocommit statement. Reads come from cache_, loaded at open and
//   kept in step with each write, so they never touch SQLite.
// - One mutex around everything: writes arrive from SDK callback threads.
// - A file that cannot be opened, is not a database or fails integrity_check (the full one: the
//   quick check does not see keys out of order, which makes SQLite miss a key on a write and
//   store it twice, so that a later start reads the old value back; the store is a few pages,
//   so the full check costs little: 0.5 ms for 8 kB, bench/KeyStoreBench) is moved aside with
//   its -wal and -shm (a stale WAL must never be read as part of the fresh file) and a fresh
//   store takes its place. When not even that works the keys live in memory for the session.
#include <sqlite3.h>

#include <cstring>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kMemory = ":memory:";

// WITHOUT ROWID: the name is the only lookup, so the table is the name's b-tree itself.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS keys ("
    "name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO keys (name, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kErase = "DELETE FROM keys WHERE name = ?1";
constexpr const char* kSelectAll = "SELECT name, kind, value FROM keys";
constexpr const char* kEraseAll = "DELETE FROM keys";

bool Exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// The first column of the first row of a pragma; an empty string when it gives no row.
int QueryText(sqlite3* db, const char* sql, std::string& out, std::string& why) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            out = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) why = Str(sql, ": ", sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* db, const char* sql, std::string& why) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) why = Str(sql, ": ", sqlite3_errmsg(db));
    return rc;
}

// Renames path (and its -wal and -shm) to "<path>.corrupt-<YYYYMMDD-HHMMSS>[-n]".
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".corrupt-" + stamp;
    aside = base;
    for (int n = 1; Exists(aside) || Exists(aside + "-wal") || Exists(aside + "-shm"); ++n)
        aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        why = Str("cannot rename it to ", aside, ": ", ErrnoText(errno));
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!Exists(from)) continue;
        if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0) {
            int err = errno;
            // Left in place it would be taken for the fresh file's own: remove it instead.
            std::remove(from.c_str());
            Log::Warning(Str("stored keys: could not move ", from, " aside (", ErrnoText(err), "); removed it"));
        }
    }
    return true;
}

// Only a file that SQLite finds damaged is moved aside; for any other failure (busy, no
// memory, no access) the file is left as it is, for a later start to use.
bool Damaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::atomic<KeyStore::CommitWatcher> commitWatcher{nullptr};

void Watch(const KeyStore::Changes& changes, KeyStore::CommitPoint point) {
    if (KeyStore::CommitWatcher watcher = commitWatcher.load(std::memory_order_acquire)) watcher(changes, point);
}

}  // namespace

void KeyStore::SetCommitWatcher(CommitWatcher watcher) { commitWatcher.store(watcher, std::memory_order_release); }

KeyStore::KeyStore(const std::string& path) : path_(path) {
    try {
        Open();
    } catch (const std::exception& e) {
        // Only allocation can throw in here; the game must still start.
        Close();
        Log::Error(Str("stored keys: could not open ", path_, ": ", e.what()));
    }
}

KeyStore::~KeyStore() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A last try for what could not be saved (the disk may have room again).
    if (!unsaved_.empty() && Commit(unsaved_)) unsaved_.clear();
    if (!unsaved_.empty())
        Log::Error(Str("stored keys: ", unsaved_.size(), " keys of this session could not be saved to ", path_));
    Close();
}

void KeyStore::Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string why;
    int rc = TryOpen(path_, why);
    if (rc == SQLITE_OK) return;
    if (path_ == kMemory) {
        Close();
        Log::Error(Str("stored keys: no in-memory store (", why, "); keys will not be kept"));
        return;
    }

    // The failed connection stays open until the files are renamed: closing it first would let
    // SQLite delete the -wal it could not use, and with it what the broken file still held.
    // A header SQLite can read but not use (most often a damaged one) is as unusable as
    // garbage; kept in place, no later run could store anything.
    const bool unsupported = db_ && std::strcmp(sqlite3_errmsg(db_), "unsupported file format") == 0;
    FinalizeStatements();
    std::string aside, moveWhy;
    const bool moved = Exists(path_) && (Damaged(rc) || unsupported) && MoveAside(path_, aside, moveWhy);
    Close();
    if (moved) {
        movedAside_ = aside;
        Log::Error(Str("stored keys: ", path_, " was unusable (", why, "); moved it aside to ", aside,
                       " and started a fresh store"));
        rc = TryOpen(path_, why);
        if (rc == SQLITE_OK) return;
        Close();
    } else if (!moveWhy.empty()) {
        why += "; " + moveWhy;
    }

    // A sound file in a folder that cannot be written (WAL needs files beside it): its keys
    // are read as they are, and the session plays on with them.
    if (Exists(path_) && !Damaged(rc)) {
        std::string readWhy;
        if (TryOpenReadOnly(readWhy) == SQLITE_OK) return;
        Close();
        why += "; read-only: " + readWhy;
    }
    struct stat st;
    if (::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) why = "it is a symbolic link, which is not followed";
    Log::Error(Str("stored keys: cannot use ", path_, " (", why,
                   "); keys are kept in memory for this session only"));
    std::string memoryWhy;
    if (TryOpen(kMemory, memoryWhy) != SQLITE_OK) {
        Close();
        Log::Error(Str("stored keys: no in-memory store either (", memoryWhy, ")"));
    }
}

int KeyStore::TryOpenReadOnly(std::string& why) {
    // Read-only first, which still reads a log a killed session left; where even the shared
    // memory file cannot be made, as the unchanging file it is for this session.
    std::string firstWhy;
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        std::string uri = "file:";
        for (char c : path_) {
            // The URI's own characters, escaped.
            if (c == '?' || c == '#' || c == '%') uri += Str('%', "0123456789ABCDEF"[(c >> 4) & 15], "0123456789ABCDEF"[c & 15]);
            else uri += c;
        }
        uri += query;
        const int rc = TryOpen(uri, why, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        if (rc == SQLITE_OK) return rc;
        Close();
        if (firstWhy.empty()) firstWhy = why;
    }
    why = firstWhy;
    return SQLITE_CANTOPEN;
}

int KeyStore::TryOpen(const std::string& file, std::string& why, int flags) {
    if (flags == 0) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A link planted in the data folder is not followed: the keys would go wherever it points.
    if (file != kMemory) flags |= SQLITE_OPEN_NOFOLLOW;
    int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return rc;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite quietly opens a file it may not write read-only. Such a file is not damaged:
    // its keys are used, and nothing is renamed.
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;

    // The first statements read the header: a file that is not a database fails here.
    std::string mode;
    rc = QueryText(db_, readOnly_ ? "PRAGMA journal_mode" : "PRAGMA journal_mode=WAL", mode, why);
    if (rc != SQLITE_OK) return rc;
    if (file != kMemory && mode != "wal" && !readOnly_)
        Log::Warning(Str("stored keys: ", file, " stays in journal mode ", mode, " (no WAL here)"));
    if (!readOnly_ && (rc = Exec(db_, "PRAGMA synchronous=NORMAL", why)) != SQLITE_OK) return rc;
    // The keys take a few pages: the log is folded back into the file every 64 pages (some
    // 30 commits; 34 us a write on average instead of 20, bench/KeyStoreBench) and cut down
    // after, so that it never holds what a nearly full disk could have kept.
    if (!readOnly_ && ((rc = Exec(db_, "PRAGMA wal_autocheckpoint=64", why)) != SQLITE_OK ||
                       (rc = Exec(db_, "PRAGMA journal_size_limit=65536", why)) != SQLITE_OK))
        return rc;

    std::string check;
    rc = QueryText(db_, "PRAGMA integrity_check", check, why);
    if (rc != SQLITE_OK) return rc;
    if (check != "ok") {
        // The report is one line per fault, possibly many: keep the log line short.
        for (char& c : check)
            if (c == '\n') c = ' ';
        if (check.size() > 200) {
            check.resize(200);
            check += "...";
        }
        why = "integrity check: " + check;
        return SQLITE_CORRUPT;
    }

    if (readOnly_) {
        std::string table;
        rc = QueryText(db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'keys'", table, why);
        if (rc != SQLITE_OK) return rc;
        Log::Warning(Str("stored keys: ", path_, " is read-only (or its folder is): its keys are read, but nothing ",
                         "this session writes will be kept"));
        return table.empty() ? SQLITE_OK : Load(why);
    }
    if ((rc = Exec(db_, kSchema, why)) != SQLITE_OK) return rc;
    if ((rc = RepairSchema(why)) != SQLITE_OK) return rc;
    for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, std::pair{kErase, &erase_}}) {
        rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) {
            why = Str(sql, ": ", sqlite3_errmsg(db_));
            return rc;
        }
    }
    return Load(why);
}

int KeyStore::RepairSchema(std::string& why) {
    // Our table: name is the primary key. A table of the same name made by something else
    // (no key, other columns) would give stale duplicates or nothing at all.
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(keys)", -1, &info, nullptr);
    bool name = false, namePk = false, kind = false, value = false;
    int pkColumns = 0;
    while (rc == SQLITE_OK && sqlite3_step(info) == SQLITE_ROW) {
        std::string column = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        int pk = sqlite3_column_int(info, 5);
        pkColumns += pk > 0;
        if (column == "name") name = true, namePk = pk == 1;
        kind = kind || column == "kind";
        value = value || column == "value";
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_OK) {
        why = Str("reading the table's columns: ", sqlite3_errmsg(db_));
        return rc;
    }
    if (name && namePk && pkColumns == 1 && kind && value) return SQLITE_OK;
    if (!name || !kind || !value) {
        why = "its table \"keys\" is not a table of stored keys (no name, kind and value columns)";
        return SQLITE_CORRUPT;  // not ours: moved aside, so nothing in it is lost
    }
    // Same columns without the key: rebuilt with it, the latest row of each name winning.
    Log::Warning(Str("stored keys: ", path_, " holds its keys without a primary key; rebuilding the table"));
    const char* rebuild =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE keys_rebuilt (name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "INSERT OR REPLACE INTO keys_rebuilt (name, kind, value) SELECT name, kind, value FROM keys "
        "WHERE name IS NOT NULL AND kind IS NOT NULL ORDER BY rowid;"
        "DROP TABLE keys;"
        "ALTER TABLE keys_rebuilt RENAME TO keys;"
        "COMMIT;";
    if ((rc = Exec(db_, rebuild, why)) != SQLITE_OK) {
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
    }
    return rc;
}

int KeyStore::Load(std::string& why) {
    cache_.clear();
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr);
    int skipped = 0;
    std::string skippedNames;  // the first few, for the log
    auto skip = [&](const std::string& key) {
        ++skipped;
        if (skippedNames.size() < 200) skippedNames += (skippedNames.empty() ? "\"" : ", \"") + key + "\"";
    };
    std::string previous, disorder;
    bool first = true;
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(name ? name : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        // The table is its names' b-tree, read in its order: each name must come after the
        // one before it, or a lookup can miss a key that is there. The integrity check sees
        // most of these; this sees every one that matters to us.
        if (!first && !(previous < key)) {
            disorder = Str("the keys are out of order (\"", key, "\" after \"", previous, "\")");
            rc = SQLITE_CORRUPT;
            break;
        }
        first = false;
        previous = key;
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select, 2);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                cache_.emplace(std::move(key), Value(std::in_place_index<0>, static_cast<std::int32_t>(v)));
            else
                skip(key);
        } else if (kind == static_cast<int>(Kind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // Every float is exact as a double, so the round trip gives the same bits back.
            cache_.emplace(std::move(key), Value(std::in_place_index<1>, static_cast<float>(sqlite3_column_double(select, 2))));
        } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_NULL) {
            // SQLite binds a NaN as NULL.
            cache_.emplace(std::move(key), Value(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN()));
        } else if (kind == static_cast<int>(Kind::String) && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            const char* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
            std::string value(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
            cache_.emplace(std::move(key), Value(std::in_place_index<2>, std::move(value)));
        } else {
            skip(key);
        }
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    if (rc != SQLITE_OK) why = disorder.empty() ? Str("reading the keys: ", sqlite3_errmsg(db_)) : disorder;
    sqlite3_finalize(select);
    if (rc == SQLITE_OK && skipped > 0)
        Log::Warning(Str("stored keys: ignored ", skipped, " keys of unknown kind in ", path_, ": ", skippedNames,
                         skippedNames.size() >= 200 ? ", ..." : ""));
    return rc;
}

void KeyStore::FinalizeStatements() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
}

void KeyStore::Close() {
    FinalizeStatements();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    cache_.clear();
}

bool KeyStore::Step(const std::string& key, const Change& change) {
    sqlite3_stmt* stmt = change ? upsert_ : erase_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (change) {
        const Value& value = *change;
        sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
        if (auto* i = std::get_if<std::int32_t>(&value))
            sqlite3_bind_int(stmt, 3, *i);
        else if (auto* f = std::get_if<float>(&value))
            sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
        else if (auto* t = std::get_if<std::string>(&value))
            sqlite3_bind_text(stmt, 3, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc == SQLITE_DONE) return true;
    Log::Error(Str("stored keys: could not ", change ? "save" : "delete", " key ", key, ": ", sqlite3_errmsg(db_)));
    return false;
}

bool KeyStore::Commit(const Changes& changes) {
    if (changes.empty()) return true;
    Watch(changes, CommitPoint::Before);
    bool ok = true;
    if (upsert_ && !readOnly_) {
        std::string why;
        const bool many = changes.size() > 1;
        if (many && Exec(db_, "BEGIN IMMEDIATE", why) != SQLITE_OK) {
            Log::Error(Str("stored keys: could not start a commit of ", changes.size(), " keys: ", why));
            return false;
        }
        bool first = true;
        for (const auto& [key, change] : changes) {
            if (!(ok = Step(key, change))) break;
            if (first) Watch(changes, CommitPoint::Inside);
            first = false;
        }
        if (many) {
            if (ok && Exec(db_, "COMMIT", why) != SQLITE_OK) {
                Log::Error(Str("stored keys: could not commit ", changes.size(), " keys: ", why));
                ok = false;
            }
            if (!ok) Exec(db_, "ROLLBACK", why);
        }
    }
    Watch(changes, CommitPoint::After);
#ifdef __EMSCRIPTEN__
    // In the page the file lives in memory until the page copies it into IndexedDB: ask for
    // that after every commit, so that closing the tab loses nothing stored.
    if (ok && upsert_ && !readOnly_) MAIN_THREAD_ASYNC_EM_ASM(if (Module.ztStoreWritten) Module.ztStoreWritten(););
#endif
    return ok;
}

void KeyStore::Apply(const Changes& changes) {
    for (const auto& [key, change] : changes) {
        if (change) cache_.insert_or_assign(key, *change);
        else cache_.erase(key);
    }
}

KeyStore::Batch* KeyStore::OwnBatch() const {
    if (batches_.empty()) return nullptr;
    const auto self = std::this_thread::get_id();
    for (const Batch& b : batches_)
        if (b.owner == self) return const_cast<Batch*>(&b);
    return nullptr;
}

bool KeyStore::Save(const Changes& changes) {
    // What could not be saved before goes with these, in the same transaction: a batch that
    // failed lands whole with the next commit that works, or not at all.
    if (unsaved_.empty()) {
        if (Commit(changes)) return true;
        unsaved_ = changes;
    } else {
        Changes all = unsaved_;
        for (const auto& [key, change] : changes) all.insert_or_assign(key, change);
        if (Commit(all)) {
            unsaved_.clear();
            Log::Info(Str("stored keys: ", path_, " takes writes again; every key of the session is saved"));
            return true;
        }
        unsaved_.swap(all);
    }
    if (!unsavedReported_) {
        unsavedReported_ = true;
        Log::Warning(Str("stored keys: progress cannot be saved to ", path_, " (", UnsavedWhy(),
                         "); the session's keys are kept in memory and saved with the next commit that works"));
    }
    return false;
}

std::string KeyStore::UnsavedWhy() const { return db_ ? sqlite3_errmsg(db_) : "no store"; }

void KeyStore::Change1(const std::string& key, Change change) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Batch* batch = OwnBatch()) {
        batch->changes.insert_or_assign(key, std::move(change));
        return;
    }
    if (!change && cache_.find(key) == cache_.end()) return;
    Changes one;
    one.emplace(key, std::move(change));
    // A write that could not be saved still holds for this run: the game goes on with the
    // value it wrote, and it is saved once the store takes writes again.
    Save(one);
    Apply(one);
}

void KeyStore::BeginBatch() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (Batch* batch = OwnBatch()) {
        ++batch->depth;
        return;
    }
    batches_.push_back(Batch{std::this_thread::get_id(), 1, {}});
}

void KeyStore::EndBatch() {
    std::lock_guard<std::mutex> lock(mutex_);
    Batch* batch = OwnBatch();
    if (!batch || --batch->depth > 0) return;
    Changes changes = std::move(batch->changes);
    batches_.erase(batches_.begin() + (batch - batches_.data()));
    // Deleting an absent key is no change at all.
    for (auto it = changes.begin(); it != changes.end();)
        it = !it->second && cache_.find(it->first) == cache_.end() ? changes.erase(it) : std::next(it);
    // All or nothing in the file; the session goes on with the whole batch either way.
    Save(changes);
    Apply(changes);
}

const KeyStore::Value* KeyStore::Find(const std::string& key) const {
    if (const Batch* batch = OwnBatch()) {
        auto pending = batch->changes.find(key);
        if (pending != batch->changes.end()) return pending->second ? &*pending->second : nullptr;
    }
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
}

void KeyStore::WrongKind(const std::string& key, const Value& held, const char* asked, const std::string& outcome) const {
    static const char* const kinds[] = {"an int", "a float", "a string"};
    if (!wrongKindReported_.insert(key).second) return;
    Log::Warning(Str("stored keys: \"", key, "\" holds ", kinds[held.index()], ", read as ", asked, ": ", outcome));
}

std::int32_t KeyStore::GetInt(const std::string& key, std::int32_t def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = Find(key);
    if (!v) return def;
    if (const std::int32_t* i = std::get_if<std::int32_t>(v)) return *i;
    WrongKind(key, *v, "an int", "the default is used");
    return def;
}

float KeyStore::GetFloat(const std::string& key, float def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = Find(key);
    if (!v) return def;
    if (const float* f = std::get_if<float>(v)) return *f;
    WrongKind(key, *v, "a float", "the default is used");
    return def;
}

std::string KeyStore::GetString(const std::string& key, const std::string& def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = Find(key);
    if (!v) return def;
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    WrongKind(key, *v, "a string", "the default is used");
    return def;
}

void KeyStore::SetInt(const std::string& key, std::int32_t value) { Change1(key, Value(std::in_place_index<0>, value)); }
void KeyStore::SetFloat(const std::string& key, float value) { Change1(key, Value(std::in_place_index<1>, value)); }
void KeyStore::SetString(const std::string& key, const std::string& value) {
    Change1(key, Value(std::in_place_index<2>, value));
}

bool KeyStore::HasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return Find(key) != nullptr;
}

bool KeyStore::KindOf(const std::string& key, Kind& kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Value* v = Find(key);
    if (!v) return false;
    kind = static_cast<Kind>(v->index());
    return true;
}

void KeyStore::DeleteKey(const std::string& key) { Change1(key, std::nullopt); }

void KeyStore::DeleteAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string why;
    if (db_ && !readOnly_ && Exec(db_, kEraseAll, why) != SQLITE_OK)
        Log::Error(Str("stored keys: could not delete all keys: ", why));
    cache_.clear();
}

}  // namespace engine
