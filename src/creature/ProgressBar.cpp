/*
 * SetSize turns a stage number into the bar's width, position and tint, and FixedUpdate animates
 * the tint only while the bar is full. Both work on colorProgress and copy it to the sprite
 * through ApplyColor; red keeps its loaded value.
 */
#include "creature/ProgressBar.h"

#include "creature/Zoom.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void ProgressBar::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    if (spRenderer) colorProgress = spRenderer->color;
    imageBar = GameObject::Find("imageBar");
    if (imageBar) {
        Vector3 s = imageBar->transform().localScale();
        xEggDefault = s.x;
        yEggDefault = s.y;
    }
}

void ProgressBar::ApplyColor() {
    if (spRenderer) spRenderer->color = colorProgress;
}

void ProgressBar::SetSize(int numFase) {
    Zoom* pulse = imageBar ? imageBar->GetComponent<Zoom>() : nullptr;
    if (imageBar) {
        Vector3 s = imageBar->transform().localScale();
        // The pulse can be stopped at any point of its swing, so the end picture is put back to
        // its original size first.
        imageBar->transform().SetLocalScale({xEggDefault, yEggDefault, s.z});
    }
    colorProgress.g = 1;
    ApplyColor();
    int n = numFase;
    // Brings the stage into 1 to 10: 7 stays 7, 23 gives 3, and 20 gives 0, which becomes 10 for a
    // full bar.
    if (n > 10) n %= 10;
    if (n == 0) n = 10;
    Vector3 s = transform().localScale();
    transform().SetLocalScale({factorScale * n * 2.5f, s.y, s.z});
    Vector3 p = transform().localPosition();
    // With the default factors, step 3 has a scale of 0.24 * 3 * 2.5 = 1.8 and sits at -1.765 +
    // 0.0768 * 2 * 2.5 = -1.381.
    transform().SetLocalPosition({posXIni + factorPosition * (n - 1) * 2.5f, p.y, p.z});
    if (n != 10) {
        if (pulse) pulse->active = false;
        changeColor = false;
        colorProgress.g = colorProgress.b = 1 - 0.1f * n;
        ApplyColor();
    } else {
        if (pulse) pulse->active = true;
        changeColor = true;
        changeDown = true;
    }
}

void ProgressBar::FixedUpdate() {
    if (!changeColor) return;
    if (changeDown) {
        colorProgress.g -= 0.01f;
        if (colorProgress.g <= 0) colorProgress.g = 0, changeDown = false;
    } else {
        colorProgress.g += 0.01f;
        if (colorProgress.g >= 1) colorProgress.g = 1, changeDown = true;
    }
    colorProgress.b = colorProgress.g;
    ApplyColor();
}
