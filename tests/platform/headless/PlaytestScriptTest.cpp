/*
 * Drives small playtest scripts through PlaytestScript on a real Engine and checks the exit code,
 * the printed text, the error message and the frames used. RunScript is the common path: it parses
 * the text, runs it if that worked and returns the outcome as a ScriptRun. A code of 0 means that
 * the script held, 1 that an expectation or a wait failed, 2 that the script itself was wrong. The
 * engine belongs to the test, so its keys, objects and frame count carry over between RunScript
 * calls on it. The tokenizer is tested alone, without an engine.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/Engine.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/store/KeyStore.h"
#include "support/Recorder.h"

using namespace engine;

namespace {

struct ScriptRun {
    int code = -1;
    std::string out, error;
};

// The 60 is the frame rate that turns a script's seconds into frames: a limit of 0.5 s becomes 30
// frames. Text that does not parse gives code 2 and is never run, but Run can also return 2, as
// for a tap on an object without a collider.
ScriptRun RunScript(Engine& e, const std::string& text) {
    std::ostringstream out;
    PlaytestScript s(e, 60, out);
    std::istringstream in(text);
    ScriptRun r;
    if (!s.Parse(in, "t.play")) {
        r.code = 2;
    } else {
        r.code = s.Run();
    }
    r.out = out.str();
    r.error = s.Error();
    return r;
}

TEST(PlaytestScript, TokensSplitAtSpacesWithQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
        bool ok;
    } cases[] = {
        {"expect-key \"Muito Raros\" 1", {"expect-key", "Muito Raros", "1"}, true},
        {"  set-key string Médios \"a \\\"b\\\"\"  # comment", {"set-key", "string", "Médios", "a \"b\""}, true},
        {"# only a comment", {}, true},
        {"tap \"open", {}, false},
        {"print-key \"#1\"", {"print-key", "#1"}, true},
    };
    for (const Case& c : cases) {
        PlaytestScript::Args t;
        std::string error;
        EXPECT_EQ(PlaytestScript::Tokenize(c.line, t, error), c.ok) << c.line;
        // Tokens are compared for good lines alone; what an unclosed quote leaves in t is not part
        // of the contract.
        if (c.ok) {
            EXPECT_EQ(t, c.tokens) << c.line;
        }
    }
}

TEST(PlaytestScript, KeysAreSetReadAndExpectedByTheirKind) {
    Engine e;
    // The raw string opens with a newline, so the script's first line is empty and has to be
    // accepted. The float expectation of 1.50005 against a stored 1.5 shows that floats compare
    // with a tolerance.
    ScriptRun r = RunScript(e, R"(
set-key int QTD25 2
set-key float QTDWater 1.5
set-key string "Muito Raros" "ok é"
print-key QTD25
print-key QTDWater
print-key "Muito Raros"
print-key Nothing
expect-key QTD25 2
expect-key QTDWater 1.50005
expect-key "Muito Raros" "ok é"
delete-key QTD25
expect-no-key QTD25
)");
    EXPECT_EQ(r.code, 0) << r.error;
    EXPECT_EQ(r.out, "QTD25=2\nQTDWater=1.5\nMuito Raros=ok é\nNothing absent\n");
    EXPECT_EQ(e.Store().GetFloat("QTDWater"), 1.5f);
}

TEST(PlaytestScript, ExitCodesTellAFailedExpectationFromAWrongScript) {
    struct Case {
        const char* script;
        int code;
        const char* error;
    } cases[] = {
        {"set-key int A 1\nexpect-key A 2\nexpect-key A 1\n", 1, "t.play:2: expect-key: expected 2, found 1"},
        {"expect-key Missing 0\n", 1, "t.play:1: expect-key: expected 0, found absent"},
        {"wait 1\nteleport Egg01\n", 2, "t.play:2: unknown command \"teleport\""},
        {"wait soon\n", 2, "t.play:1: wait: not a number of seconds: soon"},
        {"set-key double A 1\n", 2, "t.play:1: set-key: the kind must be int, float or string"},
        {"set-key int A 1.5\n", 2, "not a 32-bit integer"},
        {"expect-key A\n", 2, "t.play:1: expect-key takes 2 arguments, got 1"},
        {"wait-key A 1 0.5\n", 1, "t.play:1: wait-key: A is absent after 0.5 s"},
        {"wait-scene Gameplay 0.1\n", 1, "still in \"\" after 0.1 s"},
        {"tap Ghost\n", 1, "no active object \"Ghost\""},
        {"wait-object Ghost x 0 0.1\n", 1, "t.play:1: wait-object: no object \"Ghost\""},
        {"wait-object Ghost size 1\n", 2, "unknown property size"},
        {"wait-object Ghost x 0 soon\n", 2, "not a number of seconds: soon"},
        {"wait 2147483648\n", 2, "t.play:1: wait: more than 3600 s"},
        {"tap-until BigEgg K 1 0.5 99999\n", 2, "more than 3600 s"},
        {"frames 9999999999\n", 2, "frames: more than 864000 frames"},
    };
    for (const Case& c : cases) {
        Engine e;
        ScriptRun r = RunScript(e, c.script);
        EXPECT_EQ(r.code, c.code) << c.script;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(PlaytestScript, WaitObjectRunsUntilThePropertyHoldsOrFailsAtItsLimit) {
    Engine e;
    GameObject* box = e.CreateObject("Box");
    box->transform().SetPosition({1, 0, 0});
    ScriptRun r = RunScript(e, "wait-object Box x 1 1\n");
    EXPECT_EQ(r.code, 0) << r.error;
    EXPECT_EQ(e.FrameCount(), 0u);  // it held at once
    // Box stays at x = 1, so the wait uses up its whole limit: 0.5 s at 60 frames a second is the
    // 30 frames checked below.
    r = RunScript(e, "wait-object Box x 2 0.5\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.error.find("Box x is 1"), std::string::npos) << r.error;
    EXPECT_EQ(e.FrameCount(), 30u);
}

TEST(PlaytestScript, TapsReachTheObjectAndTimeLimitsCountFramesEvenWhilePaused) {
    Engine e;
    GameObject* button = e.CreateObject("Button");
    button->transform().SetPosition({1, -2, 0});
    button->AddComponent<BoxCollider2D>();
    button->AddComponent<Recorder>();
    GameObject* plain = e.CreateObject("Plain");
    plain->transform().SetPosition({-2, 3, 0});
    Recorder::Journal().clear();
    // The button sits at (1, -2), so (1.2, -2.1) falls inside its box and (0, 0) misses it. A
    // tap-at on empty space is no error, hence code 0 with two OnMouseDown entries.
    ScriptRun r = RunScript(e, "frames 2\ntap Button\ntap-at 1.2 -2.1\ntap-at 0 0\n");
    EXPECT_EQ(r.code, 0) << r.error;
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"Button:Start", "Button:OnMouseDown", "Button:OnMouseDown"}));
    // Plain exists but has no collider, which makes the script wrong (2); a missing object is a
    // failed run (1).
    EXPECT_EQ(RunScript(e, "tap Plain\n").code, 2);

    e.SetPaused(true);  // a stopped game clock must not hang a script
    r = RunScript(e, "wait-key NeverSet 1 2\n");
    EXPECT_EQ(r.code, 1);
    // The 5 are the two from "frames 2" and one for each of the three taps that ran; the refused
    // tap on Plain and the paused wait add none.
    EXPECT_EQ(e.FrameCount(), 5u);  // paused frames do not count as engine frames
}

}  // namespace
