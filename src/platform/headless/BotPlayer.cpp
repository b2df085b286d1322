#include "platform/headless/BotPlayer.h"

#include <ostream>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/SceneLoader.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

using Args = PlaytestScript::Args;
using Result = PlaytestScript::Result;
using Status = PlaytestScript::Status;

// With nothing new for this long the game is taken as stuck (a player would restart it).
constexpr double kStallSeconds = 600;

struct Bot {
    PlaytestScript& script;
    const BotHooks& hooks;
    Rng rng;
    std::string lastProgress;
    std::string lastScene;
    std::string refusedRequest;  // the missing scene last reported, until another is asked for
    double quietSince = 0;       // loop time of the last change
    // Compared with the pointers found for the current tap and never dereferenced, since the
    // object may be gone by then.
    GameObject* lastTarget = nullptr;
    long actions = 0, taps = 0, ads = 0, moves = 0;
    std::vector<std::string> breaks;

    Bot(PlaytestScript& s, const BotHooks& h, std::uint64_t seed) : script(s), hooks(h), rng(seed) {}

    Engine& engine() { return script.engine(); }
    std::ostream& out() { return script.out(); }

    double Chance() { return rng.Value(); }

    // What a finger could press now: active objects with a collider whose centre is on screen.
    std::vector<GameObject*> Targets() {
        std::vector<GameObject*> found;
        for (const auto& o : engine().Objects()) {
            if (!o->activeInHierarchy()) continue;
            Collider2D* c = o->GetComponent<Collider2D>();
            if (!c || !c->enabled()) continue;
            if (auto* circle = dynamic_cast<CircleCollider2D*>(c); circle && circle->radius <= 0) continue;
            Vector2 p = WorldToScreen(c->Shape().center);
            if (p.x < 0 || p.x > kScreenWidth || p.y < 0 || p.y > kScreenHeight) continue;
            found.push_back(o.get());
        }
        return found;
    }

    // One draw picks the range, a second the length in it: 70% of waits are 0.05 to 0.4 s, 25% are
    // 0.5 to 3 s and 5% are 3 to 15 s.
    void Wait() {
        double r = Chance();
        double seconds = r < 0.7 ? rng.Float(0.05f, 0.4f) : r < 0.95 ? rng.Float(0.5f, 3.0f) : rng.Float(3.0f, 15.0f);
        script.RunFrames(script.FramesFor(seconds));
    }

    void Tap() {
        std::vector<GameObject*> targets = Targets();
        if (targets.empty() || Chance() < 0.03) {
            // Now and then a tap on nothing in particular.
            Vector2 world{rng.Float(-3.6f, 3.6f), rng.Float(-6.4f, 6.4f)};
            script.TapAt(world);
            ++taps;
            return;
        }
        GameObject* target = nullptr;
        // A player keeps tapping what worked (the big egg) more often than not.
        if (lastTarget && Chance() < 0.7)
            for (GameObject* t : targets)
                if (t == lastTarget) target = t;
        if (!target) target = targets[static_cast<std::size_t>(rng.Int(0, static_cast<int>(targets.size()) - 1))];
        lastTarget = target;
        script.TapObject(*target);
        ++taps;
    }

    // A full-screen ad is up: closed, watched to its end or clicked.
    void AnswerAd(LocalAdNetwork& n) {
        ++ads;
        double r = Chance();
        if (n.Showing() == LocalAdNetwork::FullScreen::Rewarded && r < 0.5) {
            const long limit = script.FramesFor(n.Settings().videoSeconds) + 2;
            for (long f = 0; f < limit && !n.VideoWatched(); ++f) script.RunFrames(1);
        } else if (r > 0.85) {
            // A look at the ad first: a tap in its first second would not be a click.
            script.RunFrames(script.FramesFor(LocalAdNetwork::kSettleSeconds) + 1);
            n.ClickAd();
            script.RunFrames(1);
        }
        n.Close();
        script.RunFrames(1);
    }

