/*
 * Drives the roulette panel from its entry to its exit. FixedUpdate runs while BigEgg's
 * startRoleta is set and closePanel picks the direction: SlideIn lowers the panel, moves the egg
 * away, starts the slots one by one and enables the play button; SlideOut lifts everything away,
 * resets the panel for the next visit and switches it off. Progress is kept in times, where 0
 * means not started, and in flags that ResetRoletaToDefault must put back, or the next visit would
 * skip steps.
 */
#include "roulette/PanelRoleta.h"

#include <algorithm>

#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "roulette/ButtonPlayRoleta.h"
#include "roulette/MiniGame.h"
#include "roulette/Roleta.h"
#include "roulette/ZorblinRoleta.h"
#include "shared/Placement.h"
#include "state/StoredKeys.h"

using namespace engine;
using game::SetLayer;

namespace {
// Reaches the direct children only; deeper objects keep their layer.
void SetLayerWithChildren(GameObject* o, const char* layer) {
    if (!o) return;
    SetLayer(o, layer);
    for (int i = 0; i < o->transform().childCount(); ++i) SetLayer(o->transform().GetChild(i)->gameObject(), layer);
}
void MoveY(GameObject* o, float y) {
    if (!o) return;
    Vector3 p = o->transform().position();
    o->transform().SetPosition({p.x, y, p.z});
}
float Y(GameObject* o) { return o ? o->transform().position().y : 0.0f; }
}  // namespace

void PanelRoleta::Bind(Fields& f) {
    f.Field("tempoChooseZorblin", tempoChooseZorblin);
    f.Field("tempoLed", tempoLed);
    f.Field("tempoStar1", tempoStar1);
    f.Field("tempoStar2", tempoStar2);
    f.Field("tempoStar3", tempoStar3);
}

void PanelRoleta::Awake() {
    bigEgg = GameObject::Find("BigEgg");
    bigEggClass = bigEgg ? bigEgg->GetComponent<BigEgg>() : nullptr;
    miniGame = bigEggClass ? bigEggClass->miniGame : GameObject::Find("MiniGame");
    tempoStars = tempoStar1;
}

// The panel's own children are searched once the whole panel is awake: an object first
// activated after the scene's creation wakes before its children do.
void PanelRoleta::Start() {
    zorblinsRoleta = GameObject::FindGameObjectsWithTag("ZorblinGrupoRoleta");
    buttonPlayRoleta = GameObject::Find("ButtonPlayRoleta");
    if (buttonPlayRoleta) som = buttonPlayRoleta->GetComponent<AudioSource>();
    zorblinPrincipal = GameObject::Find("ZorblinGrupo");
    nomes = GameObject::Find("Nomes");
    effect = GameObject::Find("Effect");
    particlesStar1Object = GameObject::Find("ParticlesStars1");
    particlesStar2Object = GameObject::Find("ParticlesStars2");
    if (particlesStar1Object) particlesStar1 = particlesStar1Object->GetComponent<ParticleSystem>();
    if (particlesStar2Object) particlesStar2 = particlesStar2Object->GetComponent<ParticleSystem>();
    if (particlesStar1Object) particlesStar1Object->SetActive(false);
    if (particlesStar2Object) particlesStar2Object->SetActive(false);
}

void PanelRoleta::FixedUpdate() {
    // This also covers bigEgg, which both slides use unchecked: bigEggClass is set only when
    // bigEgg was found.
    if (!bigEggClass || !bigEggClass->startRoleta) return;
    float now = Time::time();
    if (closePanel) SlideOut(now);
    else SlideIn(now);
}

void PanelRoleta::SlideIn(float now) {
    float y = transform().position().y;
    if (y > 0) {
        Vector3 p = transform().position();
        // The clamp makes the panel land on exactly 0, which the y == 0 test below depends on.
        transform().SetPosition({bigEgg->transform().position().x, std::max(y - 0.1f, 0.0f), p.z});
    }
    y = transform().position().y;
    // Moves the egg out of the way once: from 1 it goes to -9, and the test for 0 or more then
    // fails. SlideOut brings back only an egg below -5, so the pair works for an egg standing from
    // 0 up to, but not including, 5.
    if (y <= 3.5f && Y(bigEgg) >= 0) MoveY(bigEgg, Y(bigEgg) - 10);

    if (y == 0 && !choosedZorblins && (horaChooseZorblin == 0 || now - horaChooseZorblin > tempoChooseZorblin)) {
        // Runs once per visit, on the first step with the panel in place; ChooseZorblins then sets
        // horaChooseZorblin, which closes this branch until the reset.
        if (horaChooseZorblin == 0) {
            if (bigEggClass->zorblinGrupoClass) bigEggClass->zorblinGrupoClass->sizeX = 0;
            bigEggClass->UpdateTimePlaying();
            // Start of the stretch that UpdateTimePlaying adds when the panel has left.
            hourStartScreen = now;
            if (miniGame && miniGame->activeSelf()) {
                if (auto* mini = miniGame->GetComponent<MiniGame>()) mini->ResetPosition();
                miniGame->SetActive(false);
            }
            if (!showStarsRoleta) {
                showStarsRoleta = true;
                StartStars(true, false);
            }
            if (horaIniStars == 0) horaIniStars = now;
        }
        ChooseZorblins();
    }
    // The button waits one second after the last slot was started; clearing horaReady makes this
    // happen once.
    if (horaReady > 0 && now - horaReady > 1) {
        if (auto* button = buttonPlayRoleta ? buttonPlayRoleta->GetComponent<ButtonPlayRoleta>() : nullptr)
            button->SetButtonEnabled(true);
        horaReady = 0;
        if (som && som->clip) som->Play();
    }
    // The star timer; no star object is made from it (the particles are the stars).
    if (showStarsRoleta && horaIniStars > 0 && now - horaIniStars > tempoStars) horaIniStars = now;
}

