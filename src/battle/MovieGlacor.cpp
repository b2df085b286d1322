/*
 * Steps through the pictures as a small state machine in which stage is the number of the picture
 * on show. Update picks the pair to swap, and ChangeImage waits for the time, swaps them, restarts
 * the clock and raises stage. The last two stages form a loop that also counts its rounds to start
 * the fade out.
 */
#include "battle/MovieGlacor.h"

#include <string>

#include "battle/Movie.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"

using namespace engine;

void MovieGlacor::Bind(Fields& f) {
    f.Field("timeFirstImage", timeFirstImage);
    f.Field("timeChange", timeChange);
}

void MovieGlacor::Awake() {
    hourEvent = Time::time();
    // The pointers are stored before the pictures are hidden below; names count from 1 and slots
    // from 0.
    for (int i = 0; i < 15; ++i) images[i] = GameObject::Find("Image" + std::to_string(i + 1));
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Zorblin"))
        if (o->name != "Image1") o->SetActive(false);
}

void MovieGlacor::Start() {
    if (GameObject* m = GameObject::Find("Movie")) movieClass = m->GetComponent<Movie>();
}

GameObject* MovieGlacor::Image(int n) const { return n >= 1 && n <= 15 ? images[n - 1] : nullptr; }

bool MovieGlacor::ChangeImage(GameObject* imageNew, GameObject* imageOld) {
    return ChangeImage(imageNew, imageOld, timeChange);
}

bool MovieGlacor::ChangeImage(GameObject* imageNew, GameObject* imageOld, float time) {
    // False means the current picture stays and stage is unchanged, so Update simply asks again
    // next frame.
    if (Time::time() - hourEvent <= time) return false;
    if (imageNew) imageNew->SetActive(true);
    if (imageOld) imageOld->SetActive(false);
    hourEvent = Time::time();
    ++stage;
    return true;
}

void MovieGlacor::Update() {
    if (stage == 1) {
        ChangeImage(Image(2), Image(1), timeFirstImage);
    } else if (stage >= 2 && stage <= 12) {
        ChangeImage(Image(stage + 1), Image(stage));
    } else if (stage == 13) {
        if (GameObject* last = Image(15)) last->SetActive(false);
        ChangeImage(Image(14), Image(13));
    } else if (stage == 14) {
        ChangeImage(Image(15), Image(14));
    } else if (stage == 15) {
        if (!ChangeImage(Image(14), Image(15))) return;
        // ChangeImage has just raised stage to 16; setting it to 14 matches the picture now on
        // show.
        stage = 14;
        // The count rises after this test, so it reads 0 on the first return and 5 on the sixth.
        if (cont == 5 && movieClass && !movieClass->Finalize()) movieClass->SetFinalize(true);
        ++cont;
    }
}
