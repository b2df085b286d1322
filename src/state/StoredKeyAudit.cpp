/*
 * Loads the rows of a key store through SQLite and judges them in two ways. AuditRows looks at one
 * store alone: it compares the kind of a row with the one ExpectedKind gives, and the creature
 * records with their counts. LedgerOf boils the same rows down to four numbers, which Line and
 * Parse carry through text, and AuditProgress compares two such ledgers, the earlier one first.
 * Between calls only the table of fixed keys is kept.
 */
#include "state/StoredKeyAudit.h"

#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "state/StoredKeys.h"

namespace keys {
namespace {

// Accepts a creature number as the keys spell it, 1 to 999 without leading zeros: "25" passes,
// while "0", "025" and "1000" do not.
bool AllDigits(const std::string& s) {
    if (s.empty() || s.size() > 3 || s[0] == '0') return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

const std::map<std::string, KeyKind>& FixedKinds() {
    static const std::map<std::string, KeyKind> kinds = [] {
        std::map<std::string, KeyKind> m;
        for (const char* k : {NumeroFase, NumeroFaseReal, StartGolden, LastLevelShowed, TotalCoins, LastMinigame,
                              LastWarningStage, Tutorial, TotalZrb, TotalEggsOpened, LastZrbWinned, QtdCardsPlayed,
                              QtdCardsWin, QtdPuzzlePlayed, QtdPuzzleWin, QtdRoletaPlayed, QtdRoletaWin, QtdBattleLost,
                              QtdBattleLostAll, QtdBattlePlayed, QtdBattleWin, QtdBattleSkip, VideosWatchedBattle,
                              VideosWatchedBattleTotal, VideosWatched, VideoEgg, LastVideoEgg, VideosWatchedTotal,
                              VideosWatchedTrophies, VideosWatchedHammer, QtdInterstitialTotal, ClicksBanner,
                              ClicksInterstitial, ClicksRewarded, QtdVote, PrivacyPolicy, ClicksPuzzleLink,
                              ClicksCardsLink, NumberClosedLinkGames, QtdOpenCollection, QtdOpenItemCollection,
                              OpenedAlmanix, VideosWatchedKnife, QtdKnifeMiniPlayed, QtdKnifeWin})
            m[k] = KeyKind::Int;
        for (const char* k : {HoraPanel, TimeMusic, TotalTimeEggs, TotalTimeAlmanix, TotalTimeTrophies, TotalTimePuzzle,
                              TotalTimeCards, TotalTimeRoleta, TotalTimeBattle, TotalTimeKnife, LevelComuns, LevelMedios,
                              LevelRaros, LevelMuitoRaros, LevelEspeciais, LevelBabies, ""})
            m[k] = KeyKind::Float;
        for (const char* k : {LastItemBreaker, GameplaySaves, BackgroundSave, DateFirst, DateLast, ShowSplash, ShowPanel,
                              Gdpr, FirebaseUserId})
            m[k] = KeyKind::String;
        for (int i = 1; i <= 10; ++i) {
            m[EggVisible(i)] = KeyKind::String;
            m[EggType(i)] = KeyKind::String;
            m[EggZrb(i)] = KeyKind::Int;
        }
        for (int i = 1; i <= 3; ++i) m[LastChoosedZrb(i)] = KeyKind::Int;
        // Group counts are floats, but a creature's "QTD25" is an int; the letters after "QTD" are
        // what tells the two apart in the pattern checks.
        for (const char* g : {"Ever", "Water", "Leaf", "Dusk", "Moon", "Fire", "Shiny", "Thunder", "Sun", "Dawn"})
            m[QtdGroup(g)] = KeyKind::Float;
        m["QTD"] = KeyKind::Float;  // the count of creatures in no element group
        return m;
    }();
    return kinds;
}

// Takes the raw number, not a KeyKind, because a row may hold a kind outside 0 to 2.
const char* KindName(int k) { return k == 0 ? "int" : k == 1 ? "float" : k == 2 ? "string" : "unknown"; }

}  // namespace

// Looks for a fixed name first, then for the two creature patterns. When it returns false, kind is
// left as it was.
bool ExpectedKind(const std::string& key, KeyKind& kind) {
    const auto& fixed = FixedKinds();
    auto it = fixed.find(key);
    if (it != fixed.end()) {
        kind = it->second;
        return true;
    }
    // A creature's record "25" and its count "QTD25".
    if (AllDigits(key)) {
        kind = KeyKind::String;
        return true;
    }
    if (key.size() > 3 && key.compare(0, 3, "QTD") == 0 && AllDigits(key.substr(3))) {
        kind = KeyKind::Int;
        return true;
    }
    return false;
}

// On a failure in mid-read, rows keeps what was read until then, so the result must be checked
// before the rows are used.
bool ReadStoreFile(const std::string& path, std::vector<StoredRow>& rows, std::string& error) {
    rows.clear();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and must be
        // closed. Without one the text comes from the code, and closing null does nothing.
        error = path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return false;
    }
    // Waits up to two seconds for a lock that a writing game holds, instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, kind, value FROM keys", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        error = path + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        StoredRow r;
        // SQLite's text pointer lasts only until the next step or the finalize, hence the copy
        // into the row.
        const unsigned char* n = sqlite3_column_text(st, 0);
        r.name = n ? reinterpret_cast<const char*>(n) : "";
        r.kind = sqlite3_column_int(st, 1);
        // The one value column is read in all three forms, with SQLite converting; kind tells
        // which of them counts.
        r.i = sqlite3_column_int64(st, 2);
        r.f = sqlite3_column_double(st, 2);
        const unsigned char* t = sqlite3_column_text(st, 2);
        r.text = t ? reinterpret_cast<const char*>(t) : "";
        rows.push_back(std::move(r));
    }
    bool ok = rc == SQLITE_DONE;
    // The message has to be fetched before the finalize and close below, while the connection
    // still exists.
    if (!ok) error = path + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

std::string Ledger::Line() const {
    std::ostringstream s;
    s << "NumeroFase=" << numeroFase << " NumeroFaseReal=" << numeroFaseReal << " TOTALZRB=" << totalZrb
      << " found=" << found;
    return s.str();
}

// Reads back what Line writes, in whatever order the parts stand. Unknown names are passed over,
// but a part without "=" fails at once, and out may then be partly filled.
bool Ledger::Parse(const std::string& line, Ledger& out) {
    std::istringstream in(line);
    std::string part;
    int seen = 0;
    while (in >> part) {
        auto eq = part.find('=');
        if (eq == std::string::npos) return false;
        std::string k = part.substr(0, eq);
        std::int64_t v = std::strtoll(part.c_str() + eq + 1, nullptr, 10);
        if (k == "NumeroFase") out.numeroFase = v, ++seen;
        else if (k == "NumeroFaseReal") out.numeroFaseReal = v, ++seen;
        else if (k == "TOTALZRB") out.totalZrb = v, ++seen;
        else if (k == "found") out.found = v, ++seen;
    }
    return seen == 4;
}

// A counter that is absent or stored with the wrong kind stays 0.
Ledger LedgerOf(const std::vector<StoredRow>& rows) {
    Ledger l;
    for (const auto& r : rows) {
        if (r.kind == 0 && r.name == NumeroFase) l.numeroFase = r.i;
        else if (r.kind == 0 && r.name == NumeroFaseReal) l.numeroFaseReal = r.i;
        else if (r.kind == 0 && r.name == TotalZrb) l.totalZrb = r.i;
        else if (r.kind == 2 && AllDigits(r.name) && r.text == "true") ++l.found;
    }
    return l;
}

std::vector<std::string> AuditRows(const std::vector<StoredRow>& rows, std::vector<std::string>* unlisted) {
    std::vector<std::string> broken;
    std::map<std::string, const StoredRow*> byName;
    // Indexed in a pass of its own because a creature's record may come before its "QTD" row. The
    // pointers hold as long as rows is unchanged.
    for (const auto& r : rows) byName[r.name] = &r;
    std::int64_t sum = 0, total = 0;
    for (const auto& r : rows) {
        KeyKind want;
        if (!ExpectedKind(r.name, want)) {
            if (unlisted) unlisted->push_back(r.name);
        } else if (r.kind != static_cast<int>(want)) {
            broken.push_back("\"" + r.name + "\" holds a " + KindName(r.kind) + ", not a " + KindName(static_cast<int>(want)));
            // A row of the wrong kind skips the checks below, so a "TOTALZRB" stored as a string
            // leaves total at 0 and can bring on the sum message as well.
            continue;
        }
        if (r.name == TotalZrb) total = r.i;
        if (r.kind == 0 && r.name.size() > 3 && r.name.compare(0, 3, "QTD") == 0 && AllDigits(r.name.substr(3))) {
            sum += r.i;
            if (r.i < 1) broken.push_back("\"" + r.name + "\" is " + std::to_string(r.i));
        }
        if (r.kind == 2 && AllDigits(r.name)) {
            if (r.text != "true") broken.push_back("the record \"" + r.name + "\" is \"" + r.text + "\"");
            auto q = byName.find("QTD" + r.name);
            if (q == byName.end() || q->second->kind != 0 || q->second->i < 1)
                broken.push_back("creature " + r.name + " is found but \"QTD" + r.name + "\" is not at least 1");
        }
    }
    // With "QTD1" at 2 and "QTD25" at 3 the total must be 5; an empty store passes with 0 on both
    // sides.
    if (sum != total)
        broken.push_back("\"TOTALZRB\" is " + std::to_string(total) + " but the creatures' counts add up to " + std::to_string(sum));
    return broken;
}

std::vector<std::string> AuditProgress(const Ledger& before, const Ledger& after) {
    std::vector<std::string> lost;
    if (after.totalZrb < before.totalZrb)
        lost.push_back("\"TOTALZRB\" went from " + std::to_string(before.totalZrb) + " down to " + std::to_string(after.totalZrb));
    if (after.found < before.found)
        lost.push_back("creatures found went from " + std::to_string(before.found) + " down to " + std::to_string(after.found));
    // A golden stage below 100 is played as stage 100 and then continues from its real number.
    bool golden = before.numeroFaseReal > 0 && after.numeroFase == before.numeroFaseReal + 1;
    // From stage 100 with real number 40, a later 41 is accepted, but 42 counts as a loss.
    if (after.numeroFase < before.numeroFase && !golden)
        lost.push_back("\"NumeroFase\" went from " + std::to_string(before.numeroFase) + " down to " + std::to_string(after.numeroFase));
    return lost;
}

}  // namespace keys
