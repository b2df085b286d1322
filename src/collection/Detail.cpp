/*
 * Runs the open view on a set of flags: taps set them, and FixedUpdate acts on one per step,
 * growing before rocking before shrinking. Open keeps the slot's scale and tilt, moves the other
 * slots off and greys the buttons; the last step of Shrink gives these back together. maximized
 * stays true from the opening tap to that last step, so it tells an opening tap from a later one,
 * while maximizing holds back the voice until the figure has its full size.
 */
#include "collection/Detail.h"

#include "collection/Almanix.h"
#include "collection/BookTints.h"
#include "collection/Led.h"
#include "collection/Nomes.h"
#include "creature/StageNumbers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

#include <iterator>

using namespace engine;

namespace {

// A missing object or renderer counts as not white, so an absent arrow is not marked for whitening
// later.
bool IsWhite(GameObject* o) {
    auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr;
    return r && BookTints::IsWhite(r->color);
}

void Tint(GameObject* o, const Color& c) {
    if (auto* r = o ? o->GetComponent<SpriteRenderer>() : nullptr) r->color = c;
}

}  // namespace

void Detail::Bind(Fields& f) {
    f.Field("velocidadeZoom", velocidadeZoom);
    f.Field("tempoVoice", tempoVoice);
    f.Field("velocidadeShake", velocidadeShake);
    f.Field("centre", centre);
}

void Detail::Awake() {
    buttonLeft = GameObject::Find("ButtonLeft");
    buttonRight = GameObject::Find("ButtonRight");
    buttonBack = GameObject::Find("ButtonBack");
    buttonHome = GameObject::Find("ButtonHome");
    led = GameObject::Find("Led");
    ledClass = led ? led->GetComponent<Led>() : nullptr;
    nomeZorblin = GameObject::Find("Nomes");
    for (std::size_t i = 0; i < std::size(contNumbers); ++i) {
        GameObject* digit = GameObject::Find("ContNumber" + std::to_string(i + 1));
        contNumbers[i] = digit ? digit->GetComponent<StageNumbers>() : nullptr;
        if (contNumbers[i]) contNumbers[i]->numeroEscolhido = -1;
    }
    GameObject* book = GameObject::Find("Almanix");
    almanixClass = book ? book->GetComponent<Almanix>() : nullptr;
}

void Detail::OnMouseDown() {
    // Only a creature in its colours opens; silhouettes are black.
    Transform& t = transform();
    if (t.childCount() == 0 || !IsWhite(t.GetChild(0)->gameObject())) return;
    if (!maximized) Open();
    else if (!alreadySpeaked) Speak();
    else if (!minimize) Close();  // a tap while it shrinks changes nothing
}

void Detail::Open() {
    maximized = maximizing = true;
    Transform& t = transform();
    const Vector3 s = t.localScale(), p = t.position();
    sizeXOriginal = s.x;
    sizeYOriginal = s.y;
    sizeZOriginal = s.z;
    posXOriginal = p.x;
    posYOriginal = p.y;
    rotationOriginal = t.eulerAngles().z;
    // Read before SetButtons greys both arrows: one already grey at an end page must stay grey
    // after the view closes.
    btLeftEnabled = IsWhite(buttonLeft);
    btRightEnabled = IsWhite(buttonRight);
    // The limit follows the slot's own scale: 0.2 grows to 0.7.
    scaleMax = 3.5f * s.x;
    MoveOtherSlotsAway();

    if (nomeZorblin) {
        if (auto* plate = nomeZorblin->GetComponent<Nomes>()) plate->ChooseName("Zorblin" + std::to_string(numZorblin));
        if (auto* r = nomeZorblin->GetComponent<SpriteRenderer>()) r->sortingLayerName = "PanelBlack";
    }
    // A count too long for the places reads as the largest they hold, never cut to its last digits.
    StageNumbers::ShowWhole(contNumbers, Prefs::GetInt(keys::QtdZorblin(numZorblin)));

    t.SetPosition(centre);
    maximize = true;
    SetButtons(false);
    if (ledClass) ledClass->Piscar(true);
    Prefs::AddInt(keys::OpenedAlmanix);
}

void Detail::Speak() {
    if (maximizing) return;
    const float now = Time::time();
    // The pause counts from this slot's last voice, even one from an earlier view: with tempoVoice
    // 2, a tap is ignored until more than 2.5 seconds have passed.
    if (now - horaVoice <= tempoVoice + 0.5f) return;
    shake = true;
    horaVoice = now;
    if (almanixClass) almanixClass->PlayVoice(numZorblin - 1);
    alreadySpeaked = true;
    Prefs::AddInt(keys::QtdOpenItemCollection);
}

// Only marks the shrink: a figure still rocking finishes that first, since FixedUpdate puts shake
// ahead of minimize. The interstitial rule runs at once, not after the shrink.
void Detail::Close() {
    minimize = true;
    InterstitialRule();
}

