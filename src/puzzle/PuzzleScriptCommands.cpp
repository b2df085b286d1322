/*
 * Registers three playtest commands that report or check the live Puzzle. They share one text, the
 * line built by Describe: print-puzzle writes it, expect-puzzle searches it for the requested
 * parts, and failure messages quote it. The puzzle is looked up again at each use instead of being
 * kept, so a scene change between two commands leaves no stale pointer behind.
 */
#include "puzzle/PuzzleScriptCommands.h"

#include <sstream>

#include "platform/core/Engine.h"
#include "platform/headless/PlaytestScript.h"
#include "creature/Zorblin.h"
#include "puzzle/Puzzle.h"

using namespace engine;
using Args = PlaytestScript::Args;
using Result = PlaytestScript::Result;
using Status = PlaytestScript::Status;

namespace {

// Null when the scene has no box or the box carries no Puzzle; each command handles that case
// itself.
Puzzle* LivePuzzle(PlaytestScript& script) {
    GameObject* box = script.engine().Find("BoxPuzzle");
    return box ? box->GetComponent<Puzzle>() : nullptr;
}

// Scripts test the NAME=VALUE parts exactly as written here, so renaming one breaks the scripts
// that expect it. A value must contain no space: ticks=3/15 is one part.
std::string Describe(const Puzzle& p) {
    std::ostringstream s;
    s << "puzzle " << (p.imageComplete ? "whole" : "scrambled") << " running=" << (p.startPuzzle ? "yes" : "no")
      << " tries=" << p.numberPuzzle << " ticks=" << p.contShuffles << "/" << p.qtdShuffles
      << " interval=" << p.tempoShuffle << " level=" << p.numeroFase << " video=" << p.numVideo
      << " creature=" << (p.zorblinGrupoClass ? p.zorblinGrupoClass->numZorblin : 0)
      << " restart=" << (p.canRestart ? "armed" : "off");
    return s.str();
}

// expect-puzzle takes whole, scrambled or parts of the print-puzzle line (tries=3 level=4).
std::string CheckParts(const Args& a) {
    for (const std::string& part : a)
        if (part != "whole" && part != "scrambled" && part.find('=') == std::string::npos)
            return "expected whole, scrambled or NAME=VALUE, not " + part;
    return "";
}

std::string CheckState(const Args& a) {
    if (a[0] != "whole" && a[0] != "scrambled") return "expected whole or scrambled, not " + a[0];
    return PlaytestScript::CheckSeconds(a, 1);
}

}  // namespace

void AddPuzzleScriptCommands(PlaytestScript& script) {
    script.AddCommand("print-puzzle", 0, 0, nullptr, [&script](const Args&) -> Result {
        Puzzle* p = LivePuzzle(script);
        script.out() << (p ? Describe(*p) : "puzzle absent") << "\n";
        return {};
    });
    script.AddCommand("expect-puzzle", 1, 8, CheckParts, [&script](const Args& a) -> Result {
        Puzzle* p = LivePuzzle(script);
        if (!p) return {Status::Failed, "no puzzle in the scene"};
        // Each part is searched with a space on both sides, so tries=2 does not match tries=25;
        // the space added here lets the last part of the line match too.
        std::string line = Describe(*p) + " ";
        for (const std::string& part : a) {
            bool holds = part == "whole"       ? p->imageComplete
                         : part == "scrambled" ? !p->imageComplete
                                               : line.find(" " + part + " ") != std::string::npos;
            if (!holds) return {Status::Failed, "expected " + part + ", found " + Describe(*p)};
        }
        return {};
    });
    script.AddCommand("wait-puzzle", 1, 2, CheckState, [&script](const Args& a) -> Result {
        bool whole = a[0] == "whole";
        long limit = script.FramesFor(PlaytestScript::SecondsAt(a, 1, 60));
        // The state is tested before a frame is run, so a wait that already holds costs no frames.
        // With a limit of 120 frames, the test after the 120th frame is the last.
        for (long f = 0;; ++f) {
            Puzzle* p = LivePuzzle(script);
            if (p && p->imageComplete == whole) return {};
            if (f >= limit)
                return {Status::Failed, "not " + a[0] + " after " + a[a.size() > 1 ? 1 : 0] + " s: " +
                                            (p ? Describe(*p) : "no puzzle in the scene")};
            script.RunFrames(1);
        }
    });
}