void PanelRoleta::SlideOut(float now) {
    Vector3 p = transform().position();
    // The cap ends the climb at 11, the height at which the closing steps below run.
    transform().SetPosition({bigEgg->transform().position().x, std::min(p.y + 0.1f, 11.0f), p.z});
    for (GameObject* o : {zorblinPrincipal, nomes, effect})
        if (o) MoveY(o, std::min(Y(o) + 0.1f, 11.0f));
    float y = transform().position().y;
    // Undoes the shift of 10 made in SlideIn, at the same panel height.
    if (y >= 3.5f && Y(bigEgg) < -5) MoveY(bigEgg, Y(bigEgg) + 10);
    if (y < 11) return;
    // Cleared first, so the next visit begins with SlideIn.
    closePanel = false;
    bigEggClass->SetStartRoleta(false);
    ResetRoletaToDefault();
    ClearLostStars();
    UpdateTimePlaying();
    // The egg's own stretch starts again here, after the roulette's time has been added.
    bigEggClass->hourStartScreen = now;
    bigEggClass->EnablePanelRoleta(false);  // last: this object stops here
}

// Adds the stretch in minutes to the stored total: 90 s adds 1.5. hourStartScreen is not moved on,
// so a second call without a new start would count the same stretch again.
void PanelRoleta::UpdateTimePlaying() {
    hourFinishScreen = Time::time();
    Prefs::SetFloat(keys::TotalTimeRoleta, Prefs::GetFloat(keys::TotalTimeRoleta) + (hourFinishScreen - hourStartScreen) / 60.0f);
}

// Starts the next slot's grow-in and records the time, which spaces the calls by
// tempoChooseZorblin. With eight slots, indices 0 to 7, the eighth call sets choosedZorblins and
// starts the wait for the button.
void PanelRoleta::ChooseZorblins() {
    lastNumZorblin += 1;
    horaChooseZorblin = Time::time();
    if (lastNumZorblin < static_cast<int>(zorblinsRoleta.size()))
        if (auto* slot = zorblinsRoleta[static_cast<std::size_t>(lastNumZorblin)]->GetComponent<ZorblinRoleta>())
            slot->makeZoomMais = true;
    // The size is cast before 1 is subtracted, so an empty list gives -1 and the choosing ends on
    // the first call instead of wrapping to a huge number.
    if (lastNumZorblin >= static_cast<int>(zorblinsRoleta.size()) - 1) {
        choosedZorblins = true;
        horaReady = Time::time();
    }
}

void PanelRoleta::StartStars(bool first, bool second) {
    // Both objects are activated before playing because Start leaves them inactive; asking for
    // neither system switches them off again.
    for (GameObject* o : {particlesStar1Object, particlesStar2Object})
        if (o) o->SetActive(true);
    if (particlesStar1) first ? particlesStar1->Play() : particlesStar1->Stop();
    if (particlesStar2) second ? particlesStar2->Play() : particlesStar2->Stop();
    if (!first && !second)
        for (GameObject* o : {particlesStar1Object, particlesStar2Object})
            if (o) o->SetActive(false);
}

void PanelRoleta::ClearLostStars() {
    for (GameObject* s : GameObject::FindGameObjectsWithTag("StarRoleta")) Destroy(s);
}

// Empties each slot, its own picture as well as its parts, so the previous visit's creatures are
// not on show when the panel returns.
void PanelRoleta::ClearZorblinsRoleta() {
    for (GameObject* o : zorblinsRoleta) {
        if (auto* z = o->GetComponent<Zorblin>()) z->numZorblin = 0;
        if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = nullptr;
        for (int i = 0; i < o->transform().childCount(); ++i)
            if (auto* r = o->transform().GetChild(i)->gameObject()->GetComponent<SpriteRenderer>()) r->sprite = nullptr;
        if (auto* slot = o->GetComponent<ZorblinRoleta>()) slot->sizeX = 0;
    }
}

// Needs bigEggClass. It puts back the heights that SlideOut changed as well as the layers, flags
// and times, and so runs after the climb and before the panel is switched off.
void PanelRoleta::ResetRoletaToDefault() {
    if (zorblinPrincipal) MoveY(zorblinPrincipal, bigEggClass->posYZorblin);
    GameObject* roleta = GameObject::Find("Roleta");
    if (roleta) {
        SetLayer(roleta, "RoletaFull");
        roleta->transform().SetEulerAngles({0, 0, 0});
    }
    SetLayerWithChildren(zorblinPrincipal, "Default");
    SetLayer(nomes, "Default");
    SetLayer(effect, "Default");
    MoveY(nomes, bigEggClass->posYNomeZorblin);
    MoveY(effect, 0.26f);
    SetLayer(buttonPlayRoleta, "ButtonRoleta");
    SetLayer(GameObject::Find("Ponteiro"), "ButtonRoleta");
    for (GameObject* o : zorblinsRoleta)
        for (int i = 0; i < o->transform().childCount(); ++i) SetLayer(o->transform().GetChild(i)->gameObject(), "ZorblinRoleta");
    SetLayer(GameObject::Find("FundoButtonPlayRoleta"), "ZorblinRoleta");
    piscarLeds = choosedZorblins = apagarLeds = false;
    tempoStars = tempoStar1;
    // ChooseZorblins adds 1 before it uses the index, so -1 makes slot 0 the first.
    lastNumZorblin = -1;
    levelStars = 1;
    // Zero makes the next SlideIn run its once-per-visit steps again.
    horaChooseZorblin = 0;
    showStarsRoleta = false;
    horaIniStars = 0;
    ClearZorblinsRoleta();
    bigEggClass->DisableCollider(false);
}
