/*
 * Runs the figure's grow-in in phases told apart by makeZoomMais and sizeX: idle, then one frame
 * that records the full scale and drops to zero, then growth.
 */
#include "puzzle/ZorblinPuzzle.h"

#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "puzzle/ButtonPlayPuzzle.h"

using namespace engine;

void ZorblinPuzzle::Bind(Fields& f) {
    f.Field("makeZoomMais", makeZoomMais);
    f.Field("velZoom", velZoom);
}

void ZorblinPuzzle::Update() {
    if (!makeZoomMais) return;
    Vector3 s = transform().localScale();
    if (sizeX == 0) {
        sizeX = s.x;
        transform().SetLocalScale({0, 0, s.z});
        return;
    }
    s.x += velZoom;
    s.y += velZoom;
    if (s.x < sizeX) {
        transform().SetLocalScale(s);
        return;
    }
    // At 0.02 a frame, a full scale of 0.51 would step from 0.50 to 0.52; it lands on 0.51
    // instead.
    transform().SetLocalScale({sizeX, sizeX, s.z});
    makeZoomMais = false;
    if (GameObject* button = GameObject::Find("ButtonPlayPuzzle"))
        if (auto* b = button->GetComponent<ButtonPlayPuzzle>()) b->SetEnabled(true);
}
