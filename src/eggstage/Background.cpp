/*
 * Chooses the backdrop's sprite and shifts it by velocidadeTela each frame. Both choosers call
 * InitializeVariables first, so they also work when another component reaches them before Awake
 * has run. The drift's direction is read from GameManager every frame, and the picture stands
 * still while BigEgg's panel is visible.
 */
#include "eggstage/Background.h"

#include "eggstage/BigEgg.h"
#include "eggstage/CameraScript.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {
// A stage picture is shown large, starting towards the right so that it has room to drift;
// the panel's picture just covers the screen, centred.
constexpr float kStageScale = 1.819092f;
constexpr float kStageX = 4.84f;
constexpr float kPanelScale = 1.119653f;
}  // namespace

void Background::Bind(Fields& f) {
    f.Field("backgroundDay", backgroundDay);
    f.Field("backgroundNight", backgroundNight);
    f.Field("velocidadeTela", velocidadeTela);
}

void Background::Awake() { InitializeVariables(); }

void Background::InitializeVariables() {
    // spRenderer doubles as the "already looked up" mark, so the Awake call and the choosers'
    // calls repeat no search once it is set.
    if (spRenderer) return;
    spRenderer = GetComponent<SpriteRenderer>();
    cameraClass = CameraScript::Main();
    bigEgg = GameObject::Find("BigEgg");  // absent outside the egg stage
    bigEggClass = bigEgg ? bigEgg->GetComponent<BigEgg>() : nullptr;
}

void Background::ChooseBackground(const std::string& name) {
    InitializeVariables();
    std::string chosen = name;
    if (chosen.empty()) {
        numBackground = Random::Range(1, 17);
        if (!Prefs::HasKey(keys::NumeroFase)) numBackground = 1;  // the very first stage
        transform().SetLocalScale({kStageScale, kStageScale, kStageScale});
        chosen = std::to_string(numBackground);
        // Pads to six digits to match the sprite names: 7 becomes "000007".
        if (chosen.size() < 6) chosen.insert(0, 6 - chosen.size(), '0');
    }
    // A named picture leaves numBackground and the scale as they were, and BigEgg::PlayMusic picks
    // its track by numBackground.
    nameBackground = chosen;
    if (spRenderer) spRenderer->sprite = LoadSprite("Sprites/Backgrounds/" + chosen);
    Vector3 p = transform().position();
    transform().SetPosition({kStageX, p.y, 0});
}

void Background::ChooseBackgroundDefault() {
    InitializeVariables();
    int hour = Application::Now().hour;
    // Hours 20 to 5 count as night, 6 to 19 as day.
    bool night = hour < 6 || hour >= 20;
    if (spRenderer) spRenderer->sprite = night ? backgroundNight : backgroundDay;
    Vector3 s = transform().localScale();
    transform().SetLocalScale({kPanelScale, kPanelScale, s.z});
    float centre = 0;
    if (cameraClass) {
        cameraClass->StopCamera();
        centre = cameraClass->PosXCenterTela();
    }
    Vector3 p = transform().position();
    transform().SetPosition({centre, p.y, p.z});
}

void Background::Update() {
    if (bigEggClass && bigEggClass->PanelVisible()) return;
    if (GameManager* gm = GameManager::instance) {
        float sentido = gm->sentidoBackground;
        // Only the sign changes, so the speed survives a turn: sentido 1 makes -0.001 into 0.001,
        // and 0 leaves it alone.
        if ((sentido == 1 && velocidadeTela < 0) || (sentido == -1 && velocidadeTela > 0)) velocidadeTela = -velocidadeTela;
    }
    Vector3 p = transform().position();
    transform().SetPosition({p.x + velocidadeTela, p.y, p.z});
}
