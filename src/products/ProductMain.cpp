/*
 * Takes a product from its command line to an exit code. The data folder comes first because the
 * log and the store live in it; the store comes before the engine, which is given a pointer to it.
 * Once "Splash" is loaded, control goes to the window, to a script, or to a plain run of frames.
 * Scripts also get a soak bot, whose hooks compare the store file with the progress seen at the
 * previous check.
 */
#include "products/ProductMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>

#include "battle/BattleScriptCommands.h"
#include "cards/CardScriptCommands.h"
#include "platform/ads/AdScriptCommands.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/AnalyticsScriptCommands.h"
#include "platform/app/Application.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/BotPlayer.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/KeyStore.h"
#include "platform/store/StoreNotice.h"
#include "puzzle/PuzzleScriptCommands.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"
#include "state/StoredKeyAudit.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// What the stored keys' mirror holds of the progress: only writes that were committed.
keys::Ledger StoredLedger(KeyStore& store) {
    keys::Ledger l;
    l.numeroFase = store.GetInt(keys::NumeroFase);
    l.numeroFaseReal = store.GetInt(keys::NumeroFaseReal);
    l.totalZrb = store.GetInt(keys::TotalZrb);
    // An absent key reads as "", so a creature counts only when its key holds exactly "true".
    for (int n = 1; n <= 251; ++n)
        if (store.GetString(keys::Zorblin(n)) == "true") ++l.found;
    return l;
}

// The soak bot's view of the game: its ledger line, and the checks of the store file itself.
BotHooks SoakBotHooks(Engine& engine) {
    BotHooks h;
    h.progress = [&engine] { return StoredLedger(engine.Store()).Line(); };
    // Shared ownership keeps the baseline alive after this function returns, and copies of the
    // check then work on the same ledger.
    auto before = std::make_shared<keys::Ledger>(StoredLedger(engine.Store()));
    h.check = [&engine, before] {
        std::vector<keys::StoredRow> rows;
        std::string error;
        // The file on disk is read here, not the mirror. If it cannot be read, the error is the
        // whole result and the baseline stays as it was.
        if (!keys::ReadStoreFile(engine.Store().Path(), rows, error)) return std::vector<std::string>{error};
        std::vector<std::string> broken = keys::AuditRows(rows);
        keys::Ledger now = keys::LedgerOf(rows);
        // The rows are first judged by themselves, then against the previous ledger. The baseline
        // moves on even when something is broken, so the next check measures from this state.
        for (auto& b : keys::AuditProgress(*before, now)) broken.push_back(b);
        *before = now;
        return broken;
    };
    // The mini-games are played to a win or a loss now and then, with the same real taps.
    h.moves.push_back({"Cards", 0.04, {{"play-cards", "win", "120"}}});
    h.moves.push_back({"Cards", 0.02, {{"play-cards", "lose", "120"}}});
    // A battle takes some forty shots: a player who means it fires them all, then walks home.
    BotHooks::Move battle{"Battle", 0.3, {}};
    for (int i = 0; i < 40; ++i) battle.lines.push_back({"shoot-boss", "30"});
    battle.lines.push_back({"wait-battle", "boss-gone", "90"});
    h.moves.push_back(battle);
    h.moves.push_back({"Battle", 0.2, {{"shoot-boss", "30"}}});
    // A run of taps on the big egg: a golden egg wants a hundred in a row.
    BotHooks::Move taps{"Gameplay", 0.05, {}};
    // Each pass adds a tap and a wait, so one move holds 25 taps; a hundred take four such moves.
    for (int i = 0; i < 25; ++i) taps.lines.push_back({"tap", "BigEgg"}), taps.lines.push_back({"wait", "0.25"});
    h.moves.push_back(taps);
    // The same button is play and then stop. The 3.2 wait outlasts the 3 s for which play leaves
    // it dimmed, and the second tap follows the wait for a whole picture.
    h.moves.push_back({"Puzzle", 0.04, {{"tap", "ButtonPlayPuzzle"}, {"wait", "3.2"}, {"wait-puzzle", "whole", "40"}, {"tap", "ButtonPlayPuzzle"}}});
    return h;
}

