#pragma once
// The shared start of every product: options, data folder, log, stored keys, the engine and
// the "Splash" scene, then the headless loop or the window.
#include <string>

int RunProduct(const std::string& product, int argc, char** argv);
