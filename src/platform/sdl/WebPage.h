#pragma once
// The page's side of the browser build: what the page's script and the browser test read
// of the running game. Built only for the browser; elsewhere these do nothing.
namespace engine {

class Engine;

namespace WebPage {
// The game in the page from now on: the page hears that its first frame is coming.
void Attach(Engine& engine);
// One frame has been run and drawn in this many seconds (the page keeps the figures).
void FrameDone(double seconds);
}  // namespace WebPage

}  // namespace engine
