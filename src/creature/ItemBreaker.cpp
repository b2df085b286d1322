/*
 * Carries the breaking tool through rest, strike, hit and return. SetWeapon configures a tool
 * through Configure and puts it at rest, Move starts a strike, FixedUpdate advances it, and HitEgg
 * turns it back and reports to the egg. AtRest then runs SetWeapon again, which leaves the pose,
 * backing and strikeSteps fresh for the next strike. The bow shares SetWeapon and HitEgg but not
 * Strike: its steps go to the current ArrowBow, and its place comes from UpdateBowPosition.
 */
#include "creature/ItemBreaker.h"

#include <algorithm>

#include "creature/ArrowBow.h"
#include "eggstage/BigEgg.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/data/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "state/GameManager.h"
#include "state/StoredKeys.h"

using namespace engine;

namespace {

// A tool's rest pose: world position, scale on both axes, the box in the tool's own units,
// Euler rotation.
struct Pose {
    float x, y, scale;
    Vector2 offset, size;
    Vector3 rotation;
};

// targetX is the x given to "TargetArrow" for this place; the target's y stays as it is.
struct BowPlace {
    float x, y, angle, targetX;
};

// By bow position 1 ... 8; position 2 shares 1's place and is never drawn.
const BowPlace kBowPlaces[8] = {
    {1.4f, 3.85f, -163, -0.63f},   {1.4f, 3.85f, -163, -0.63f},  {-1.66f, 3.85f, -118, -0.5f},
    {-1.66f, 3.85f, -103, 0.66f},  {-1.66f, -3.45f, 28, -0.59f}, {-1.66f, -3.45f, 12, 0.53f},
    {1.66f, -3.45f, 78, -0.51f},   {1.66f, -3.45f, 62, 0.59f},
};

// Refills listPositions. Position 2 is in it too, so whoever draws from the list has to skip it.
const std::vector<int> kAllPositions{1, 2, 3, 4, 5, 6, 7, 8};

// Push steps are their own; the turning families move by factorMove times these.
constexpr float kPushX = 0.2f, kPushY = 0.08f;
// At the default factorMove of 0.1 a slash drops 0.16 for every 0.1 sideways. At the default
// velocity of 14 it turns 14 * 1.8 = 25.2 degrees a step, and a chop 14 * 1.5 = 21.
constexpr float kSlashY = 1.6f, kChopX = 0.6f, kChopTurn = 1.5f, kSwordSpeed = 1.8f;
// A strike that has met no egg by then turns back: a contact area the tool cannot reach must
// not leave it flying off for good, the egg waiting for a hit that never comes.
constexpr int kStrikeStepsMax = 50;

}  // namespace

void ItemBreaker::Bind(Fields& f) {
    f.Field("arrow1Image", arrow1Image);
    f.Field("arrow2Image", arrow2Image);
    f.Field("arrow3Image", arrow3Image);
    f.Field("velocityDefault", velocityDefault);
    f.Field("factorMove", factorMove);
    f.Field("orderStrike", orderStrike);
}

void ItemBreaker::Awake() {
    FindParts();
    // The layer SetLayerDefault returns to, and the only one on which Move lets the bow shoot.
    if (spRenderer) layerDefault = spRenderer->sortingLayerName;
    // The egg stage may have chosen the tool before this wakes; otherwise it starts as the hand.
    if (!configured) SetWeapon(weaponName);
}

// A bow that is shown again gets its loaded picture and the next unchosen arrow. Before the first
// SetWeapon there is no quiver to choose from, hence the test of configured.
void ItemBreaker::OnEnable() {
    if (weapon == Weapons::arrow && configured) ChangeImageArrow(1);
}

// Held once found: SetWeapon may run before Awake, from the egg stage's own creation.
void ItemBreaker::FindParts() {
    if (!spRenderer) {
        spRenderer = GetComponent<SpriteRenderer>();
        // Read only when the renderer is first found, before Move can raise it to orderStrike; a
        // later read could mistake the strike's order for the rest order.
        if (spRenderer) orderRest = spRenderer->sortingOrder;
    }
    if (!colliderItem) colliderItem = GetComponent<BoxCollider2D>();
    if (sounds.empty()) sounds = gameObject()->GetComponents<AudioSource>();
    if (!bigEggClass)
        if (GameObject* egg = GameObject::Find("BigEgg")) bigEggClass = egg->GetComponent<BigEgg>();
    if (!particlesEgg)
        if (GameObject* p = GameObject::Find("ParticlesEgg")) particlesEgg = p->GetComponent<ParticleSystem>();
    if (!targetArrow) targetArrow = GameObject::Find("TargetArrow");
}

