/*
 * Plays a looping demonstration as a chain of timed steps, framed by an opening and a closing
 * fade. FixedUpdate first serves the fade and returns while one runs; after that it checks the
 * steps, and a step that is due does its part and arms the next one. The last step arms the first
 * again, which closes the loop. SetFinalize turns the fade back on, which halts the chain and ends
 * in the next scene.
 */
#include "frontend/Tutorial.h"

#include <string>

#include "frontend/FadeSteps.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void Tutorial::Bind(Fields& f) {
    f.Field("backgroundDay", backgroundDay);
    f.Field("backgroundNight", backgroundNight);
    f.Field("timeInterval", timeInterval);
}

void Tutorial::Awake() {
    panelBlack = GameObject::Find("PanelBlack");
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
    ChooseBackground();
    bigEgg = GameObject::Find("BigEgg");
    glove = GameObject::Find("Glove");
    explosion = GameObject::Find("Crack");
    for (int i = 0; i < 5; ++i) crack[i] = GameObject::Find("Rachado" + std::to_string(i + 1));
    buttonPlay = GameObject::Find("ButtonPlay");
    rachados = GameObject::FindGameObjectsWithTag("Rachado");
    for (GameObject* c : rachados) c->SetActive(false);
    zrbParts = GameObject::FindGameObjectsWithTag("ZorblinParte");
    if (GameObject* s = GameObject::Find("Sounds")) sounds = s->GetComponents<AudioSource>();
    if (buttonPlay) buttonPlay->SetActive(false);
    // With an interval of 0.75 the first step is due once more than 0.85 s have passed, though it
    // still waits for the opening fade.
    Arm(hourStage0, Time::time() + 0.1f);
}

void Tutorial::Start() {
    // A fully transparent panel would leave the opening fade nothing to clear, so it is made
    // opaque first.
    if (auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr)
        if (r->color.a == 0) r->color.a = 1;
}

void Tutorial::ChooseBackground() {
    GameObject* background = GameObject::Find("Background");
    auto* r = background ? background->GetComponent<SpriteRenderer>() : nullptr;
    if (!r) return;
    int hour = Application::Now().hour;
    r->sprite = hour < 6 || hour >= 20 ? backgroundNight : backgroundDay;
}

void Tutorial::PlaySound(int index) { PlayAt(sounds, static_cast<std::size_t>(index)); }

void Tutorial::SetFinalize(bool v) {
    finalize = v;
    if (!v) return;
    showPanelBlack = true;
    if (panelBlack) panelBlack->transform().SetPosition({0, 0, 0});
}

bool Tutorial::Due(Step& step) const {
    if (!step.armed || Time::time() - step.hour <= timeInterval) return false;
    // Disarmed as it is reported due, so a step runs once each time it is armed.
    step.armed = false;
    return true;
}

void Tutorial::Arm(Step& step, float hour) {
    step.armed = true;
    step.hour = hour;
}

void Tutorial::GloveTo(float x, float y, int burstOrder) {
    if (glove) {
        Vector3 p = glove->transform().position();
        glove->transform().SetPosition({x, y, p.z});
    }
    if (auto* r = explosion ? explosion->GetComponent<SpriteRenderer>() : nullptr) r->sortingOrder = burstOrder;
}

void Tutorial::ShowCracks(std::initializer_list<int> which) {
    // Numbers count from 1, as in the object names: 1 is crack[0]. Values outside 1 to 5 would
    // leave the array.
    for (int n : which)
        if (crack[n - 1]) crack[n - 1]->SetActive(true);
}

void Tutorial::PartsOrder(int order) {
    for (GameObject* part : zrbParts)
        if (auto* r = part->GetComponent<SpriteRenderer>()) r->sortingOrder = order;
}

void Tutorial::FixedUpdate() {
    if (showPanelBlack) {
        auto* r = panelBlack ? panelBlack->GetComponent<SpriteRenderer>() : nullptr;
        if (!r) {
            showPanelBlack = false;
        } else if (finalize) {
            if (Fade::ClosingStep(*r)) {
                // The flag drops before the load, so the load is asked for once.
                showPanelBlack = false;
                SceneManager::LoadScene("BattlePanel");
            }
        } else if (Fade::OpeningStep(*r)) {
            showPanelBlack = false;
            panelBlack->transform().SetPosition({-30, 0, 0});
        }
        return;
    }
    // Steps arm the next one with this same time, so the next has waited 0 s and cannot run in the
    // same pass.
    const float now = Time::time();
    if (Due(hourStage0)) {
        if (bigEgg && !bigEgg->activeSelf()) bigEgg->SetActive(true);
        PartsOrder(0);
        GloveTo(1.93f, -1.42f, 0);
        Arm(hourStage1, now);
    }
    if (Due(hourStage1)) {
        GloveTo(0.77f, -0.7f, 4);
        PlaySound(0);
        Arm(hourStage2, now);
    }
    if (Due(hourStage2)) {
        GloveTo(1.93f, -1.42f, 0);
        ShowCracks({1, 2, 3});
        PlaySound(1);
        Arm(hourStage21, now);
    }
    if (Due(hourStage21)) {
        GloveTo(0.77f, -0.7f, 4);
        PlaySound(0);
        Arm(hourStage3, now);
    }
    if (Due(hourStage3)) {
        GloveTo(1.93f, -1.42f, 0);
        ShowCracks({4, 5});
        PlaySound(1);
        Arm(hourStage4, now);
    }
    if (Due(hourStage4)) {
        for (GameObject* c : rachados) c->SetActive(false);
        if (bigEgg) bigEgg->SetActive(false);
        PartsOrder(4);
        PlaySound(2);
        if (buttonPlay) buttonPlay->SetActive(true);
        // An extra second holds the last picture: 1.75 s here plus five waits of 0.75 s make the
        // 5.5 s round.
        Arm(hourStage0, now + 1);
    }
}
