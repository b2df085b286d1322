/*
 * Runs one hit on the big egg as a sequence of phases, advanced once per fixed step by
 * CheckEggJump. zoomMenos squashes the egg, zoomMais stretches it back, and with both off the
 * rigid body carries it up and down. Landing adds the hit to BigEgg's qtdeClicks, refreshes its
 * label and image, and rearms the flags for the next jump. BigEgg holds the jump request, the
 * click counts and the turning height factorY.
 */
#include "eggstage/EggMovements.h"

#include "creature/ItemBreaker.h"
#include "eggstage/BigEgg.h"
#include "platform/core/GameObject.h"
#include "platform/data/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/AdsController.h"

using namespace engine;

void EggMovements::Bind(Fields& f) {
    f.Field("velocityScale", velocityScale);
    f.Field("velocityZoomMenos", velocityZoomMenos);
    f.Field("velocityZoomMais", velocityZoomMais);
    f.Field("qtdeScaleYMax", qtdeScaleYMax);
}

void EggMovements::Awake() {
    bigEggClass = BigEgg::Find();
    if (!bigEggClass) bigEggClass = GetComponent<BigEgg>();
    eggRigidyBody = GetComponent<Rigidbody2D>();
    // The squash is measured from this scale and the stretch ends exactly on it, so repeated jumps
    // do not drift.
    scaleYInicial = transform().localScale().y;
}

// A failed banner query counts as no banner, so the egg rests at 0.
float EggMovements::GetPosYInitial() {
    try {
        return AdsController::BannerVisible() ? 0.14f : 0.0f;
    } catch (...) {
        return 0.0f;
    }
}

void EggMovements::FixedUpdate() { CheckEggJump(); }

void EggMovements::CheckEggJump() {
    BigEgg* egg = bigEggClass;
    if (!egg || !eggRigidyBody) return;
    if (egg->qtdeClicks >= egg->qtdeClicksOpen) return;
    // The request is latched here, so a started jump runs on to its landing.
    if (egg->jump) jump = true;
    if (!jump) return;
    egg->moveEgg = true;
    egg->jumping = true;

    Transform& t = transform();
    Vector3 s = t.localScale(), p = t.position();
    if (zoomMenos) {
        // From a scale of 1, the defaults shrink the egg in seven steps to 0.79; the next step
        // only switches phase. Four steps of 0.06 then pass 1 and are cut back to it.
        if (s.y > scaleYInicial - qtdeScaleYMax) {
            t.SetLocalScale({s.x, s.y - velocityScale, s.z});
            t.SetPosition({p.x, p.y - 2 * velocityScale, p.z});
        } else {
            zoomMenos = false;
            zoomMais = true;
        }
    } else if (zoomMais) {
        t.SetLocalScale({s.x, s.y + 2 * velocityScale, s.z});
        t.SetPosition({p.x, p.y + 4 * velocityScale, p.z});
        if (t.localScale().y >= scaleYInicial) {
            egg->PlaySound(3, 0.1f);
            t.SetLocalScale({s.x, scaleYInicial, s.z});
            zoomMais = false;
        }
    }
    egg->MovimentaEggJump();

    if (!zoomMenos && !zoomMais) {
        float y = t.position().y;
        float rest = GetPosYInitial();
        // Zero vertical speed means not launched yet, which keeps a rising egg from being launched
        // again. With 10 clicks needed and 9 counted, the launch speed is 15 instead of 8 by
        // default.
        if (y < egg->factorY && eggRigidyBody->velocity.y == 0) {
            bool completing = egg->qtdeClicks >= egg->qtdeClicksOpen - 1;
            eggRigidyBody->velocity = {0, completing ? velocityZoomMais : velocityZoomMenos};
        } else if (y >= egg->factorY && eggRigidyBody->gravityScale == 0) {
            eggRigidyBody->gravityScale = 3;
        } else if (y <= rest && eggRigidyBody->gravityScale != 0) {
            // Gravity is switched on only at factorY, so a nonzero scale tells a falling egg from
            // one about to launch near the same height.
            eggRigidyBody->gravityScale = 0;
            eggRigidyBody->velocity = {0, 0};
            Vector3 q = t.position();
            t.SetPosition({q.x, rest, q.z});
            jump = egg->jump = egg->jumping = false;
            zoomMenos = true;
            egg->qtdeClicks += egg->power;
            // The equality test below needs this cap: 9 clicks plus a power of 3 would give 12 and
            // miss 10.
            if (egg->qtdeClicks > egg->qtdeClicksOpen) egg->qtdeClicks = egg->qtdeClicksOpen;
            if (egg->itemBreakerClass) egg->itemBreakerClass->shootingArrow = false;
            egg->angle = 0;
            egg->PlaySound(0);
            egg->RefreshLabelClicks(true);
            if (egg->qtdeClicks == egg->qtdeClicksOpen) {
                egg->moveEgg = true;
                egg->qtdeMovs = 7;
                egg->MovimentaEgg();
                egg->moveEgg = false;
                egg->RefreshLabelClicks(false);
            }
            egg->ChangeEggImage();
        }
    }
    // Overrides the true set at the start of the step. After the completing hit this value is the
    // last one written here, as later calls return at the click check.
    egg->moveEgg = egg->ZorblinEhRaro() && egg->qtdeClicks >= egg->qtdeClicksOpen && !egg->faseGolden;
}
