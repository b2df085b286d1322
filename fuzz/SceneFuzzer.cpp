// The scene and prefab loader on any bytes: as a scene file, loaded with the game's components,
// and as a prefab, placed into it. Bad data must be reported and survived.
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "state/GameComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterGameComponents(), true);
    (void)registered;
    const std::string root = fuzz::Folder() + "/assets";
    fuzz::WriteFile(root + "/scenes/Fuzz.json", data, size);
    fuzz::WriteFile(root + "/prefabs/Fuzz.json", data, size);
    fuzz::FolderEngine world(root);
    engine::Resources& resources = world.resources;
    engine::Engine& e = world.engine;
    if (e.LoadSceneNow("Fuzz")) {
        e.Frame(1.0 / 60.0);
        engine::SceneLoader::Instantiate(e, resources.LoadPrefab("Prefabs/Fuzz"), nullptr, nullptr, nullptr);
        e.Frame(1.0 / 60.0);
    }
    return 0;
}
