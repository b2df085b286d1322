#pragma once
// Checks of the stored keys as a whole, for the soak runs and their watcher: every key holds
// the kind the game writes it with, the collection records agree with their counters, and
// progress, once stored, is never lost.
#include <cstdint>
#include <string>
#include <vector>

namespace keys {

enum class KeyKind { Int = 0, Float = 1, String = 2 };

// The kind the game writes a key with; false for a key no part of the game writes.
bool ExpectedKind(const std::string& key, KeyKind& kind);

struct StoredRow {
    std::string name;
    int kind = 0;  // as the store keeps it: 0 int, 1 float, 2 string
    std::int64_t i = 0;
    double f = 0;
    std::string text;
};

// Every key of a store file, read through a read-only connection (a running game may have it
// open). False with a reason when the file cannot be read.
bool ReadStoreFile(const std::string& path, std::vector<StoredRow>& rows, std::string& error);

// What the game has stored of its progress.
struct Ledger {
    std::int64_t numeroFase = 0;
    std::int64_t numeroFaseReal = 0;
    std::int64_t totalZrb = 0;
    std::int64_t found = 0;  // creatures recorded "true"
    std::string Line() const;
    static bool Parse(const std::string& line, Ledger& out);
};
Ledger LedgerOf(const std::vector<StoredRow>& rows);

// The broken rules of one store: a key of the wrong kind; "TOTALZRB" not the sum of the
// "QTD" + n counts; a found creature n without a count of at least 1; a record that is not
// "true". Keys no part of the game writes are listed in unlisted, not broken.
std::vector<std::string> AuditRows(const std::vector<StoredRow>& rows, std::vector<std::string>* unlisted = nullptr);
// What a later store lost of an earlier one: fewer creatures found or recorded, or a lower
// stage, unless it is the stage after the golden stage that was played as 100.
std::vector<std::string> AuditProgress(const Ledger& before, const Ledger& after);

}  // namespace keys
