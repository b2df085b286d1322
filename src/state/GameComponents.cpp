#include "state/GameComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "state/GameManager.h"

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Add<GameManager>();
}
