/*
 * Awake stamps the play dates, looks up the menu's objects, picks the picture and resumes the
 * music; Start then settles the consent question and decides whether an interstitial is requested.
 * FixedUpdate waits for that ad, turns the rays and pulses the title. startInterstitial ties the
 * two together: Start clears it to rule the ad out, FixedUpdate clears it once the ad has been
 * asked to show.
 */
#include "frontend/Splash.h"

#include "frontend/GDPR.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "services/AdsController.h"
#include "services/FirebaseController.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

void Splash::Bind(Fields& f) {
    f.Field("velEffect", velEffect);
    f.Field("velocidadeTituloBotao", velocidadeTituloBotao);
    f.Field("scaleMaxTituloBotao", scaleMaxTituloBotao);
    f.Field("scaleMinTituloBotao", scaleMinTituloBotao);
    f.Field("backgroundDay", backgroundDay);
    f.Field("backgroundNight", backgroundNight);
}

void Splash::Awake() {
    std::string today = Application::FormatDate(Application::Now());
    // The first date is written once and then kept, while the last date is overwritten on every
    // visit.
    if (!Prefs::HasKey(keys::DateFirst)) Prefs::SetString(keys::DateFirst, today);
    Prefs::SetString(keys::DateLast, today);

    effect = GameObject::Find("Effect");
    titulo = GameObject::Find("Titulo");
    buttonPlay = GameObject::Find("ButtonPlay");
    buttonTrophies = GameObject::Find("ButtonTrophies");
    buttonJigsawPuzzle = GameObject::Find("ButtonJigsawPuzzle");
    buttonCards = GameObject::Find("ButtonCards");
    ChooseBackground();

    som = GetComponent<AudioSource>();
    if (som) {
        // The music goes on where it stopped when the player left for the rewards or the book.
        const float from = Prefs::GetFloat(keys::TimeMusic);
        // A position the music does not have (a damaged key) starts it from the beginning.
        const bool usable = from >= 0 && from < som->ClipLength();
        som->SetTime(usable ? from : 0);
        som->Play();
        // A stored position serves one visit. The HasKey half catches damaged values that are not
        // above 0, such as a negative number; 95 in a clip of 90 seconds is dropped too, and the
        // music starts at 0.
        if (from > 0 || (!usable && Prefs::HasKey(keys::TimeMusic))) Prefs::DeleteKey(keys::TimeMusic);
    }
    Application::SetSleepTimeout(Application::NeverSleep);
}

void Splash::ChooseBackground() {
    int hour = Application::Now().hour;
    // Night runs from 20:00 to 5:59. The rays are then drawn at alpha 100/255, about 0.39, instead
    // of 1.
    bool night = hour < 6 || hour >= 20;
    if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = night ? backgroundNight : backgroundDay;
    if (effect)
        if (auto* r = effect->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, (night ? 100 : 255) / 255.0f};
}

void Splash::Start() {
    GameManager* gm = GameManager::instance;
    if (gm && !gm->hasTrophy && buttonTrophies) buttonTrophies->SetActive(false);

    gdpr = GameObject::Find("PanelGDPR");
    gdprClass = gdpr ? gdpr->GetComponent<GDPR>() : nullptr;
    // Has to come before panelUp is read, because it may hide the panel or ask for it to be shown.
    CheckGDPR();
    bool panelUp = gdpr && gdpr->activeSelf();
    // Under the family-app rules no full-screen ad greets a player who has not played yet.
    const bool families = gm && gm->familiesPolicy;
    // families is true only when gm exists, so the call on gm is not reached with a null pointer.
    if (!panelUp && !(families && !gm->StageFinishedThisRun())) {
        AdsController::RequestInterstitial();
    } else {
        // The visit that asks for consent shows no advertising.
        startInterstitial = false;
    }
    // The sibling buttons are this screen's ad placement: no banner beside them.
    if (families) AdsController::HideBanner();
}

void Splash::CheckGDPR() {
    if (!Prefs::HasKey(keys::Gdpr)) {
        if (gdprClass) gdprClass->ShowPanel();
        return;
    }
    // With an answer stored the panel is put away, and analytics is started with that answer on
    // each visit.
    if (gdpr) gdpr->SetActive(false);
    std::string answer = Prefs::GetString(keys::Gdpr);
    if (FirebaseController::instance) FirebaseController::instance->StartFirebase(answer.empty() || answer == "0");
}

float Splash::HoraMusic() const { return som ? som->time() : 0.0f; }

void Splash::FixedUpdate() {
    float now = Time::time();
    // The ad may finish loading long after the request, so it is polled at most about once a
    // second until it can be shown.
    if (startInterstitial && now - hourShowInter > 1.0f) {
        hourShowInter = now;
        if (AdsController::InterstitialIsLoaded()) {
            AdsController::ShowInterstitial();
            startInterstitial = false;
        }
    }
    if (effect) {
        angleEffect -= velEffect;
        effect->transform().SetEulerAngles({0, 0, angleEffect});
    }
    Pulse();
}

// The title's x scale alone decides when to turn round; the play button moves the opposite way at
// three times the step. With the defaults, 0.48 to 0.54 by 0.0003 takes about 200 steps, while the
// button shrinks by about 0.18. The step that finds the limit reached only flips maximize.
void Splash::Pulse() {
    if (!titulo) return;
    Transform& t = titulo->transform();
    Vector3 s = t.localScale();
    float step = velocidadeTituloBotao;
    auto grow = [](GameObject* o, float d) {
        if (!o) return;
        Vector3 v = o->transform().localScale();
        o->transform().SetLocalScale({v.x + d, v.y + d, v.z});
    };
    if (maximize) {
        if (s.x < scaleMaxTituloBotao) {
            grow(titulo, step);
            grow(buttonPlay, -3 * step);
        } else {
            maximize = false;
        }
    } else {
        if (s.x > scaleMinTituloBotao) {
            grow(titulo, -step);
            grow(buttonPlay, 3 * step);
        } else {
            maximize = true;
        }
    }
}
