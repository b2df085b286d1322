#pragma once
// Playtest commands for the local analytics service:
//   print-analytics                  one line: collection on/off, events sent and dropped
//   expect-analytics-collection on|off
// Both first wait until every readiness check started so far has been answered.
namespace engine {

class PlaytestScript;

void AddAnalyticsScriptCommands(PlaytestScript& script);

}  // namespace engine
