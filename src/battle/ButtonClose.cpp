/*
 * A tap asks the video panel to close, unless the button is dimmed or the battle is already fading
 * out.
 */
#include "battle/ButtonClose.h"

#include "battle/Battle.h"
#include "battle/PanelVideo.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void ButtonClose::Awake() {
    if (GameObject* p = GameObject::Find("PanelVideos")) panelVideosClass = p->GetComponent<PanelVideo>();
}

void ButtonClose::OnMouseDown() {
    auto* r = GetComponent<SpriteRenderer>();
    // A missing renderer does not block the tap.
    if (r && r->color.a != 1) return;
    if (Battle* battle = Battle::Find(); battle && battle->Finalize()) return;
    if (panelVideosClass) panelVideosClass->SetClosePanel(true);
}
