/*
 * Maps the mini-game's number to a creature and loads that creature's parts into the banner's
 * children, spread over several frames so the sprites are not all loaded in one.
 */
#include "roulette/ImageMinigame.h"

#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void ImageMinigame::Bind(Fields& f) { f.Field("numZorblin", numZorblin); }

void ImageMinigame::ChooseImage(int numMinigame) {
    if (numMinigame == 1) numZorblin = 25;
    else if (numMinigame == 2) numZorblin = 7;
    else if (numMinigame == 3) numZorblin = 4;
    // Other numbers still redraw, with the creature already set.
    StartCoroutine(RenderTiledZorblin());
}

Coroutine ImageMinigame::RenderTiledZorblin() {
    std::string digits = std::to_string(numZorblin);
    while (digits.size() < 6) digits.insert(0, "0");
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject* child = transform().GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        // The child's last two characters choose the part: creature 25 and a child ending in 03
        // load "000025_03".
        std::string part = child->name.size() >= 2 ? child->name.substr(child->name.size() - 2) : child->name;
        while (part.size() < 2) part.insert(0, "0");
        if (auto* r = child->GetComponent<SpriteRenderer>()) r->sprite = LoadSprite("Sprites/Zorblins/Others/" + digits + "_" + part);
        // An inactive child is skipped without using up a frame.
        co_await NextFrame{};
    }
}