int RunScript(Engine& engine, const LaunchOptions& o) {
    PlaytestScript script(engine, o.fps, std::cout);
    AddAdScriptCommands(script);
    AddAnalyticsScriptCommands(script);
    AddBattleScriptCommands(script);
    AddScreenshotCommand(script);
    AddPuzzleScriptCommands(script);
    AddCardScriptCommands(script);
    AddBotScriptCommand(script, SoakBotHooks(engine));
    bool parsed;
    if (o.script == "-") {
        parsed = script.Parse(std::cin, "stdin");
    } else {
        std::ifstream in(o.script);
        std::error_code ec;
        // On some systems a folder opens as a stream without an error, so it is ruled out by name.
        // The error_code overload does not throw for a missing path, which then falls to the next
        // test.
        if (std::filesystem::is_directory(o.script, ec)) {
            std::cerr << o.product << ": the script " << o.script << " is a folder, not a file\n";
            return 2;
        }
        if (!in) {
            std::cerr << o.product << ": cannot read the script " << o.script << "\n";
            return 2;
        }
        parsed = script.Parse(in, o.script);
    }
    if (!parsed) {
        std::cerr << script.Error() << "\n";
        return 2;
    }
    int code = script.Run();
    if (code != 0) std::cerr << script.Error() << "\n";
    return code;
}

// --screenshot FILE: the frame the headless run ended on.
int SaveFinalScreenshot(Engine& engine, const LaunchOptions& o, int code) {
    if (o.screenshot.empty()) return code;
    std::string error;
    if (!SaveScreenshot(engine, o.screenshot, error)) {
        std::cerr << o.product << ": " << error << "\n";
        // A failed screenshot does not hide an earlier failure: code 2 stays 2, while 0 becomes 1.
        return code != 0 ? code : 1;
    }
    return code;
}

}  // namespace

int RunProduct(const std::string& product, int argc, char** argv) {
    LaunchOptions o;
    o.product = product;
    std::string error;
    if (!ParseLaunchOptions(argc, argv, o, error)) {
        std::cerr << product << ": " << error << "\n" << LaunchUsage(product);
        return 2;
    }
    if (o.help) {
        std::cout << LaunchUsage(product);
        return 0;
    }
    // Megabytes to bytes: 64 << 20 is 67108864. The cast comes first so that the shift is done in
    // size_t.
    if (o.pictureBudgetMb > 0) SdlRenderer::SetPictureBudget(static_cast<std::size_t>(o.pictureBudgetMb) << 20);
    std::string dataDir = PrepareDataDir(o, error);
    if (dataDir.empty()) {
        std::cerr << product << ": " << error << "\n";
        return 2;
    }
    Log::SetFile(dataDir + "/game.log");
    Analytics::SetDataDir(dataDir);
    Log::SetStderrLevel(o.headless ? LogLevel::Error : LogLevel::Warning);
    Log::Info(Str(product, " starting, data in ", dataDir));
    Application::SetHeadless(o.headless);
    if (o.clockGiven) Application::OverrideClock(o.clock);

    // Locals are destroyed in reverse order, so the store, declared first, outlives the engine and
    // the notice that refer to it.
    KeyStore store(dataDir + "/store.db");
    EngineOptions eo;
    eo.seed = o.seedGiven ? o.seed : std::random_device{}();
    eo.store = &store;
    Engine engine(eo);
    // A full disk is told to the player once, over whatever scene is up.
    StoreNotice notice(store, engine);
    // Takes the overlay off the list on each way out from here, the failed scene load included. It
    // is declared after notice, so it runs while notice still exists.
    struct OverlayUp {
        Overlay* overlay;
        ~OverlayUp() { Overlays::Remove(overlay); }
    } noticeUp{&notice};
    Overlays::Add(&notice);
    RegisterGameComponents();
    GameManager::SetEditionSettings(product);
    GameManager::SetTuningFile(o.tuning);
    if (!engine.LoadSceneNow("Splash")) {
        std::cerr << product << ": the \"Splash\" scene cannot be loaded (see " << dataDir << "/game.log)\n";
        return 1;
    }

    if (!o.headless) return RunWindow(engine, o, dataDir);
    if (!o.script.empty()) return SaveFinalScreenshot(engine, o, RunScript(engine, o));
    // A negative count means none was given: the run then lasts fps frames of 1/fps each, one
    // second of game time. A count of 0 draws no frame.
    long frames = o.frames >= 0 ? o.frames : o.fps;
    for (long i = 0; i < frames; ++i) engine.Frame(1.0 / o.fps);
    return SaveFinalScreenshot(engine, o, 0);
}
