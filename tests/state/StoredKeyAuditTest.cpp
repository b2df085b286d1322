/*
 * Checks the audit of the stored keys from both ends: rows read back from a real store file, and
 * ledgers compared before and after play. A sound save is written through KeyStore, read as raw
 * rows and audited; spoiling one key at a time must then give the exact message for that rule. The
 * ledger sums a store up in one line that can be parsed back. Each store is closed before its file
 * is read.
 */
#include "state/StoredKeyAudit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/store/KeyStore.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyStore;

// A directory of its own for each process, emptied before use in case an earlier run left one
// under the same process number, and removed at the end.
struct StoreFile {
    std::string dir = (fs::temp_directory_path() / ("zt-audit-" + std::to_string(getpid()))).string();
    std::string file = dir + "/store.db";
    StoreFile() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~StoreFile() { fs::remove_all(dir); }
    std::vector<keys::StoredRow> Rows() {
        std::vector<keys::StoredRow> rows;
        std::string error;
        EXPECT_TRUE(keys::ReadStoreFile(file, rows, error)) << error;
        return rows;
    }
};

// Two creatures found, one of them twice, as the game records them.
void Recorded(KeyStore& s) {
    // The total of 3 is the sum of the two counts, 2 + 1. Creature counts are ints and group
    // counts floats, and the audit tells them apart.
    s.SetInt("NumeroFase", 3);
    s.SetString("25", "true");
    s.SetInt("QTD25", 2);
    s.SetString("143", "true");
    s.SetInt("QTD143", 1);
    s.SetInt("TOTALZRB", 3);
    s.SetFloat("QTDWater", 2.0f);
    s.SetFloat("QTD", 1.0f);
    s.SetFloat("Raros", 1.0f);
    s.SetString("Egg03Visible", "false");
    s.SetInt("Egg03Zrb", 25);
}

TEST(StoredKeyAudit, ASoundStoreBreaksNoRuleAndGivesItsLedger) {
    StoreFile f;
    {
        // The inner scope closes the store before the file is read back below.
        KeyStore s(f.file);
        Recorded(s);
        s.SetInt("SOMEONEELSES", 1);
    }
    std::vector<std::string> unlisted;
    EXPECT_TRUE(keys::AuditRows(f.Rows(), &unlisted).empty());
    // A key the audit does not know breaks no rule; it is only listed through the second argument.
    EXPECT_EQ(unlisted, std::vector<std::string>{"SOMEONEELSES"});
    keys::Ledger l = keys::LedgerOf(f.Rows());
    EXPECT_EQ(l.Line(), "NumeroFase=3 NumeroFaseReal=0 TOTALZRB=3 found=2");
    keys::Ledger parsed;
    ASSERT_TRUE(keys::Ledger::Parse(l.Line(), parsed));
    EXPECT_EQ(parsed.Line(), l.Line());
}

TEST(StoredKeyAudit, EachBrokenRuleIsNamed) {
    struct Case {
        const char* what;
        std::function<void(KeyStore&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"stage as text", [](KeyStore& s) { s.SetString("NumeroFase", "3"); }, "\"NumeroFase\" holds a string, not a int"},
        {"group count as int", [](KeyStore& s) { s.SetInt("QTDWater", 2); }, "\"QTDWater\" holds a int, not a float"},
        {"creature count as float", [](KeyStore& s) { s.SetFloat("QTD25", 2); }, "\"QTD25\" holds a float, not a int"},
        {"total behind", [](KeyStore& s) { s.SetInt("TOTALZRB", 2); }, "\"TOTALZRB\" is 2 but the creatures' counts add up to 3"},
        {"found without count", [](KeyStore& s) { s.DeleteKey("QTD143"); }, "creature 143 is found but \"QTD143\" is not at least 1"},
        {"record not true", [](KeyStore& s) { s.SetString("25", "false"); }, "the record \"25\" is \"false\""},
    };
    // Each case starts from a fresh sound store, so only its own change is wrong. The message is
    // searched for among the results because one change can break two rules: deleting QTD143 also
    // leaves the total of 3 above the remaining count of 2.
    for (const Case& c : cases) {
        StoreFile f;
        {
            KeyStore s(f.file);
            Recorded(s);
            c.spoil(s);
        }
        std::vector<std::string> broken = keys::AuditRows(f.Rows());
        EXPECT_NE(std::find(broken.begin(), broken.end(), c.expected), broken.end()) << c.what << ": " << ::testing::PrintToString(broken);
    }
}

TEST(StoredKeyAudit, LostProgressIsNamedButTheGoldenStageMayComeBackToItsRealNumber) {
    // The numbers stand in the order of the ledger's line: NumeroFase, NumeroFaseReal, TOTALZRB,
    // found.
    keys::Ledger before{30, 30, 12, 9};
    EXPECT_TRUE(keys::AuditProgress(before, {31, 0, 13, 9}).empty());
    EXPECT_TRUE(keys::AuditProgress(before, {30, 30, 12, 9}).empty());
    keys::Ledger at100{101, 0, 13, 10};
    // Falling from 100 to 31 is accepted because the real number 30 was kept beside it; the next
    // check has 0 there, so its fall from 101 to 31 is reported.
    EXPECT_TRUE(keys::AuditProgress({100, 30, 12, 9}, {31, 0, 13, 10}).empty());
    EXPECT_EQ(keys::AuditProgress(at100, {31, 0, 13, 10}), std::vector<std::string>{"\"NumeroFase\" went from 101 down to 31"});
    EXPECT_EQ(keys::AuditProgress(before, {30, 30, 11, 9}), std::vector<std::string>{"\"TOTALZRB\" went from 12 down to 11"});
    EXPECT_EQ(keys::AuditProgress(before, {30, 30, 12, 8}), std::vector<std::string>{"creatures found went from 9 down to 8"});
    EXPECT_EQ(keys::AuditProgress({5, 0, 1, 1}, {1, 0, 1, 1}), std::vector<std::string>{"\"NumeroFase\" went from 5 down to 1"});
}

TEST(StoredKeyAudit, AFileThatIsNoStoreCannotBeRead) {
    // Only the directory exists, so there is no file to read, and the error must name the path.
    StoreFile f;
    std::vector<keys::StoredRow> rows;
    std::string error;
    EXPECT_FALSE(keys::ReadStoreFile(f.file, rows, error));
    EXPECT_NE(error.find(f.file), std::string::npos);
}

}  // namespace
