#pragma once
// Opens the product's store page to rate it.
#include "platform/core/Component.h"

class ButtonVote : public engine::Component {
    ZT_COMPONENT(ButtonVote)
public:
    void OnMouseDown() override;
};
