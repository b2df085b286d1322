#include "products/ProductMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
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
#include "platform/headless/PlaytestScript.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/store/KeyStore.h"
#include "puzzle/PuzzleScriptCommands.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"

using namespace engine;

namespace {

int RunScript(Engine& engine, const LaunchOptions& o) {
    PlaytestScript script(engine, o.fps, std::cout);
    AddAdScriptCommands(script);
    AddAnalyticsScriptCommands(script);
    AddBattleScriptCommands(script);
    AddScreenshotCommand(script);
    AddPuzzleScriptCommands(script);
    AddCardScriptCommands(script);
    bool parsed;
    if (o.script == "-") {
        parsed = script.Parse(std::cin, "stdin");
    } else {
        std::ifstream in(o.script);
        std::error_code ec;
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

    KeyStore store(dataDir + "/store.db");
    EngineOptions eo;
    eo.seed = o.seedGiven ? o.seed : std::random_device{}();
    eo.store = &store;
    Engine engine(eo);
    RegisterGameComponents();
    GameManager::SetEditionSettings(product);
    if (!engine.LoadSceneNow("Splash")) {
        std::cerr << product << ": the \"Splash\" scene cannot be loaded (see " << dataDir << "/game.log)\n";
        return 1;
    }

    if (!o.headless) return RunWindow(engine, o, dataDir);
    if (!o.script.empty()) return SaveFinalScreenshot(engine, o, RunScript(engine, o));
    long frames = o.frames >= 0 ? o.frames : o.fps;
    for (long i = 0; i < frames; ++i) engine.Frame(1.0 / o.fps);
    return SaveFinalScreenshot(engine, o, 0);
}