// An unknown name returns before any state changes, so the present tool carries on. AtRest passes
// weaponName itself as the argument, and the copy in wanted keeps the later assignment independent
// of it.
void ItemBreaker::SetWeapon(const std::string& name) {
    const std::string wanted = name.empty() ? WeaponName(Weapons::rubberHammer) : name;
    Weapons w;
    if (!WeaponFromName(wanted, w)) {
        Log::Error(Str("ItemBreaker: \"", wanted, "\" is no tool; the tool stays ", weaponName));
        return;
    }
    weaponName = wanted;
    weapon = w;
    // Choosing the hand leaves toolGiven as it was.
    if (w != Weapons::hand && GameManager::instance) GameManager::instance->toolGiven = wanted;
    transform().SetEulerAngles({0, 0, 0});
    backing = false;
    strikeSteps = 0;
    FindParts();
    if (w == Weapons::arrow) CreateArrows();
    Configure(w);
    // Has to follow Configure, whose bow pose is provisional: this replaces the position and the
    // -155.6 degree rotation with those of a bow place.
    if (w == Weapons::arrow) UpdateBowPosition();
    if (spRenderer) spRenderer->sortingOrder = orderRest;
    configured = true;
    transform().SetPosition({posXIni, posYIni, transform().position().z});
}

// Power starts as power2, so only the hand and the bow set their own. The pose's x and y go no
// further than posXIni and posYIni here; SetWeapon moves the tool there as its last step.
void ItemBreaker::Configure(Weapons w) {
    Pose p{};
    int power = power2;
    switch (w) {
    case Weapons::hand:
        p = {2.27f, -1.62f, 0.2487697f, {0, 0}, {1, 5}, {0, 0, 66.5f}};
        power = power1;
        family = Family::push;
        hitSound = -1;
        break;
    case Weapons::rubberHammer:
        p = {1.87f, 2.95f, 0.6506973f, {-0.63f, 0.29f}, {1.43f, 1.3f}, {0, 0, angleIni180}};
        family = Family::swing;
        hitSound = 0;
        break;
    case Weapons::fistWood:
    case Weapons::fistMetal:
    case Weapons::fistGold:
        p = {2.17f, -1.72f, 0.7f, {0, 0}, {1, 2.14f}, {180, 0, 111.5f}};
        family = Family::push;
        hitSound = w == Weapons::fistWood ? 1 : w == Weapons::fistMetal ? 2 : 3;
        break;
    case Weapons::pickaxeWood:
    case Weapons::pickaxeMetal:
    case Weapons::pickaxeGold:
        p = {1.392f, 2.95f, 0.6506973f, {-1.568f, -0.73f}, {0.18f, 0.25f}, {0, 0, angleIni95}};
        family = Family::swing;
        hitSound = w == Weapons::pickaxeWood ? 1 : 2;
        break;
    case Weapons::shortSwordWood:
    case Weapons::shortSwordMetal:
    case Weapons::shortSwordGold:
        p = {-1.97f, 3.84f, 0.6f, {-0.67f, 0.63f}, {0.36f, 1.81f}, {0, 0, angleIni5}};
        family = Family::slash;
        hitSound = w == Weapons::shortSwordWood ? 1 : 4;
        break;
    case Weapons::axeWood:
    case Weapons::axeMetal:
    case Weapons::axeGold:
        p = {1.87f, 3.224f, 0.6506973f, {-0.81f, 0.29f}, {1.22f, 0.27f}, {0, 0, angleIni95}};
        family = Family::chop;
        hitSound = w == Weapons::axeWood ? 1 : 4;
        break;
    case Weapons::arrow: {
        // The bow's place comes from UpdateBowPosition; the first stage is played at power 2.
        p = {posXIni, posYIni, 0.2f, {0, 0}, {0, 0}, {0, 0, -155.6f}};
        // Without a big egg the stage is taken from the saved preferences.
        int stage = bigEggClass ? bigEggClass->numeroFase : Prefs::GetInt(keys::NumeroFase);
        power = stage <= 1 ? power2 : power3;
        family = Family::bow;
        hitSound = 7;
        break;
    }
    }
    const std::string path = "Sprites/ItemBreaker/" + weaponName + (w == Weapons::arrow ? "_1" : "");
    // AtRest comes through here after every strike, so the picture is loaded only when its name
    // differs from the one wanted.
    if (spRenderer && spRenderer->SpriteName() != path) spRenderer->sprite = LoadSprite(path);
    posXIni = p.x;
    posYIni = p.y;
    transform().SetLocalScale({p.scale, p.scale, transform().localScale().z});
    if (colliderItem) {
        colliderItem->offset = p.offset;
        colliderItem->size = p.size;
    }
    transform().SetEulerAngles(p.rotation);
    // angleMax keeps the rest angle, by which Strike knows that a turning tool is back. For a
    // slash it is the upper end of the motion, since the angle falls from -5; for a swing or chop
    // it is the lower end.
    angle = angleMax = p.rotation.z;
    velocity = family == Family::slash ? velocityDefault * kSwordSpeed : velocityDefault;
    if (bigEggClass) bigEggClass->power = power;
}

