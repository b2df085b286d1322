/*
 * Runs the prize wheel as a chain of steps inside Update, on speed and flags shared with the
 * panel. When the wheel halts, WinZorblin fixes the slot and creature and sets horaWin. Its expiry
 * starts Shrink, whose last step calls ShowZorblin, and that sets horaClose, whose expiry asks the
 * panel to close. In both timers 0 means idle, so clearing one before acting makes its step run
 * once.
 */
#include "roulette/Roleta.h"

#include <cstdio>

#include "creature/Zorblin.h"
#include "eggstage/BigEgg.h"
#include "eggstage/CameraScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "roulette/ButtonPlayRoleta.h"
#include "roulette/PanelRoleta.h"
#include "roulette/ZorblinRoleta.h"
#include "shared/Placement.h"
#include "state/StoredKeys.h"

using namespace engine;
using game::SetLayer;

void Roleta::Bind(Fields& f) {
    f.Field("fatorAceleracao", fatorAceleracao);
    f.Field("tempoClose", tempoClose);
    f.Field("tempoPisca", tempoPisca);
}

void Roleta::Awake() {
    panelRoleta = GameObject::Find("PanelRoleta");
    if (panelRoleta) panelRoletaClass = panelRoleta->GetComponent<PanelRoleta>();
    nomes = GameObject::Find("Nomes");
    effect = GameObject::Find("Effect");
    bigEggClass = BigEgg::Find();
    sons = gameObject()->GetComponents<AudioSource>();
    sizeX = transform().localScale().x;
}

// The circle is cut into eight 45-degree sectors centred on multiples of 45, so slot 1 straddles 0
// and needs its own test. For theta = 90, 67.5 / 45 = 1.5 is cut to 1, giving slot 3; just under
// 337.5 the quotient is cut to 6, giving slot 8.
int Roleta::SlotAt(float theta) {
    if (theta >= 337.5f || theta < 22.5f) return 1;
    return 1 + static_cast<int>((theta - 22.5f) / 45.0f) + 1;
}

void Roleta::Start() { leds = GameObject::Find("Leds"); }

void Roleta::Update() {
    PanelRoleta* p = panelRoletaClass;
    if (!p) return;
    if (p->girarRoleta) {
        // Braking is gentler than speeding up: with a factor of 0.01 the speed gains 0.01 a frame
        // but loses 0.006, so a speed of 3 takes about 500 frames to die away. With neither flag
        // set it holds.
        if (p->acelerar) p->aceleracao += fatorAceleracao;
        else if (p->parandoRoleta) p->aceleracao -= 0.6f * fatorAceleracao;
        angle -= p->aceleracao;
        transform().SetEulerAngles({0, 0, angle});
        if (p->parandoRoleta && p->aceleracao <= 0) {
            // Both flags fall together, so the win runs once per spin. Stamping horaLedAceso keeps
            // the ring lit for a full tempoPisca before its first blink.
            p->parandoRoleta = p->girarRoleta = false;
            horaLedAceso = Time::time();
            p->piscarLeds = true;
            p->showStarsRoleta = false;
            p->StartStars(false, false);
            WinZorblin();
        }
    }
    // Blinking may end in its dark half, so the other branch lights the ring again.
    if (p->piscarLeds) PiscaLeds();
    else if (leds && !leds->activeSelf()) leds->SetActive(true);

    // Three seconds after the win everything on the wheel shrinks away, once.
    if (horaWin > 0 && Time::time() - horaWin > 3) {
        horaWin = 0;
        makeZoomMenos = true;
        for (GameObject* o : p->zorblinsRoleta)
            if (auto* slot = o->GetComponent<ZorblinRoleta>()) slot->makeZoomMenos = true;
        if (auto* button = p->buttonPlayRoleta ? p->buttonPlayRoleta->GetComponent<ButtonPlayRoleta>() : nullptr)
            button->makeZoomMenos = true;
        SetLayer(GameObject::Find("Ponteiro"), "Default");
        SetLayer(GameObject::Find("FundoButtonPlayRoleta"), "Default");
    }
    if (makeZoomMenos) Shrink();

    if (horaClose > 0 && Time::time() - horaClose >= tempoClose) {
        horaClose = 0;
        p->closePanel = true;
        if (bigEggClass) bigEggClass->ShowStar(false);
    }
}

