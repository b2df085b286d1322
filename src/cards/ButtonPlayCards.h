#pragma once
// A button that ends the memorising turn early: the cards turn face down timeShowingCards
// after the tap. It dims itself after one tap. The board's own flow needs no such button.
#include "platform/core/Component.h"

class Cards;

class ButtonPlayCards : public engine::Component {
    ZT_COMPONENT(ButtonPlayCards)
public:
    void Awake() override;
    void OnMouseDown() override;

private:
    Cards* cardsClass = nullptr;
};
