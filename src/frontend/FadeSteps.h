#pragma once
// The one fade protocol of every scene change: a full-screen panel whose alpha moves by a
// step (0.03) each fixed step or frame. The components of the front end and the scene
// controllers all step their "PanelBlack" through these.
namespace engine {
class GameObject;
class SpriteRenderer;
}

namespace Fade {

constexpr float kStep = 0.03f;

// One opening step: the alpha falls by step; an alpha of exactly 0 counts as opaque when
// zeroIsOpaque. Returns true when the fade has ended (alpha set to 0).
bool OpeningStep(engine::SpriteRenderer& panel, float step = kStep, bool zeroIsOpaque = true);
// One closing step: the alpha rises by step; returns true when it has passed 1 (alpha set to
// 1), which is when the next scene is to be loaded.
bool ClosingStep(engine::SpriteRenderer& panel, float step = kStep);

// Gives the screen back after a scene that could not be loaded: the panel transparent and
// out of view (x -30), as after an opening fade.
void GiveBack(engine::GameObject* panel);

}  // namespace Fade
