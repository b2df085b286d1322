/*
 * Adds script commands that steer the local ad network and check its state: ads sets fill or
 * latency, ad acts on the ad being shown, expect-ads tests the line from Describe and print-ads
 * writes it out. Where a command has two callbacks, the first checks the arguments and returns an
 * error text, empty if they are fine, and the second does the work. The network is looked up anew
 * at each run, so a change of network is noticed.
 */
#include "platform/ads/AdScriptCommands.h"

#include <ostream>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/headless/PlaytestScript.h"

namespace engine {
namespace {

using Args = PlaytestScript::Args;
using Result = PlaytestScript::Result;
using Status = PlaytestScript::Status;

// For a command that cannot be carried out; an expectation that does not hold is reported as
// Failed instead.
Result Wrong(const std::string& m) { return {Status::ScriptError, m}; }

// The commands drive the local stand-in; with another network installed they cannot.
LocalAdNetwork* Local() { return dynamic_cast<LocalAdNetwork*>(&AdNetwork()); }

const char* const kNotLocal = "the ad network in use is not the local one";

// Whether the print-ads line holds WHAT=STATE; "extras=npa:1,..." holds when each of the given
// extras is among the request's, whatever else it carries.
bool Holds(const std::string& line, const std::string& part) {
    // The spaces make it a whole-word match, so "a=1" is not found in "a=10". The caller must pad
    // the line with a space at both ends for its first and last words to match.
    if (line.find(" " + part + " ") != std::string::npos) return true;
    const std::string key = "extras=";
    // Only a list of extras goes on from here; for the rest the whole-word match was the one
    // chance.
    if (part.rfind(key, 0) != 0 || part.size() == key.size() || part[key.size()] == '(') return false;
    const std::size_t at = line.find(" " + key);
    if (at == std::string::npos) return false;
    const std::size_t from = at + 1 + key.size();
    // Commas at both ends let each item match whole: "npa:1" is found in ",npa:1,x:2," but not in
    // ",npa:10,".
    const std::string extras = "," + line.substr(from, line.find(' ', from) - from) + ",";
    std::size_t i = key.size();
    // Items may come in any order. The last one ends at part.size(), which moves i past the end; a
    // trailing comma leaves an empty item that is looked for as ",,".
    while (i <= part.size()) {
        std::size_t comma = part.find(',', i);
        if (comma == std::string::npos) comma = part.size();
        if (extras.find("," + part.substr(i, comma - i) + ",") == std::string::npos) return false;
        i = comma + 1;
    }
    return true;
}

}  // namespace

void AddAdScriptCommands(PlaytestScript& script) {
    script.AddCommand(
        "ads", 2, 2,
        [](const Args& a) -> std::string {
            if (a[0] == "fill") return a[1] == "on" || a[1] == "off" ? "" : "fill takes on or off, not " + a[1];
            if (a[0] == "latency") {
                double v = 0;
                return PlaytestScript::ParseNumber(a[1], v) && v >= 0 ? "" : "not a number of seconds: " + a[1];
            }
            return "expected fill or latency, not " + a[0];
        },
        [](const Args& a) -> Result {
            LocalAdNetwork* n = Local();
            if (!n) return Wrong(kNotLocal);
            if (a[0] == "fill") {
                n->SetFill(a[1] == "on");
            } else {
                double v = 0;
                // The check callback keeps no value, so the text is parsed again; the result is
                // not tested, which relies on that check having passed.
                PlaytestScript::ParseNumber(a[1], v);
                n->SetLatency(v);
            }
            return {};
        });

    // The second callback holds a reference to script to run frames, so script must stay in place
    // as long as the command can run.
    script.AddCommand(
        "ad", 1, 1,
        [](const Args& a) -> std::string {
            return a[0] == "close" || a[0] == "watch" || a[0] == "click" ? "" : "expected close, watch or click, not " + a[0];
        },
        [&script](const Args& a) -> Result {
            LocalAdNetwork* n = Local();
            if (!n) return Wrong(kNotLocal);
            using Kind = LocalAdNetwork::FullScreen;
            if (a[0] == "close") {
                if (!n->Close()) return Wrong("no full-screen ad is shown");
            } else if (a[0] == "watch") {
                if (n->Showing() != Kind::Rewarded) return Wrong("no rewarded video is shown");
                // Played to its end (the frames also deliver the reward), then closed.
                const long limit = script.FramesFor(n->Settings().videoSeconds) + 2;
                // Frames run singly to stop as soon as the video counts as watched. The limit
                // keeps a video that never gets there from hanging the script: if FramesFor gives
                // 300, at most 302 frames run, and Close follows either way.
                for (long f = 0; f < limit && !n->VideoWatched(); ++f) script.RunFrames(1);
                n->Close();
            } else if (!n->ClickAd() && !n->ClickBanner()) {
                // The banner gets the click only if ClickAd reports false, so this is reached when
                // both refuse.
                return Wrong("no ad is shown to click");
            }
            // One frame passes after the action, before the command returns.
            script.RunFrames(1);
            return {};
        });

    // Every WHAT=STATE given must stand in the print-ads line, e.g. interstitial=none extras=npa:1.
    script.AddCommand(
        "expect-ads", 1, 8,
        [](const Args& a) -> std::string {
            for (const auto& t : a)
                if (t.find('=') == std::string::npos) return "expected WHAT=STATE, not " + t;
            return "";
        },
        [](const Args& a) -> Result {
            LocalAdNetwork* n = Local();
            if (!n) return Wrong(kNotLocal);
            std::string line = " " + n->Describe() + " ";
            // The first part that does not hold ends the check, and the message shows the whole
            // line for comparison.
            for (const auto& t : a)
                if (!Holds(line, t)) return {Status::Failed, "the ads are" + line};
            return {};
        });
    script.AddCommand("print-ads", 0, 0, nullptr, [&script](const Args&) -> Result {
        LocalAdNetwork* n = Local();
        if (!n) return Wrong(kNotLocal);
        script.out() << "ads " << n->Describe() << "\n";
        return {};
    });
}

}  // namespace engine
