#pragma once
// The command line of every product:
//   --headless  --data-dir DIR  --seed N  --clock "YYYY-MM-DD HH:MM"  --fps N
//   --script FILE|-  --frames N  --screenshot FILE  --fresh-data  --picture-budget MB
//   --tuning FILE
#include <cstdint>
#include <string>

#include "platform/app/Application.h"

namespace engine {

struct LaunchOptions {
    std::string product;
    bool headless = false;
    std::string dataDir;  // empty: the XDG data home's zentorra/<product>/
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool clockGiven = false;
    LocalTime clock;
    int fps = 60;
    std::string script;
    long frames = -1;  // headless without a script: how many frames to run
    std::string screenshot;
    bool freshData = false;  // start from an empty store (tests)
    int pictureBudgetMb = 0;  // the pictures a renderer keeps; 0: the back end's default
    std::string tuning;      // a file whose "Tuning" section replaces the product's
    bool help = false;
};

// False with a message naming the option when the command line is wrong.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& out, std::string& error);
std::string LaunchUsage(const std::string& product);
// The folder for the product's stored keys and logs, created if needed; "" when impossible.
std::string PrepareDataDir(const LaunchOptions& options, std::string& error);

}  // namespace engine