// Leaves backing and strikeSteps alone, as SetWeapon has already cleared them. Calling it with
// true while the tool is on its way back therefore does not start a new strike.
void ItemBreaker::Move(bool value) {
    move = value;
    if (!value) return;
    if (family == Family::bow) {
        // Without an arrow, or behind a panel, the bow does not shoot.
        if (!arrow || !spRenderer || spRenderer->sortingLayerName != layerDefault) move = false;
        return;
    }
    // SetWeapon puts orderRest back when the tool comes to rest.
    if (spRenderer) spRenderer->sortingOrder = orderStrike;
    if (family == Family::slash || family == Family::chop) PlaySound(5);
}

void ItemBreaker::FixedUpdate() {
    if (!move) return;
    if (family == Family::bow) {
        if (arrowClass) arrowClass->MoveArrow();
        return;
    }
    Strike();
}

// One step of the strike or of the way back.
void ItemBreaker::Strike() {
    // Only forward steps are counted, because the increment is skipped while backing. Steps 1 to
    // 50 go forward; the 51st sets backing and is itself already a step back.
    if (!backing && ++strikeSteps > kStrikeStepsMax) {
        if (!missReported)
            Log::Warning(Str("ItemBreaker: the ", weaponName, "'s strike met no \"CircleClickEgg\" in ", kStrikeStepsMax,
                             " steps and turns back"));
        missReported = true;
        backing = true;
    }
    Vector3 p = transform().position();
    const float s = backing ? -1.0f : 1.0f;  // the way back undoes the strike's steps
    switch (family) {
    case Family::push:
        // Tests the next step before taking it, so the tool stops just short of its rest x instead
        // of passing it; AtRest closes the remaining gap.
        if (backing && p.x + kPushX >= posXIni) {
            AtRest();
            return;
        }
        // Returns before the shared rotation below, which would wipe out the fists' 180 degree
        // turn about x.
        transform().SetPosition({p.x - s * kPushX, p.y + s * kPushY, p.z});
        return;
    case Family::swing:
        angle += s * velocity;
        p.x -= s * factorMove;
        p.y -= s * factorMove;
        break;
    case Family::slash:
        angle -= s * velocity;
        p.x += s * factorMove;
        p.y -= s * kSlashY * factorMove;
        break;
    case Family::chop:
        angle += s * kChopTurn * velocity;
        p.x -= s * kChopX * factorMove;
        p.y -= s * factorMove;
        break;
    case Family::bow:
        return;
    }
    transform().SetPosition(p);
    transform().SetEulerAngles({0, 0, angle});
    // The comparison is strict, so the tool goes one step past rest before it stops. A swing that
    // hit after 3 steps went from -180 to -138; three steps back give -180, which is not below
    // angleMax, and the fourth gives -194 and ends it.
    if (backing && (family == Family::slash ? angle > angleMax : angle < angleMax)) AtRest();
}

// SetWeapon removes the small position and angle error left by the last step and clears backing.
// It does not touch move, which is why that is cleared here.
void ItemBreaker::AtRest() {
    SetWeapon(weaponName);
    move = false;
}

void ItemBreaker::OnTriggerEnter2D(Collider2D& other) {
    // One hit per strike, and none from a tool at rest or on its way back: the egg may sway
    // into it.
    if (family == Family::bow || !move || backing) return;
    if (other.gameObject()->name == "CircleClickEgg") HitEgg();
}

// Setting backing makes OnTriggerEnter2D ignore further contacts of this strike. The egg is told
// last, so if that leads to a SetWeapon call, nothing here overwrites the new state.
void ItemBreaker::HitEgg() {
    PlaySound(hitSound);
    if (particlesEgg) particlesEgg->Play();
    backing = true;
    if (bigEggClass) bigEggClass->CheckEggClick();
}

// An index with no sound behind it, such as the hand's -1, plays nothing.
void ItemBreaker::PlaySound(int index) {
    if (index < 0 || index >= static_cast<int>(sounds.size())) return;
    AudioSource* a = sounds[static_cast<std::size_t>(index)];
    if (a && a->clip) a->Play();
}

