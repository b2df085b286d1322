/*
 * Polls the page's sixteen slots each frame for a view that may be closed, and shows or hides the
 * cross accordingly; a tap searches again and closes that view.
 */
#include "collection/ButtonCloseDetail.h"

#include <string>

#include "collection/Detail.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {
constexpr float kHiddenX = -30;
constexpr int kSlots = 16;
}  // namespace

Detail* ButtonCloseDetail::OpenDetail() {
    for (int k = 1; k <= kSlots; ++k) {
        GameObject* slot = GameObject::Find("ZorblinGrupo" + std::to_string(k));
        Detail* d = slot ? slot->GetComponent<Detail>() : nullptr;
        if (d && d->Closable()) return d;
    }
    return nullptr;
}

void ButtonCloseDetail::Start() {
    // Saved before the move off screen, since Update takes x from it to bring the cross back.
    shownPosition = transform().position();
    transform().SetPosition({kHiddenX, shownPosition.y, shownPosition.z});
}

void ButtonCloseDetail::Update() {
    const bool shown = OpenDetail() != nullptr;
    transform().SetPosition({shown ? shownPosition.x : kHiddenX, shownPosition.y, shownPosition.z});
}

void ButtonCloseDetail::OnMouseDown() {
    if (Detail* d = OpenDetail()) d->Close();
}
