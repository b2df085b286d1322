/*
 * Registers playtest commands that read the card board as one line of text and play it through
 * taps. Describe builds that line from the board's fields, and print-cards, expect-cards and the
 * failure messages share it, so a change to its format changes what scripts can match. The
 * commands look the board up when they run, and the two that wait do so again on each round,
 * because the scene can change while frames pass.
 */
#include "cards/CardScriptCommands.h"

#include <ostream>
#include <sstream>

#include "cards/Card.h"
#include "cards/Cards.h"
#include "creature/Zorblin.h"
#include "platform/core/GameObject.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using engine::PlaytestScript;
using Args = PlaytestScript::Args;
using Result = PlaytestScript::Result;
using Status = PlaytestScript::Status;

namespace {

Result Fail(const std::string& m) { return {Status::Failed, m}; }

// The first match wins, so the order matters. The end of a stage is tested before playing, for
// instance, because the last card to turn back is what clears playing.
const char* Phase(const Cards& b) {
    if (b.Finalize()) return "leaving";
    if (b.winnedMinigame) return "won";
    if (b.finishError || b.hourErro > 0) return "broken";
    if (b.turningAllCards) return b.turningAllCardsFace ? "turning-up" : "turning-down";
    if (b.hourIniShow > 0) return "memorising";
    if (b.endStage || b.hourEndStage > 0) return "stage-end";
    if (b.playing) return b.canClick ? "playing" : "turning-card";
    if (b.hourShake > 0) return "shuffle";
    if (b.alreadyShowed) return "count-down";
    return "waiting";
}

// The target is one of the stored targets of the level's earlier attempts.
bool Remembered(const Cards& b) {
    if (!b.Target()) return false;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string key = keys::LastChoosedZrb(slot);
        // HasKey keeps a slot that was not yet written out of the comparison.
        if (engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key) == b.Target()->numZorblin) return true;
    }
    return false;
}

// Parts are separated by single spaces and the phase names hold none, which lets expect-cards
// match whole parts. Card 7 prints as 7*+^ when it is premium, open and face up.
std::string Describe(const Cards& b) {
    std::ostringstream s;
    s << "cards target=" << (b.Target() ? b.Target()->numZorblin : 0) << " stage=" << b.stagesCompleted << "/"
      << b.stagesToWin << " left=" << b.cardsSpecialRemaining << " phase=" << Phase(b) << " level=" << b.numeroFase
      << " remembered=" << (Remembered(b) ? "yes" : "no");
    for (const Card* c : b.CardsInOrder()) {
        // Drops the four letters of "Card"; the board collects these cards by the names Card1,
        // Card2 and so on, so a number remains.
        s << " " << c->gameObject()->name.substr(4);
        if (c->cardSpecial) s << "*";
        if (c->cardOpened) s << "+";
        if (c->ShowsFace()) s << "^";
    }
    return s.str();
}

}  // namespace

void AddCardScriptCommands(PlaytestScript& script) {
    // The handlers hold script by reference, so it must outlive them and stay at the same address.
    script.AddCommand("print-cards", 0, 0, nullptr, [&script](const Args&) -> Result {
        Cards* b = Cards::Find();
        if (!b) return Fail("no card board in this scene");
        script.out() << Describe(*b) << "\n";
        return {};
    });
    script.AddCommand(
        "expect-cards", 1, 20,
        [](const Args& a) -> std::string {
            // An empty part has no equals sign, so the first test catches it before front() is
            // called on it.
            for (const std::string& part : a)
                if (part.find('=') == std::string::npos || part.front() == '=') return "expected WHAT=VALUE, not " + part;
            return "";
        },
        [](const Args& a) -> Result {
            Cards* b = Cards::Find();
            if (!b) return Fail("no card board in this scene");
            // Taken once, so the parts are judged against the same moment. The spaces added around
            // line and part keep left=1 from matching left=10.
            const std::string line = Describe(*b);
            for (const std::string& part : a)
                if ((" " + line + " ").find(" " + part + " ") == std::string::npos) return Fail("not " + part + ": " + line);
            return {};
        });
    script.AddCommand(
        "tap-card", 1, 1,
        [](const Args& a) -> std::string {
            return a[0] == "premium" || a[0] == "other" ? "" : "tap-card takes premium or other, not " + a[0];
        },
        [&script](const Args& a) -> Result {
            Cards* b = Cards::Find();
            if (!b) return Fail("no card board in this scene");
            const bool premium = a[0] == "premium";
            // The face is tested as well because a wrong card stays face up with cardOpened
            // cleared. Nothing here waits for the board, and a card ignores taps while playing or
            // canClick is false, so a script should run wait-card-tap first.
            for (Card* c : b->CardsInOrder())
                if (c->cardSpecial == premium && !c->cardOpened && !c->ShowsFace()) return script.TapObject(*c->gameObject());
            return Fail(std::string("no closed ") + (premium ? "premium" : "plain") + " card: " + Describe(*b));
        });
    // A whole game by real taps, whatever the number of stages the target needs.
    script.AddCommand(
        "play-cards", 1, 2,
        [](const Args& a) -> std::string {
            if (a[0] != "win" && a[0] != "lose") return "play-cards takes win or lose, not " + a[0];
            return PlaytestScript::CheckSeconds(a, 1);
        },
        [&script](const Args& a) -> Result {
            const bool win = a[0] == "win";
            const long limit = script.FramesFor(PlaytestScript::SecondsAt(a, 1, 120));
            // A round runs one frame or makes one tap. The outcome is tested before the limit, so
            // a game that ends on the last allowed round still counts.
            for (long f = 0;; ++f) {
                Cards* b = Cards::Find();
                if (!b) return Fail("no card board in this scene");
                if (win && b->winnedMinigame) return {};
                if (!win && b->finishError) return {};
                if (f >= limit) return Fail("the game is not over: " + Describe(*b));
                // Waiting for canClick also keeps a card from being picked twice: after a tap it
                // looks closed until its half turn.
                if (!b->playing || !b->canClick) {
                    script.RunFrames(1);
                    continue;
                }
                Card* pick = nullptr;
                // Comparing with win picks premium cards for a win and plain ones for a loss.
                for (Card* c : b->CardsInOrder())
                    if (c->cardSpecial == win && !c->cardOpened && !c->ShowsFace()) {
                        pick = c;
                        break;
                    }
                if (!pick) return Fail("no card to tap: " + Describe(*b));
                Result r = script.TapObject(*pick->gameObject());
                if (r.status != Status::Ok) return r;
            }
        });
    script.AddCommand(
        "wait-card-tap", 0, 1,
        [](const Args& a) { return PlaytestScript::CheckSeconds(a, 0); },
        [&script](const Args& a) -> Result {
            const long limit = script.FramesFor(PlaytestScript::SecondsAt(a, 0, 60));
            // A missing board is no failure until the limit, so the command can span a scene
            // change. The board is tested once even with a limit of 0.
            for (long f = 0;; ++f) {
                Cards* b = Cards::Find();
                if (b && b->playing && b->canClick) return {};
                if (f >= limit) return Fail(b ? "the board takes no tap: " + Describe(*b) : "no card board in this scene");
                script.RunFrames(1);
            }
        });
}
