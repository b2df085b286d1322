#include "creature/ArrowBow.h"

#include "creature/ItemBreaker.h"
#include "eggstage/BigEgg.h"
#include "platform/core/Engine.h"
#include "platform/data/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

void ArrowBow::Bind(Fields& f) {
    f.Field("arrowImage", arrowImage);
    f.Field("arrowCrack", arrowCrack);
    f.Field("velocity", velocity);
    f.Field("timeImage", timeImage);
}

void ArrowBow::Awake() {
    spRenderer = GetComponent<SpriteRenderer>();
    itemBreaker = GameObject::Find("ItemBreaker");
    if (itemBreaker) itemBreakerClass = itemBreaker->GetComponent<ItemBreaker>();
    bigEgg = GameObject::Find("BigEgg");
    targetArrow = GameObject::Find("TargetArrow");
}

// Hidden before its first frame, unless the bow has already drawn it.
void ArrowBow::Start() {
    if (!startedMove) gameObject()->SetActive(false);
}

// The quiver may be made while the egg is hidden behind the tool menu.
void ArrowBow::Attach(ItemBreaker& tool) {
    itemBreakerClass = &tool;
    itemBreaker = tool.gameObject();
    if (!bigEgg && tool.bigEggClass) bigEgg = tool.bigEggClass->gameObject();
    if (!targetArrow) targetArrow = tool.targetArrow;
}

void ArrowBow::MoveArrow() {
    ItemBreaker* tool = itemBreakerClass;
    if (!tool) return;
    const float now = Time::time();
    if (!startedMove) {
        // A reused arrow leaves the egg it is stuck in; a new flight starts hidden at the bow.
        if (tool->arrowsGroup && transform().parent() != &tool->arrowsGroup->transform())
            transform().SetParent(&tool->arrowsGroup->transform());
        if (spRenderer && arrowImage) spRenderer->sprite = arrowImage;
        gameObject()->SetActive(false);
        const Transform& bow = tool->transform();
        transform().SetPosition(bow.position());
        transform().SetLocalScale(bow.localScale());
        transform().SetRotation(bow.rotation());
        tool->ChangeImageArrow(2);
        tool->qtdeArrows -= 1;
        tool->shootingArrow = true;
        hourImage = now;
        startedMove = true;
        i = 0;
        return;
    }
    if (!move && now - hourImage > timeImage) {
        tool->ChangeImageArrow(3);
        hourImage = 0;
        gameObject()->SetActive(true);
        move = true;
    }
    if (move && targetArrow) {
        Vector3 p = transform().position();
        Vector3 t = targetArrow->transform().position();
        transform().SetPosition(Vector3::MoveTowards(p, {t.x, t.y, p.z}, velocity));
        ++i;
    }
}

void ArrowBow::OnTriggerEnter2D(Collider2D& other) {
    // Only a flying arrow hits: stuck ones touch the egg again whenever its tap area comes back.
    if (!move || other.gameObject()->name != "CircleClickEgg") return;
    ItemBreaker* tool = itemBreakerClass;
    move = false;
    startedMove = false;
    if (bigEgg) transform().SetParent(&bigEgg->transform());
    if (spRenderer && arrowCrack) spRenderer->sprite = arrowCrack;
    transform().SetLocalScale({0.3f, 0.3f, transform().localScale().z});
    if (!tool) return;
    tool->waitArrow = true;
    tool->move = false;
    tool->HitEgg();
    // A hit the egg counts at once is taken; a jump takes it when it lands.
    BigEgg* egg = tool->bigEggClass;
    if (egg && !egg->jump && !egg->jumping) tool->shootingArrow = false;
    tool->ChangeImageArrow(1);
    tool->UpdateBowPosition();
}

void ArrowBow::ResetArrow(Transform& quiver) {
    choosed = false;
    startedMove = false;
    move = false;
    hourImage = 0;
    i = 0;
    transform().SetParent(&quiver);
    if (spRenderer && arrowImage) spRenderer->sprite = arrowImage;
    gameObject()->SetActive(false);
}
