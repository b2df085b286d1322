#pragma once
// The SDL2 back end: the only code that includes SDL.
#include <string>

namespace engine {

class Engine;
class PlaytestScript;
struct LaunchOptions;

// Opens the portrait window and runs the game until it is closed. Returns the process's exit
// code; without a display it says so and returns without running.
int RunWindow(Engine& engine, const LaunchOptions& options, const std::string& dataDir);
// Renders the current frame with the software renderer into an off-screen 720 x 1280
// surface and writes it as a PNG. False with a reason when it cannot.
bool SaveScreenshot(Engine& engine, const std::string& file, std::string& error);
// Writes "screenshot-YYYYMMDD-HHMMSS.png" (local time; "-2", "-3" ... after it when that
// name is taken) into the folder and returns its path; "" with a reason when it cannot.
std::string SaveTimestampedScreenshot(Engine& engine, const std::string& folder, std::string& error);
// The playtest commands "screenshot FILE", which writes the current frame, and
// "expect-picture NAME", which compares it with a reference picture (PictureCheck.h).
void AddScreenshotCommand(PlaytestScript& script);
// The window's title for a product: "quorvia-g2" is "Quorvia G2".
std::string WindowTitle(const std::string& product);

}  // namespace engine
