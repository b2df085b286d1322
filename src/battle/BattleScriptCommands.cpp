/*
 * Lets a playtest script print the battle, wait for one of its states and shoot the boss with a
 * tap. The commands read the flags of the live battle components through a View, and time passes
 * only when they run frames. InState answers whether a named state holds; RunUntil and shoot-boss
 * ask it before each frame until it does or the limit is reached. A failed wait carries the same
 * line that print-battle writes.
 */
#include "battle/BattleScriptCommands.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "battle/Battle.h"
#include "battle/Cannon.h"
#include "battle/EggMove.h"
#include "battle/Glacor.h"
#include "battle/PanelVideo.h"
#include "battle/Player.h"
#include "platform/core/Engine.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

using Args = PlaytestScript::Args;
using Result = PlaytestScript::Result;
using Status = PlaytestScript::Status;

// The names wait-battle accepts. Each needs its own branch in InState, or a wait for it would pass
// the check and could end only at the limit.
const char* const kStates[] = {"started", "play",   "standing", "aimed",     "orb",      "orb-full", "beam",
                               "frozen",  "free",   "killed",   "boss-dying", "boss-dead", "boss-gone", "video-panel"};

// The initialisers look everything up anew for each View{}. Make a new one after running frames,
// because a scene change can replace the objects.
struct View {
    Battle* battle = Battle::Find();
    Player* player = Player::Find();
    Glacor* boss = Glacor::Find();
    Cannon* cannon = Cannon::Find();
};

std::string PlayerState(const View& v) {
    if (!v.player) return "none";
    // Several flags can be set together, so the order is a priority: killed hides frozen, and
    // frozen hides where the player is going.
    if (v.player->kill) return "killed";
    if (v.player->hitted) return "frozen";
    if (v.player->goHome) return "home";
    if (!v.player->arrived) return "arriving";
    return v.player->walking ? "walking" : "standing";
}

std::string BossState(const View& v) {
    if (!v.boss) return "gone";
    if (!v.boss->arrived) return "arriving";
    if (v.boss->died) return "dead";
    if (v.boss->hitted) return "hit";
    // The later phases of a shot are tested first, so the furthest one is printed. InState tests
    // each flag alone, so "orb" may hold while this prints "orb-full".
    if (v.boss->shooting) return "beam";
    if (v.boss->preparingShooting) return "orb-full";
    if (v.boss->showingPower) return "orb";
    return "flying";
}

bool Aimed(const View& v) { return v.cannon && v.cannon->AimedAtBoss(); }

bool ArrowLit(const char* name) {
    GameObject* o = GameObject::Find(name);
    auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    // EnableArrows lights an arrow with red 1 and dims it to 70/255. A missing arrow counts as
    // off.
    return r && r->color.r == 1;
}

bool InState(const View& v, const std::string& s) {
    // Without a battle no state holds, so a wait runs on through a scene change until its limit.
    if (!v.battle) return false;
    if (s == "started") return v.battle->canStart;
    if (s == "play") return v.battle->canPlay;
    // Asked of the cannon, so it can differ from the "standing" that PlayerState prints.
    if (s == "standing") return v.cannon && v.cannon->TakesTap();
    if (s == "aimed") return Aimed(v);
    if (s == "orb") return v.boss && v.boss->showingPower;
    if (s == "orb-full") return v.boss && v.boss->preparingShooting;
    if (s == "beam") return v.boss && v.boss->shooting;
    if (s == "frozen") return v.player && v.player->hitted;
    if (s == "free") return v.player && v.player->arrived && !v.player->hitted;
    if (s == "killed") return v.player && v.player->kill;
    if (s == "boss-dying") return v.boss && v.boss->dying;
    if (s == "boss-dead") return v.boss && v.boss->died;
    // Read from the egg's finish flag, which Battle::EndStage sets, and not from a missing boss.
    if (s == "boss-gone") {
        GameObject* egg = GameObject::Find("CenterEgg");
        auto* e = egg ? egg->GetComponent<EggMove>() : nullptr;
        return e && e->finish;
    }
    if (s == "video-panel") {
        GameObject* p = GameObject::Find("PanelVideos");
        auto* panel = p ? p->GetComponent<PanelVideo>() : nullptr;
        return panel && panel->Open();
    }
    return false;
}

