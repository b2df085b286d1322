/*
 * Adds two playtest commands that read the local analytics service, even when another one is
 * installed. Each waits for the readiness checks first, because their callbacks may still switch
 * collection or log events, and only then looks at the switch and the counts.
 */
#include "platform/analytics/AnalyticsScriptCommands.h"

#include <ostream>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/headless/PlaytestScript.h"

namespace engine {

namespace {
std::string Describe(LocalAnalytics& a) {
    LocalAnalytics::Counts c = a.GetCounts();
    return std::string("collection=") + (a.CollectionEnabled() ? "on" : "off") + " sent=" + std::to_string(c.sent) +
           " dropped=" + std::to_string(c.Dropped());
}
}  // namespace

void AddAnalyticsScriptCommands(PlaytestScript& script) {
    using Args = PlaytestScript::Args;
    using Result = PlaytestScript::Result;
    // The handler keeps a reference to the script, so it must not run after the script is gone.
    script.AddCommand("print-analytics", 0, 0, nullptr, [&script](const Args&) -> Result {
        LocalAnalytics& a = Analytics::Local();
        a.WaitForChecks();
        script.out() << "analytics " << Describe(a) << "\n";
        return {};
    });
    script.AddCommand(
        "expect-analytics-collection", 1, 1,
        [](const Args& a) -> std::string { return a[0] == "on" || a[0] == "off" ? "" : "expected on or off"; },
        [](const Args& args) -> Result {
            LocalAnalytics& a = Analytics::Local();
            a.WaitForChecks();
            // Undecided reads as off here, so "off" also passes before collection was ever
            // switched.
            if (a.CollectionEnabled() == (args[0] == "on")) return {};
            return {PlaytestScript::Status::Failed, "analytics " + Describe(a)};
        });
}

}  // namespace engine
