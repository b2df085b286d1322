#pragma once
// The breaking tool beside the big egg ("ItemBreaker"). The egg stage sets Move when the egg
// is tapped; the tool strikes with the motion of its family (push, swing, slash, chop), and
// its collider touching "CircleClickEgg" is the hit: sound, particles, then the egg stage's
// CheckEggClick counts the power the tool gave it. Back at rest, SetWeapon restores the pose.
// A strike that meets no egg within a second turns back without a hit.
// The bow strikes by launching its current arrow (ArrowBow); an arrow's contact is the hit,
// and the bow then moves to a position it has not taken since the last ClearArrows.
#include <string>
#include <vector>

#include "creature/Weapons.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class ArrowBow;
class BigEgg;

class ItemBreaker : public engine::Component {
    ZT_COMPONENT(ItemBreaker)
public:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Bind(engine::Fields& f) override;

    // Configures the named tool and puts it at rest; "" is the rubber hammer.
    void SetWeapon(const std::string& weapon);
    void SetWeapon() { SetWeapon(""); }
    // The hit, from the tool's own contact or an arriving arrow.
    void HitEgg();
    void CreateArrows();
    void ChooseArrow();
    void ClearArrows();
    void UpdateBowPosition();
    void ChangeImageArrow(int image);
    void PlaySound(int index);
    void SetLayerDefault();
    // Stores the current tool's name under keys::LastItemBreaker.
    void UpdateLastItemBreaker();

    bool Move() const { return move; }
    void Move(bool value);  // true starts a strike
    bool WaitArrow() const { return waitArrow; }
    void WaitArrow(bool value) { waitArrow = value; }
    bool ShootingArrow() const { return shootingArrow; }
    void ShootingArrow(bool value) { shootingArrow = value; }
    int QtdeArrows() const { return qtdeArrows; }
    void QtdeArrows(int value) { qtdeArrows = value; }
    Weapons Weapon() const { return weapon; }

    // Scene data.
    const engine::Sprite* arrow1Image = nullptr;  // bow loaded
    const engine::Sprite* arrow2Image = nullptr;  // drawn
    const engine::Sprite* arrow3Image = nullptr;  // released
    float velocityDefault = 14;
    float factorMove = 0.1f;
    // The drawing order while a strike runs: above the big egg it hits. At rest the tool keeps
    // the order it was made with, below the small eggs it would otherwise hide.
    int orderStrike = 10;

    float posXIni = 0, posYIni = 0;
    float velocity = 14;  // degrees per fixed step of the current strike
    float angle = 0;
    float angleIni5 = -5, angleIni95 = -95, angleIni180 = -180;
    float angleMax = 0;
    bool move = false;
    bool backing = false;
    bool waitArrow = false;
    bool shootingArrow = false;
    BigEgg* bigEggClass = nullptr;
    engine::SpriteRenderer* spRenderer = nullptr;
    engine::BoxCollider2D* colliderItem = nullptr;
    std::string layerDefault;
    std::vector<engine::AudioSource*> sounds;  // hits 0..4, swing 5, bow release 6, arrow hit 7
    int power1 = 1, power2 = 2, power3 = 3;
    std::vector<int> listPositions{1, 2, 3, 4, 5, 6, 7, 8};
    int oldPosition = 0;
    int qtdeArrows = 5;
    engine::ParticleSystem* particlesEgg = nullptr;
    std::string weaponName = "hand";
    engine::GameObject* arrow = nullptr;
    engine::GameObject* arrowsGroup = nullptr;
    engine::GameObject* targetArrow = nullptr;
    std::vector<engine::GameObject*> arrows;
    ArrowBow* arrowClass = nullptr;

private:
    enum class Family { push, swing, slash, chop, bow };
    void FindParts();
    void Configure(Weapons w);
    void Strike();
    void AtRest();

    Weapons weapon = Weapons::hand;
    Family family = Family::push;
    int hitSound = -1;  // none for the hand
    bool configured = false;
    int orderRest = 0;          // the sprite's order at creation
    int strikeSteps = 0;        // steps of the current strike before its hit
    bool missReported = false;  // a strike that found no egg is logged once
};
