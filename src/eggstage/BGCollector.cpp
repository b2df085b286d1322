#include "eggstage/BGCollector.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "state/GameManager.h"

using namespace engine;

void BGCollector::OnTriggerEnter2D(Collider2D& other) {
    GameManager* gm = GameManager::instance;
    if (!gm || !other.gameObject()->CompareTag("Background")) return;
    // Only the edge the picture is drifting towards turns it; the other one lets it go by.
    const std::string& side = gameObject()->name;
    if (side == "Background Collector Left" && gm->sentidoBackground == -1) gm->sentidoBackground = 1;
    else if (side == "Background Collector Right" && gm->sentidoBackground == 1) gm->sentidoBackground = -1;
}