std::string Describe(const View& v) {
    std::ostringstream o;
    if (!v.battle) return "no battle";
    // A missing player or boss prints 0 lives and leaves out its x, so the state word tells it
    // apart from a dead one.
    o << "player lives=" << (v.player ? v.player->qtdeLifes : 0);
    if (v.player) {
        Vector3 p = v.player->transform().position();
        o << " x=" << p.x << " side=" << v.player->GetPlayerPosition();
    }
    o << " state=" << PlayerState(v) << "; boss lives=" << (v.boss ? v.boss->qtdeLifes : 0);
    if (v.boss) o << " x=" << v.boss->transform().position().x;
    o << " state=" << BossState(v) << "; barrel=" << (v.cannon ? v.cannon->Angle() : 0)
      << " cannon=" << (v.cannon && v.cannon->TakesTap() ? "ready" : "busy") << " aimed=" << (Aimed(v) ? "yes" : "no")
      << "; arrows left=" << (ArrowLit("LeftArrow") ? "on" : "off") << " right=" << (ArrowLit("RightArrow") ? "on" : "off")
      << "; play=" << (v.battle->canPlay ? "on" : "off") << " lost=" << v.battle->qtdeBattleLost;
    return o.str();
}

// Runs until the state holds; false (with the message) when the limit passes first.
bool RunUntil(PlaytestScript& script, const std::string& state, double seconds, Result& failed) {
    const long limit = script.FramesFor(seconds);
    // The state is tested before the first frame, so one that already holds costs no time. With a
    // limit of 3 frames it is tested four times, the last after the third frame.
    for (long f = 0; !InState(View{}, state); ++f) {
        if (f >= limit) {
            std::ostringstream m;
            m << "the battle is not " << state << " after " << seconds << " s: " << Describe(View{});
            failed = {Status::Failed, m.str()};
            return false;
        }
        script.RunFrames(1);
    }
    return true;
}

}  // namespace

void AddBattleScriptCommands(PlaytestScript& script) {
    script.AddCommand("print-battle", 0, 0, nullptr, [&script](const Args&) -> Result {
        script.out() << Describe(View{}) << "\n";
        return {};
    });
    script.AddCommand(
        "wait-battle", 1, 2,
        [](const Args& a) -> std::string {
            // The first function checks the words and returns a message for a bad one; the second
            // does the waiting.
            bool known = false;
            for (const char* s : kStates) known = known || a[0] == s;
            if (!known) return "unknown battle state " + a[0];
            return PlaytestScript::CheckSeconds(a, 1);
        },
        [&script](const Args& a) -> Result {
            Result r;
            // The returned bool is not needed: a failure is written into r, and success leaves it
            // at its default.
            RunUntil(script, a[0], PlaytestScript::SecondsAt(a, 1, 60), r);
            return r;
        });
    script.AddCommand(
        "shoot-boss", 0, 1,
        [](const Args& a) { return PlaytestScript::CheckSeconds(a, 0); },
        [&script](const Args& a) -> Result {
            const double seconds = PlaytestScript::SecondsAt(a, 0, 60);
            auto over = [] {
                View v;
                // No boss counts as over too, so the command succeeds without a tap where there is
                // none.
                return !v.boss || v.boss->died;
            };
            if (over()) return {};
            // Aimed, or the boss died meanwhile (of an earlier ball still in flight).
            const long limit = script.FramesFor(seconds);
            for (long f = 0; !InState(View{}, "aimed"); ++f) {
                // Tested before the limit, so a boss that dies on the last allowed frame is a
                // success.
                if (over()) return {};
                if (f >= limit) return {Status::Failed, "the cannon is not aimed at the boss after the limit: " + Describe(View{})};
                script.RunFrames(1);
            }
            GameObject* barrel = GameObject::Find("CannonCenter");
            if (!barrel) return {Status::Failed, "no active object \"CannonCenter\""};
            Result r = script.TapObject(*barrel);
            if (r.status != Status::Ok) return r;
            // The full limit starts again here: with the default 60 s the command may run up to
            // 120 s of frames.
            RunUntil(script, "standing", seconds, r);
            return r;
        });
}
