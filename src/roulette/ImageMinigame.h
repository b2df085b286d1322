#pragma once
// The picture on the mini-game offer's banner: one creature picture from
// "Sprites/Zorblins/Others/", one part per child of the banner, drawn one part per frame.
#include "platform/core/Component.h"
#include "platform/coro/Coroutine.h"

class ImageMinigame : public engine::Component {
    ZT_COMPONENT(ImageMinigame)
public:
    void Bind(engine::Fields& f) override;

    // 1 roulette, 2 puzzle, 3 cards; other numbers keep the picture there is.
    void ChooseImage(int numMinigame);

    int numZorblin = 25;

private:
    engine::Coroutine RenderTiledZorblin();
};
