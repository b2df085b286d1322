/*
 * Takes the wheel from rest to slowing down by setting flags on PanelRoleta, which both clicks and
 * frames go through. A click only records a time; Update compares the recorded times with the
 * clock and makes the later changes: spin-up to steady, steady to stop armed, stop clicked to
 * slowing. In each of these times 0 means not pending, and it is cleared when its step fires, so a
 * step runs once per click.
 */
#include "roulette/ButtonPlayRoleta.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "roulette/PanelRoleta.h"

using namespace engine;

namespace {
constexpr float kDimmed = 70.0f / 255.0f;
}  // namespace

void ButtonPlayRoleta::Bind(Fields& f) {
    f.Field("buttonStop", buttonStop);
    f.Field("buttonPlay", buttonPlay);
    f.Field("tempoAtivarStop", tempoAtivarStop);
}

void ButtonPlayRoleta::Awake() {
    panelRoleta = GameObject::Find("PanelRoleta");
    if (panelRoleta) panelRoletaClass = panelRoleta->GetComponent<PanelRoleta>();
    somButton = gameObject()->GetComponents<AudioSource>();
    spRenderer = GetComponent<SpriteRenderer>();
    sizeX = transform().localScale().x;
    SetButtonEnabled(false);
}

void ButtonPlayRoleta::Start() {
    if (GameObject* ponteiro = GameObject::Find("Ponteiro")) som = ponteiro->GetComponents<AudioSource>();
}

// The alpha is the only record of the enabled state, so any other code that fades this sprite also
// disables the button.
bool ButtonPlayRoleta::Enabled() const { return spRenderer && spRenderer->color.a == 1.0f; }

void ButtonPlayRoleta::SetButtonEnabled(bool enabled) {
    if (spRenderer) spRenderer->color = Color{1, 1, 1, enabled ? 1.0f : kDimmed};
}

void ButtonPlayRoleta::SetDefaultImageButton() {
    if (spRenderer) spRenderer->sprite = buttonPlay;
}

void ButtonPlayRoleta::OnMouseDown() {
    PanelRoleta* p = panelRoletaClass;
    if (!p || !Enabled()) return;
    float now = Time::time();
    // First press: the button stays dimmed from here until Update arms it as the stop button.
    if (!p->girarRoleta) {
        PlayAt(somButton, 1);
        p->girarRoleta = true;
        p->acelerar = true;
        SetButtonEnabled(false);
        p->horaIniSom = now;
        PlayAt(som, 0);
        p->horaIniStars = now;
        p->tempoStars = p->tempoStar2;
        p->levelStars = 2;
        p->StartStars(true, true);
        return;
    }
    PlayAt(somButton, 1);
    // One stop per spin: a press while a stop is pending or the wheel is already slowing changes
    // nothing.
    if (p->parandoRoleta || horaClickStop != 0) return;
    horaClickStop = now;
    tempoIniStop = Random::Range(2.0f, 5.5f);
    SetButtonEnabled(false);
}

void ButtonPlayRoleta::Update() {
    PanelRoleta* p = panelRoletaClass;
    if (!p) return;
    float now = Time::time();
    if (p->girarRoleta && p->horaIniSom > 0) {
        // Without its spin-up sound the wheel would never reach its steady speed: a missing
        // sound ends the spin-up at once.
        float length = som.empty() ? 0.0f : som[0]->ClipLength();
        // The switch comes 0.06 s before the sound ends, and the steady sound starts before the
        // first is stopped, which avoids a silent gap. With a 3 s sound the wheel is steady after
        // about 2.94 s, and with tempoAtivarStop at 5 the stop is armed about 5 s after that.
        if (now - p->horaIniSom > length - 0.06f) {
            p->acelerar = false;
            p->horaIniSom = 0;
            PlayAt(som, 1);
            StopAt(som, 0);
            horaIniStop = now;
        }
    }
    if (horaIniStop > 0 && now - horaIniStop > tempoAtivarStop) {
        horaIniStop = 0;
        if (spRenderer) spRenderer->sprite = buttonStop;
        SetButtonEnabled(true);
        p->tempoStars = p->tempoStar3;
        PlayAt(somButton, 0);
    }
    // A stop clicked at 10 s with a draw of 3 s sets parandoRoleta at about 13 s.
    if (horaClickStop > 0 && now - horaClickStop >= tempoIniStop) {
        horaClickStop = 0;
        p->parandoRoleta = true;
        PlayAt(som, 2);
        StopAt(som, 1);
    }
    if (makeZoomMenos) Shrink();
}

void ButtonPlayRoleta::Shrink() {
    Vector3 s = transform().localScale();
    s.x -= 0.0001f;
    s.y -= 0.0001f;
    if (s.x > 0) {
        transform().SetLocalScale(s);
        return;
    }
    makeZoomMenos = false;
    if (spRenderer) spRenderer->sortingLayerName = "Default";
    transform().SetLocalScale({sizeX, sizeX, s.z});
}