// The whole ring blinks: "Leds" off and on every tempoPisca seconds.
void Roleta::PiscaLeds() {
    if (!leds) return;
    float now = Time::time();
    if (leds->activeSelf() && now - horaLedAceso > tempoPisca) {
        leds->SetActive(false);
        horaLedApagado = now;
    } else if (!leds->activeSelf() && now - horaLedApagado > tempoPisca) {
        leds->SetActive(true);
        horaLedAceso = now;
    }
}

// The step is fixed, so the starting scale sets the duration: 0.01 needs about 100 frames. A step
// that would reach 0 or less is not applied; the full size comes back on the Default layer
// instead, and the creature is shown.
void Roleta::Shrink() {
    if (panelRoletaClass) panelRoletaClass->apagarLeds = true;
    Vector3 s = transform().localScale();
    s.x -= 0.0001f;
    s.y -= 0.0001f;
    if (s.x > 0) {
        transform().SetLocalScale(s);
        return;
    }
    makeZoomMenos = false;
    SetLayer(gameObject(), "Default");
    transform().SetLocalScale({sizeX, sizeX, s.z});
    ShowZorblin();
}

int Roleta::GetNumZorblin(const std::string& nameZorblinObject) const {
    GameObject* o = GameObject::Find(nameZorblinObject);
    auto* z = o ? o->GetComponent<Zorblin>() : nullptr;
    return z ? z->numZorblin : 0;
}

void Roleta::WinZorblin() {
    PlayAt(sons, 1);
    // Read from the transform because `angle` keeps falling below 0, while SlotAt needs 0 to 360.
    // After a quarter turn `angle` is -90, read here as 270, which is slot 7.
    float theta = transform().eulerAngles().z;
    wonSlot = SlotAt(theta);
    numZorblin = GetNumZorblin("ZorblinGrupoRoleta" + std::to_string(wonSlot));
    horaWin = Time::time();
    Prefs::AddInt(keys::QtdRoletaWin);
}

void Roleta::ShowZorblin() {
    if (!bigEggClass) return;
    char digits[16];
    // Sprite names carry six digits: creature 42 with slice 03 loads "000042_03".
    std::snprintf(digits, sizeof digits, "%06d", numZorblin);
    float c = bigEggClass->cameraClass ? bigEggClass->cameraClass->PosXCenterTela() : 0.0f;
    GameObject* grupo = bigEggClass->zorblinGrupo;
    if (grupo) {
        for (int i = 0; i < grupo->transform().childCount(); ++i) {
            GameObject* part = grupo->transform().GetChild(i)->gameObject();
            auto* r = part->GetComponent<SpriteRenderer>();
            if (!r) continue;
            // The large figure's parts carry a 12-character prefix before their slice index.
            std::string slice = part->name.size() >= 14 ? part->name.substr(12, 2) : "00";
            r->sprite = LoadSprite(std::string("Sprites/Zorblins/Sliced/") + digits + "_" + slice);
            r->sortingLayerName = "ZorblinRoleta";
        }
    }
    for (GameObject* o : {grupo, nomes, effect}) {
        if (!o) continue;
        Vector3 p = o->transform().position();
        o->transform().SetPosition({c, p.y, p.z});
    }
    SetLayer(nomes, "ZorblinRoleta");
    // The stars follow the won creature, not the egg's figure that stands hidden meanwhile.
    GameObject* won = GameObject::Find("ZorblinGrupoRoleta" + std::to_string(wonSlot));
    auto* wonFigure = won ? won->GetComponent<Zorblin>() : nullptr;
    bool rare = wonFigure && wonFigure->ehEspecial;
    bigEggClass->ShowZorblinNameEffect(numZorblin, rare);
    bigEggClass->PlayVoice(numZorblin - 1);
    horaClose = Time::time();
    bigEggClass->UpdateStoredKeys(std::to_string(numZorblin));
}
