/*
 * A tap passes a close request to the panel found at Awake; without a panel it does nothing.
 */
#include "battle/ButtonClose.h"

#include "battle/PanelVideo.h"
#include "platform/core/Engine.h"

using namespace engine;

void ButtonClose::Awake() {
    if (GameObject* p = GameObject::Find("PanelVideos")) panelVideosClass = p->GetComponent<PanelVideo>();
}

void ButtonClose::OnMouseDown() {
    if (panelVideosClass) panelVideosClass->SetClosePanel(true);
}
