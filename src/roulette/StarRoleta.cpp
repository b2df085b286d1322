/*
 * Draws a drift, a spin and a size at random in Awake, then adds drift and spin to the star's
 * position and angle frame by frame in Update. The ranges depend on PanelRoleta's levelStars at
 * the moment the star wakes, so a later change of level leaves it as it is.
 */
#include "roulette/StarRoleta.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "roulette/PanelRoleta.h"

using namespace engine;

void StarRoleta::Awake() {
    if (GameObject* holder = GameObject::Find("StarsRoleta")) transform().SetParent(&holder->transform());
    if (GameObject* panel = GameObject::Find("PanelRoleta")) panelRoletaClass = panel->GetComponent<PanelRoleta>();
    buttonPlayRoleta = GameObject::Find("ButtonPlayRoleta");
    int level = panelRoletaClass ? panelRoletaClass->levelStars : 1;
    float reach = level == 1 ? 0.02f : 0.05f;
    // Draws again while both steps are within 0.01: (0.005, -0.008) would leave the star crawling
    // near the button, but (0.015, 0) is kept, since one axis is enough.
    do {
        x = Random::Range(-reach, reach);
        y = Random::Range(-reach, reach);
    } while (std::fabs(x) <= 0.01f && std::fabs(y) <= 0.01f);
    fatorAngle = Random::Range(2.0f, 6.0f);
    float s = 0;
    float r = Random::Value();
    if (level == 1) s = r > 0.5f ? 0.0018f : 0.0009f;
    else s = r > 0.75f ? 0.003f : r > 0.5f ? 0.0032f : r > 0.25f ? 0.0018f : 0.0009f;
    transform().SetLocalScale({s, s, 1});
    if (buttonPlayRoleta) transform().SetPosition(buttonPlayRoleta->transform().position());
}

void StarRoleta::Update() {
    Vector3 p = transform().position();
    // createCollider makes sure that one collider is added, not one a frame.
    if (!createCollider && buttonPlayRoleta) {
        Vector3 b = buttonPlayRoleta->transform().position();
        if (std::hypot(p.x - b.x, p.y - b.y) >= 1.5f) {
            gameObject()->AddComponent<BoxCollider2D>();
            createCollider = true;
        }
    }
    transform().SetPosition({p.x + x, p.y + y, p.z});
    angle += fatorAngle;
    transform().SetEulerAngles({0, 0, angle});
}
