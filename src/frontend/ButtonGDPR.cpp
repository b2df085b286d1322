/*
 * Passes a tap on to the GDPR component of the panel, choosing the call by the object's name. The
 * click sound is the panel's first AudioSource and plays even if no GDPR component was found.
 */
#include "frontend/ButtonGDPR.h"

#include "frontend/GDPR.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

using namespace engine;

void ButtonGDPR::Awake() {
    // The buttons are children of the panel, so the panel is their root.
    panelGdpr = GameObject::Find("PanelGDPR");
    if (!panelGdpr) panelGdpr = transform().root()->gameObject();
    gdprClass = panelGdpr ? panelGdpr->GetComponent<GDPR>() : nullptr;
}

void ButtonGDPR::OnMouseDown() {
    if (panelGdpr) {
        auto sounds = panelGdpr->GetComponents<AudioSource>();
        if (!sounds.empty()) sounds[0]->Play();
    }
    if (!gdprClass) return;
    const std::string& n = gameObject()->name;
    // Yes and No both lead to the answer page; only Close dismisses the panel. Another name does
    // nothing beyond the sound.
    if (n == "ButtonGDPRYes") gdprClass->ShowPanelYesNo("Yes");
    else if (n == "ButtonGDPRNo") gdprClass->ShowPanelYesNo("No");
    else if (n == "ButtonGDPRClose") gdprClass->ClosePanelGDPR();
}
