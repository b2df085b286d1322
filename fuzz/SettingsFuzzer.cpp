// The settings files on any bytes: the first byte picks the file (a product's settings, read
// when its menu loads, or the sorting layers, read with the resources); the rest is its text.
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "state/GameComponents.h"
#include "state/GameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterGameComponents(), true);
    (void)registered;
    if (size == 0) return 0;
    const bool layers = data[0] & 1;
    const std::string root = fuzz::Folder() + "/assets";
    std::filesystem::remove(root + "/settings/quorvia.json");
    std::filesystem::remove(root + "/settings/sorting-layers.json");
    fuzz::WriteFile(root + (layers ? "/settings/sorting-layers.json" : "/settings/quorvia.json"), data + 1, size - 1);
    fuzz::FolderEngine world(root);
    engine::Engine& e = world.engine;
    GameManager::SetEditionSettings("quorvia");
    if (e.LoadSceneNow("Splash"))
        for (int i = 0; i < 3; ++i) e.Frame(1.0 / 60.0);
    return 0;
}
