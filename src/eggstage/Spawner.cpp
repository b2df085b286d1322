/*
 * Drops copies of a model leaf at intervals while BigEgg reports a golden stage. FixedUpdate picks
 * the interval from the egg's leaf phase and calls NewLeaf once horaFolha is older than that.
 * NewLeaf restarts this clock, places the copy and hands over to its Folha component.
 */
#include "eggstage/Spawner.h"

#include "creature/Folha.h"
#include "eggstage/BigEgg.h"
#include "eggstage/CameraScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/data/Fields.h"
#include "platform/physics/BoxCollider2D.h"

using namespace engine;

void Spawner::Bind(Fields& f) { f.Field("tempoFolha", tempoFolha); }

void Spawner::Awake() {
    folha = GameObject::Find("Folha");
    folhaPai = GameObject::Find("Folhas");
    cameraClass = CameraScript::Main();
    bigEggClass = BigEgg::Find();
    bigEgg = bigEggClass ? bigEggClass->gameObject() : nullptr;
    horaFolha = Time::time();
}

void Spawner::FixedUpdate() {
    if (!bigEggClass || !bigEggClass->faseGolden || bigEggClass->qtdeClicks == bigEggClass->numeroFase) return;
    // Leaf phases 1 to 5 quicken the fall as the egg cracks; the last phase keeps the pace.
    static const float kIntervals[5] = {0.5f, 0.35f, 0.25f, 0.15f, 0.05f};
    // A phase outside 1 to 5 matches nothing and leaves tempoFolha alone, so the bound value holds
    // until phase 1; phase 3, for example, gives 0.25 seconds.
    for (int phase = 1; phase <= 5; ++phase)
        if (bigEggClass->etapaFolhas == static_cast<float>(phase)) tempoFolha = kIntervals[phase - 1];
    if (Time::time() - horaFolha > tempoFolha) NewLeaf();
}

void Spawner::NewLeaf() {
    // Restarted before the model is checked, so a missing model is looked for again only after a
    // full interval.
    horaFolha = Time::time();
    GameObject* model = folha.get();
    if (!model) return;
    GameObject* leaf = Instantiate(model, folhaPai ? &folhaPai->transform() : nullptr);
    if (!leaf) return;
    float centre = cameraClass ? cameraClass->PosXCenterTela() : 0.0f;
    float width = 0;
    if (auto* box = GetComponent<BoxCollider2D>()) {
        WorldShape s = box->Shape();
        width = s.max.x - s.min.x;
    }
    Vector3 p = leaf->transform().position();
    // With the centre at 2 and a box 6 wide, x falls between -1 and 5; without a box the width is
    // 0 and each leaf starts at the centre.
    float x = Random::Range(centre - width / 2, centre + width / 2);
    leaf->transform().SetPosition({x, transform().position().y, p.z});
    newFolhaClass = leaf->GetComponent<Folha>();
    if (newFolhaClass) newFolhaClass->DefinePosicao();
}
