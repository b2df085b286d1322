#pragma once
// Small jobs many of the game's components do to an object: its sorting layer (which hides as
// well as orders: "Default" lies behind every background) and one coordinate of its position,
// in the world or in its parent. A null object, or one without a sprite, is left alone.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

void SetLayer(engine::GameObject* o, const std::string& layer);
// The object's direct children, not the object itself.
void SetChildrenLayer(engine::GameObject* o, const std::string& layer);
// "" without a sprite.
std::string LayerOf(const engine::GameObject* o);

void SetWorldX(engine::GameObject* o, float x);
void SetWorldY(engine::GameObject* o, float y);
// In the parent's space: the heights a layout sets inside a moved or scaled parent.
void SetLocalY(engine::GameObject* o, float y);

}  // namespace game
