// The real scenes and prefabs with their numbers pushed to extremes (a damaged file's 1e300,
// a scale of 1e9 or -100000, an order of 2^32 - 1, a stored number's -2^31), loaded, played a
// few frames and drawn by the real renderer, as a screenshot is. The input is a scene file;
// a hash of the whole input picks which of its numbers become which extreme, so every
// mutation of the text picks anew. Nothing may crash or read out of bounds.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/data/Resources.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/GameComponents.h"

namespace {

const double kExtremes[] = {1e300, -1e300, 3.4e38, -3.4e38, 1e9, -1e9, -100000, 4294967295.0, -2147483648.0,
                            2147483647.0, 1e-300, 0, -6e7, 65536};

// Replaces about one number in `every` with an extreme, as the hash's bits say.
void Mutate(nlohmann::json& j, std::uint64_t& bits, int every) {
    if (j.is_number()) {
        bits = bits * 6364136223846793005ULL + 1442695040888963407ULL;
        if ((bits >> 33) % static_cast<std::uint64_t>(every) != 0) return;
        const double x = kExtremes[(bits >> 40) % (sizeof kExtremes / sizeof kExtremes[0])];
        if (std::fabs(x) < 9e18 && x == std::floor(x) && (bits >> 20) % 2) j = static_cast<std::int64_t>(x);
        else j = x;
        return;
    }
    if (j.is_array() || j.is_object())
        for (auto& child : j) Mutate(child, bits, every);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterGameComponents(), true);
    (void)registered;
    nlohmann::json scene = nlohmann::json::parse(data, data + size, nullptr, false);
    if (scene.is_discarded()) return 0;
    std::uint64_t bits = std::hash<std::string>{}(std::string(reinterpret_cast<const char*>(data), size));
    Mutate(scene, bits, 3 + static_cast<int>(bits % 13));
    // A prefab file becomes a scene of one object.
    if (scene.is_object() && !scene.contains("objects")) scene = {{"objects", {scene}}};
    const std::string root = fuzz::Folder() + "/assets";
    const std::string text = scene.dump();
    fuzz::WriteFile(root + "/scenes/Fuzz.json", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    fuzz::FolderEngine world(root);
    engine::Engine& e = world.engine;
    if (!e.LoadSceneNow("Fuzz")) return 0;
    static engine::OffscreenRenderer* renderer = new engine::OffscreenRenderer();  // kept: SDL's set-up is slow
    for (int i = 0; i < 3; ++i) {
        e.Frame(1.0 / 60.0);
        if (renderer->Ok()) renderer->Render(e);
    }
    return 0;
}
