#pragma once
// One slot of a book page. A tap on a found creature grows it to the middle of the screen with
// its name plate, a blinking light and how often it was found; the next tap makes it speak
// while it rocks; the one after shrinks it back into its slot, and that closing is where the
// book may show an interstitial. While the view is open every other button of the book is grey.
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}
class Almanix;
class Led;
class StageNumbers;

class Detail : public engine::Component {
    ZT_COMPONENT(Detail)
public:
    void Awake() override;
    void OnMouseDown() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    int NumZorblin() const { return numZorblin; }
    void NumZorblin(int number) { numZorblin = number; }
    // Whether closing the view now would show the book's interstitial, and if so, show it.
    void InterstitialRule();
    // Open, grown and not yet shrinking: the close button may close it.
    bool Closable() const { return maximized && !maximizing && !minimize; }
    // What the closing tap does: shrink back, then the interstitial rule.
    void Close();

    bool maximize = false;
    bool maximized = false;
    bool maximizing = false;
    bool minimize = false;
    bool shake = false;
    bool movendoEsquerda = true;
    bool alreadySpeaked = false;
    bool btLeftEnabled = false;
    bool btRightEnabled = false;
    float velocidadeZoom = 0.01f;
    float tempoVoice = 0;
    float horaVoice = 0;
    float angle = 0;
    float velocidadeShake = 0.2f;
    float scaleMax = 0;
    float sizeXOriginal = 0, sizeYOriginal = 0;
    float posXOriginal = 0, posYOriginal = 0;
    int numZorblin = 0;
    // Where the grown figure stands.
    engine::Vector3 centre{0, 0.35f, 0};

private:
    void Open();
    void Speak();
    void Grow();
    void Rock();
    void Shrink();
    void MoveOtherSlotsAway();
    void PutOtherSlotsBack();
    void SetButtons(bool enabled);

    engine::GameObject* buttonLeft = nullptr;
    engine::GameObject* buttonRight = nullptr;
    engine::GameObject* buttonBack = nullptr;
    engine::GameObject* buttonHome = nullptr;
    engine::GameObject* led = nullptr;
    Led* ledClass = nullptr;
    engine::GameObject* nomeZorblin = nullptr;
    StageNumbers* contNumbers[5] = {};
    Almanix* almanixClass = nullptr;
    // The slot's tilt at opening, given back with its place and scale.
    float rotationOriginal = 0;
    float sizeZOriginal = 0;
    // The other slots of the page and where they stood: stepped 200 units aside while the view
    // is open, then put back exactly (a float's +200 - 200 can miss by a little).
    std::vector<std::pair<engine::GameObject*, engine::Vector3>> otherSlots;
};
