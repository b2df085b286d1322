#pragma once
// The grow-in of the puzzle's figure at the start of each game, frame by frame: from nothing
// to its full scale by velZoom a frame; at full size the play button is enabled.
#include "platform/core/Component.h"

class ZorblinPuzzle : public engine::Component {
    ZT_COMPONENT(ZorblinPuzzle)
public:
    void Update() override;
    void Bind(engine::Fields& f) override;

    bool MakeZoomMais() const { return makeZoomMais; }
    void MakeZoomMais(bool value) { makeZoomMais = value; }
    float SizeX() const { return sizeX; }
    void SizeX(float value) { sizeX = value; }

    bool makeZoomMais = false;
    float sizeX = 0;     // the full scale; 0 = not yet taken
    float velZoom = 0.02f;
};
