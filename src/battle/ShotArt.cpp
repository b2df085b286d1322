/*
 * Runs one beam from start to stop and applies its touch to the player. PowerArt stores
 * positionShot, activates the object and calls Shot, which places the beam and stamps the times
 * that FixedUpdate measures from. StopShot clears the shooting flags here and on the boss but
 * leaves the object active, and PowerArt reads just that state as the end of the attack.
 */
#include "battle/ShotArt.h"

#include "battle/Battle.h"
#include "battle/BeakArt.h"
#include "battle/Glacor.h"
#include "battle/Player.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AdsController.h"

using namespace engine;

void ShotArt::Bind(Fields& f) {
    f.Field("timeShooting", timeShooting);
    f.Field("timeLayer", timeLayer);
}

void ShotArt::Awake() {
    glacor = GameObject::Find("Glacorvane");
    glacorClass = Glacor::Find();
    playerClass = Player::Find();
    battleClass = Battle::Find();
    if (GameObject* b = GameObject::Find("Beak")) beakArtClass = b->GetComponent<BeakArt>();
}

void ShotArt::Start() { gameObject()->SetActive(false); }

ShotArt::Aim ShotArt::AimFor(float x, const std::string& positionShot) {
    // The upper edge belongs to the band: x = -0.75 is band 1 and x = 0 is band 2. For x = -1 and
    // "Left" the row is {-0.51, -0.87, -10}, which puts the beam at x = -1.51.
    int band = x <= -1.5f ? 0 : x <= -0.75f ? 1 : x <= 0 ? 2 : x <= 0.75f ? 3 : x <= 1.5f ? 4 : 5;
    static const Aim left[6] = {{-0.11f, -0.87f, -5.13f}, {-0.51f, -0.87f, -10},   {-0.94f, -0.87f, -14.13f},
                                {-1.03f, -0.87f, -16.72f}, {-1.49f, -0.87f, -18.9f}, {-1.8f, -0.87f, -23.5f}};
    static const Aim other[6] = {{2.0f, -0.45f, 23.5f},   {1.69f, -0.87f, 18.9f}, {1.23f, -0.87f, 16.72f},
                                 {1.14f, -0.87f, 14.13f}, {0.71f, -0.87f, 8},     {0.31f, -0.87f, 5.13f}};
    // "Center" shares the table used for "Right".
    return positionShot == "Left" ? left[band] : other[band];
}

void ShotArt::CalcShotAngle() {
    float x = glacor ? glacor->transform().position().x : 0;
    Aim a = AimFor(x, positionShot);
    Vector3 p = transform().position();
    transform().SetPosition({x + a.offsetX, a.y, p.z});
    transform().SetEulerAngles({0, 0, a.rotation});
}

void ShotArt::Shot() {
    if (shooting) return;
    shooting = true;
    if (battleClass) battleClass->PlaySound(3);
    CalcShotAngle();
    hourShoot = hourLayer = Time::time();
    if (beakArtClass) beakArtClass->OpenBeak(true);
}

void ShotArt::StopShot() {
    if (glacorClass) glacorClass->shooting = false;
    shooting = false;
    hourShoot = 0;
    if (beakArtClass) beakArtClass->OpenBeak(false);
}

void ShotArt::FixedUpdate() {
    if (!glacorClass || !glacorClass->shooting) return;
    float now = Time::time();
    if (now - hourLayer >= timeLayer) {
        hourLayer = now;
        if (auto* r = GetComponent<SpriteRenderer>()) r->sortingOrder = r->sortingOrder == 10 ? 13 : 10;
    }
    // A shot begun at 20 s with timeShooting at 3 stops on the first step after 23 s, unless a hit
    // on the boss stops it sooner.
    if (glacorClass->hourHit > 0 || (shooting && now - hourShoot > timeShooting)) StopShot();
}

void ShotArt::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject()->CompareTag("Player") || !playerClass || !battleClass) return;
    playerClass->SetHitted(true);
    playerClass->SetQtdeLifes(playerClass->qtdeLifes - 1);
    // The life is already taken off here. With more than 3 losses so far, a defeat now would be at
    // least the fifth, from which Player offers the video, so it is requested while two lives
    // remain.
    if (playerClass->qtdeLifes == 2 && battleClass->qtdeBattleLost > 3 && !AdsController::RewardedIsLoaded())
        AdsController::RequestRewarded();
    else if (playerClass->qtdeLifes == 1)
        playerClass->SetDying(true);
    playerClass->ShowIceBlocks(true);
    battleClass->EnableArrows(false, false);
}
