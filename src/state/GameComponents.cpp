#include "state/GameComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "services/FirebaseController.h"
#include "state/GameManager.h"

void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Add<GameManager>();
    engine::ComponentRegistry::Add<FirebaseController>();
}