void ItemBreaker::SetLayerDefault() {
    if (spRenderer) spRenderer->sortingLayerName = layerDefault;
}

void ItemBreaker::UpdateLastItemBreaker() { Prefs::SetString(keys::LastItemBreaker, weaponName); }

void ItemBreaker::CreateArrows() {
    // One quiver for the scene: choosing the bow again reuses it.
    if (!arrowsGroup) {
        const Prefab* prefab = LoadPrefab("Prefabs/Arrows");
        // arrowsGroup stays null on failure, so the next choice of the bow tries again. Until then
        // arrow is null too, and Move refuses to shoot.
        if (!prefab) return;
        arrowsGroup = Instantiate(prefab);
        if (!arrowsGroup) return;
        arrows = GameObject::FindGameObjectsWithTag("Arrow");
        for (GameObject* a : arrows)
            if (ArrowBow* c = a->GetComponent<ArrowBow>()) c->Attach(*this);
    } else if (arrow) {
        // An arrow is already current; choosing again would use up another one.
        return;
    }
    ChooseArrow();
}

// Takes the first arrow not yet marked and marks it, so each successful call uses up one. With
// none left, arrow and arrowClass keep their previous values.
void ItemBreaker::ChooseArrow() {
    for (GameObject* a : arrows) {
        ArrowBow* c = a->GetComponent<ArrowBow>();
        if (!c || c->choosed) continue;
        arrow = a;
        arrowClass = c;
        c->choosed = true;
        return;
    }
}

// Afterwards the bow cannot shoot until ChooseArrow runs again, through ChangeImageArrow(1) or
// CreateArrows. oldPosition has to be zeroed before UpdateBowPosition, which takes that as the
// sign to start over at position 1.
void ItemBreaker::ClearArrows() {
    if (arrowsGroup)
        for (GameObject* a : arrows)
            if (ArrowBow* c = a->GetComponent<ArrowBow>()) c->ResetArrow(arrowsGroup->transform());
    arrow = nullptr;
    arrowClass = nullptr;
    oldPosition = 0;
    // Only the bow has a place to start over from; another tool keeps its rest pose.
    if (weapon == Weapons::arrow) UpdateBowPosition();
    qtdeArrows = 5;
}

// Draws places without repeating them: 1 first, then 3 to 8 in random order. After those seven
// only 2 is left, and the list is refilled without the current place; a round ending on 5
// continues with 1, 2, 3, 4, 6, 7, 8.
void ItemBreaker::UpdateBowPosition() {
    int position = 1;
    if (oldPosition == 0) {
        listPositions = kAllPositions;
        position = listPositions.front();
        listPositions.erase(listPositions.begin());
    } else {
        // All places used since the last clearing: a new round, away from the current place.
        if (std::count_if(listPositions.begin(), listPositions.end(), [](int p) { return p != 2; }) == 0) {
            listPositions = kAllPositions;
            listPositions.erase(std::remove(listPositions.begin(), listPositions.end(), oldPosition), listPositions.end());
        }
        std::size_t k = 0;
        // Ends only because the check above leaves at least one entry other than 2 in the list.
        do {
            k = static_cast<std::size_t>(Random::Range(0, static_cast<int>(listPositions.size()) - 1));
        } while (listPositions[k] == 2);
        position = listPositions[k];
        listPositions.erase(listPositions.begin() + static_cast<std::ptrdiff_t>(k));
    }
    oldPosition = position;
    // Positions count from 1 and the table from 0: position 3 reads kBowPlaces[2], with x -1.66
    // and angle -118.
    const BowPlace& b = kBowPlaces[position - 1];
    posXIni = b.x;
    posYIni = b.y;
    transform().SetPosition({b.x, b.y, transform().position().z});
    transform().SetEulerAngles({0, 0, b.angle});
    if (targetArrow) {
        Vector3 t = targetArrow->transform().position();
        targetArrow->transform().SetPosition({b.targetX, t.y, t.z});
    }
}

// Image 1 also readies the next arrow and image 3 sounds the release. Any other number than 1 to 3
// keeps the current picture.
void ItemBreaker::ChangeImageArrow(int image) {
    const Sprite* sprite = image == 1 ? arrow1Image : image == 2 ? arrow2Image : image == 3 ? arrow3Image : nullptr;
    if (spRenderer && sprite) spRenderer->sprite = sprite;
    if (image == 1) ChooseArrow();
    if (image == 3) PlaySound(6);
}