void Detail::InterstitialRule() {
    // The fourth creature opened since the last one (more than two before it), or more than
    // five minutes in the book since the last look at its clock.
    bool show = false;
    if (Prefs::GetInt(keys::OpenedAlmanix) - 1 > 2) {
        Prefs::SetInt(keys::OpenedAlmanix, 0);
        show = true;
    } else if (GameManager* gm = GameManager::instance) {
        show = gm->TempoAlmanix() > gm->tempoExibirAdmob;
    }
    if (!show) return;
    AdsController::ShowInterstitial();
    AdsController::RequestInterstitial();
    // The clock restarts whichever rule applied, but the count of openings returns to 0 only in
    // its own branch.
    if (GameManager::instance) GameManager::instance->tempoAlmanix = 0;
}

void Detail::FixedUpdate() {
    if (maximize) Grow();
    else if (shake) Rock();
    else if (minimize) Shrink();
}

void Detail::Grow() {
    Transform& t = transform();
    Vector3 s = t.localScale();
    // Tested before growing, so the scale may pass the limit by up to one step, and a further call
    // only clears the flags. At 0.01 a step, 0.2 takes about 50 steps to reach 0.7.
    if (s.x < scaleMax) {
        t.SetLocalScale({s.x + velocidadeZoom, s.y + velocidadeZoom, s.z + velocidadeZoom});
    } else {
        maximize = false;
        maximizing = false;
    }
}

void Detail::Rock() {
    // Up to just past +3 degrees, down to just past -2: the rocking leans to one side.
    if (movendoEsquerda) {
        angle += velocidadeShake;
        if (angle > 3) movendoEsquerda = false;
    } else {
        angle -= velocidadeShake;
        if (angle < -2) movendoEsquerda = true;
    }
    transform().SetEulerAngles({0, 0, angle});
    // With tempoVoice 2 the rocking lasts just over 3 seconds from the tap; the figure then keeps
    // its last angle until Shrink restores the slot's tilt.
    if (Time::time() - horaVoice > tempoVoice + 1) shake = false;
}

void Detail::Shrink() {
    Transform& t = transform();
    Vector3 s = t.localScale();
    if (s.x > 0) {
        // Twice the growing speed: 0.7 loses 0.02 a step and is gone in about 35.
        s.x -= 2 * velocidadeZoom;
        s.y -= 2 * velocidadeZoom;
        t.SetLocalScale(s);
        // Everything below waits for the step in which x reaches 0 or less, then runs in that one
        // step.
        if (s.x > 0) return;
    }
    t.SetLocalScale({0, 0, s.z});
    minimize = false;
    if (ledClass) ledClass->Piscar(false);
    for (StageNumbers* digit : contNumbers)
        if (digit) digit->numeroEscolhido = -1;
    Tint(buttonBack, BookTints::kWhite);
    Tint(buttonHome, BookTints::kWhite);
    if (auto* r = nomeZorblin ? nomeZorblin->GetComponent<SpriteRenderer>() : nullptr) r->sortingLayerName = "Default";
    PutOtherSlotsBack();
    t.SetPosition({posXOriginal, posYOriginal, t.position().z});
    t.SetLocalScale({sizeXOriginal, sizeYOriginal, sizeZOriginal});
    t.SetEulerAngles({0, 0, rotationOriginal});
    angle = 0;
    movendoEsquerda = true;
    maximized = false;
    alreadySpeaked = false;
    if (btLeftEnabled) Tint(buttonLeft, BookTints::kWhite);
    if (btRightEnabled) Tint(buttonRight, BookTints::kWhite);
}

void Detail::MoveOtherSlotsAway() {
    otherSlots.clear();
    // An edition with fewer than sixteen creatures stops at its last one; without a book all
    // sixteen slots are tried.
    const int last = almanixClass ? almanixClass->QtdCharacters() : Almanix::kSlots;
    for (int k = 1; k <= Almanix::kSlots && k <= last; ++k) {
        GameObject* slot = GameObject::Find(Almanix::SlotName(k));
        if (!slot || slot == gameObject()) continue;
        Vector3 p = slot->transform().position();
        otherSlots.emplace_back(slot, p);
        slot->transform().SetPosition({p.x + 200, p.y + 200, p.z});
    }
}

void Detail::PutOtherSlotsBack() {
    // The kept pointers are used directly, so the slots must outlive the open view.
    for (const auto& [slot, place] : otherSlots) slot->transform().SetPosition(place);
    otherSlots.clear();
}

void Detail::SetButtons(bool enabled) {
    const Color& c = enabled ? BookTints::kWhite : BookTints::kGrey;
    Tint(buttonLeft, c);
    Tint(buttonRight, c);
    Tint(buttonBack, c);
    Tint(buttonHome, c);
}