    void Act() {
        ++actions;
        auto* n = dynamic_cast<LocalAdNetwork*>(&AdNetwork());
        if (n && n->Showing() != LocalAdNetwork::FullScreen::None) {
            AnswerAd(*n);
            return;
        }
        // One draw is split between the rare actions: below 0.01 the fill is switched, from 0.01
        // to 0.015 a visible banner is clicked. Without a banner that range falls through to a
        // move or a tap like the rest.
        double r = Chance();
        if (n && r < 0.01) {
            n->SetFill(Chance() < 0.75);
        } else if (n && r < 0.015 && n->BannerVisible()) {
            n->ClickBanner();
            script.RunFrames(1);
        } else if (!TryMove()) {
            Tap();
        }
        Wait();
    }

    // Moves are tried in list order and the first that hits is taken: two of chance 0.5 in this
    // scene are taken 50% and 25% of the time. A failing line ends the move, which still counts as
    // the action.
    bool TryMove() {
        for (const auto& m : hooks.moves) {
            if (m.scene != engine().ActiveSceneName() || Chance() >= m.chance) continue;
            ++moves;
            for (const auto& line : m.lines)
                if (script.RunCommand(line).status != Status::Ok) break;
            return true;
        }
        return false;
    }

    void Restart(const char* why, const std::string& what) {
        out() << why << " " << what << std::endl;
        lastTarget = nullptr;
        engine().LoadSceneNow(hooks.firstScene);
        quietSince = engine().LoopTime();
    }

    void Check() {
        if (!hooks.check) return;
        for (const auto& b : hooks.check()) {
            out() << "bot-break " << b << std::endl;
            breaks.push_back(b);
        }
    }

    void Observe() {
        Engine& e = engine();
        std::string progress = hooks.progress ? hooks.progress() : "";
        bool changed = false;
        if (progress != lastProgress) {
            out() << "bot-progress " << progress << std::endl;
            lastProgress = progress;
            changed = true;
        }
        if (e.ActiveSceneName() != lastScene) {
            lastScene = e.ActiveSceneName();
            out() << "bot-scene " << lastScene << std::endl;
            changed = true;
            Check();
        }
        if (changed) quietSince = e.LoopTime();
        // The engine keeps only the last request, so a missing scene asked for twice in a row
        // counts once.
        const std::string asked = e.LastSceneRequest();
        if (!asked.empty() && asked != refusedRequest && !SceneLoader::SceneExists(e.Assets(), asked)) {
            refusedRequest = asked;
            Restart("bot-missing-scene", asked);
            return;
        }
        // A different request clears the note, so the same missing scene is reported again if the
        // game comes back to it later.
        if (asked != refusedRequest) refusedRequest.clear();
        if (e.LoopTime() - quietSince > kStallSeconds) Restart("bot-stall", e.ActiveSceneName());
    }
};

}  // namespace

void AddBotScriptCommand(PlaytestScript& script, BotHooks hooks) {
    // A study reads the stored keys itself: the soak's ledger and store checks, which read the
    // whole store again and again, would only slow it down.
    BotHooks study = hooks;
    study.progress = nullptr;
    study.check = nullptr;
    script.AddCommand(
        "bot", 2, 3,
        [](const Args& a) -> std::string {
            double seconds = 0;
            long seed = 0;
            if (!PlaytestScript::ParseNumber(a[0], seconds) || seconds < 0) return "not a number of seconds: " + a[0];
            if (!PlaytestScript::ParseInt(a[1], seed)) return "not a seed: " + a[1];
            if (a.size() == 3 && a[2] != "study") return "expected \"study\" or nothing after the seed, found " + a[2];
            return "";
        },
        [&script, hooks, study](const Args& a) -> Result {
            double seconds = 0;
            long seed = 0;
            PlaytestScript::ParseNumber(a[0], seconds);
            PlaytestScript::ParseInt(a[1], seed);
            Bot bot(script, a.size() == 3 ? study : hooks, static_cast<std::uint64_t>(seed));
            const double end = script.engine().LoopTime() + seconds;
            bot.quietSince = script.engine().LoopTime();
            bot.Observe();
            while (script.engine().LoopTime() < end) {
                bot.Act();
                bot.Observe();
            }
            bot.Check();
            script.out() << "bot-done actions=" << bot.actions << " taps=" << bot.taps << " ads=" << bot.ads << " moves=" << bot.moves << std::endl;
            if (!bot.breaks.empty()) return {Status::Failed, bot.breaks.front()};
            return {};
        });
}

}  // namespace engine
