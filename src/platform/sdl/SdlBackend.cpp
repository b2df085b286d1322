#include "platform/sdl/SdlBackend.h"

#include <iostream>

#include "platform/app/LaunchOptions.h"

namespace engine {

// Placeholder until the renderer lands: says what is missing instead of failing silently.
int RunWindow(Engine&, const LaunchOptions& options, const std::string&) {
    std::cerr << options.product << ": this build has no window yet; run it with --headless\n";
    return 1;
}

bool SaveScreenshot(Engine&, const std::string&, std::string& error) {
    error = "screenshots need the renderer, which this build does not have yet";
    return false;
}

}  // namespace engine
