#pragma once
// The leaf fall of a golden stage: copies of the model leaf "Folha" drop from along the
// spawner's box, the faster the further the golden egg is cracked, until its last tap.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BigEgg;
class CameraScript;
class Folha;

class Spawner : public engine::Component {
    ZT_COMPONENT(Spawner)
public:
    void Awake() override;
    void FixedUpdate() override;
    void Bind(engine::Fields& f) override;

    float horaFolha = 0;     // engine time of the last leaf
    float tempoFolha = 0.1f; // seconds between leaves, by the leaf phase

private:
    void NewLeaf();

    CameraScript* cameraClass = nullptr;
    engine::Ref<engine::GameObject> folha;   // the model leaf (a collector may take it)
    engine::GameObject* folhaPai = nullptr;  // "Folhas", the leaves' parent
    Folha* newFolhaClass = nullptr;
    engine::GameObject* bigEgg = nullptr;
    BigEgg* bigEggClass = nullptr;
};
