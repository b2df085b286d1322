// The playtest script parser on any bytes, with every command the products add; a script that
// parses is not run (its waits could be long), only checked.
#include <cstdint>
#include <sstream>

#include "FuzzSupport.h"
#include "cards/CardScriptCommands.h"
#include "platform/ads/AdScriptCommands.h"
#include "platform/analytics/AnalyticsScriptCommands.h"
#include "platform/core/Engine.h"
#include "platform/headless/BotPlayer.h"
#include "platform/headless/PlaytestScript.h"
#include "puzzle/PuzzleScriptCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Folder();
    static engine::Engine e;
    std::ostringstream out;
    engine::PlaytestScript script(e, 60, out);
    engine::AddAdScriptCommands(script);
    engine::AddAnalyticsScriptCommands(script);
    AddPuzzleScriptCommands(script);
    AddCardScriptCommands(script);
    engine::AddBotScriptCommand(script, {});
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    script.Parse(in, "fuzz.play");
    return 0;
}
