/*
 * Runs the consent dialogue by switching scene objects on and off. StartVariables looks them up
 * once, ShowPanel puts the question in place of the menu buttons, ShowPanelYesNo stores the answer
 * and shows the matching text, and ClosePanelGDPR brings the menu back. The helpers Show and MoveX
 * skip null, so an object that was not found is passed over.
 */
#include "frontend/GDPR.h"

#include "platform/core/GameObject.h"
#include "platform/store/Prefs.h"
#include "services/FirebaseController.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void MoveX(GameObject* o, float x) {
    if (!o) return;
    Vector3 p = o->transform().position();
    o->transform().SetPosition({x, p.y, p.z});
}
}  // namespace

void GDPR::Awake() { StartVariables(); }

void GDPR::StartVariables() {
    // Both Awake and ShowPanel come through here, in either order. Without this guard a later run
    // would hide the texts that ShowPanel had just shown.
    if (started) return;
    textGDPR = GameObject::Find("TextGDPR");
    textGDPRYes = GameObject::Find("TextGDPRYes");
    textGDPRNo = GameObject::Find("TextGDPRNo");
    buttonGDPRClose = GameObject::Find("ButtonGDPRClose");
    buttonGDPRYes = GameObject::Find("ButtonGDPRYes");
    buttonGDPRNo = GameObject::Find("ButtonGDPRNo");
    canvasGDPR = GameObject::Find("CanvasGDPR");
    buttonFacebook = GameObject::Find("ButtonFacebook");
    buttonMail = GameObject::Find("ButtonMail");
    buttonPlay = GameObject::Find("ButtonPlay");
    buttonAlmanix = GameObject::Find("ButtonAlmanix");
    buttonTrophies = GameObject::Find("ButtonTrophies");
    buttonPolicy = GameObject::Find("ButtonPolicy");
    for (GameObject* t : {textGDPR, textGDPRYes, textGDPRNo}) MoveX(t, 0);
    for (GameObject* t : {textGDPR, textGDPRYes, textGDPRNo, canvasGDPR}) Show(t, false);
    MoveX(gameObject(), 0);
    started = true;
}

void GDPR::ShowPanel() {
    StartVariables();
    Show(textGDPRYes, false);
    Show(textGDPRNo, false);
    Show(canvasGDPR, true);
    Show(textGDPR, true);
    Show(buttonGDPRClose, false);
    // The policy button is not in this list: it is moved to the middle instead, so it can still be
    // used while the question is open.
    for (GameObject* b : {buttonPlay, buttonAlmanix, buttonTrophies, buttonFacebook, buttonMail}) Show(b, false);
    if (buttonPolicy) buttonPolicy->transform().SetPosition({0, -4.13f, 0});
    gameObject()->SetActive(true);
}

void GDPR::ShowPanelYesNo(const std::string& button) {
    Show(buttonGDPRYes, false);
    Show(buttonGDPRNo, false);
    Show(buttonGDPRClose, true);
    Show(textGDPR, false);
    if (buttonPolicy) {
        buttonPolicy->transform().SetPosition({0, -4.5f, 0});
        buttonPolicy->SetActive(false);
    }
    // The comparison is exact, so "yes" in lower case would count as a refusal.
    bool yes = button == "Yes";
    // The stored value is inverted against the answer: consent is "0" and refusal "1", while
    // StartFirebase below gets true for consent.
    Prefs::SetString(keys::Gdpr, yes ? "0" : "1");
    Show(textGDPRYes, yes);
    Show(textGDPRNo, !yes);
    if (FirebaseController::instance) FirebaseController::instance->StartFirebase(yes);
}

void GDPR::ClosePanelGDPR() {
    gameObject()->SetActive(false);
    Show(canvasGDPR, false);
    // Includes the policy button, which ShowPanelYesNo had switched off.
    for (GameObject* b : {buttonPlay, buttonAlmanix, buttonTrophies, buttonPolicy, buttonFacebook, buttonMail}) Show(b, true);
}
