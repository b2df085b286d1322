/*
 * Maps type names to factory functions so that components can be created from a string.
 * Registration fills one shared map, which lookups then read without a lock, so types must be
 * added before they are requested.
 */
#include "platform/data/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animation.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {
// Built on first use, so registration works even during static initialisation.
std::map<std::string, ComponentRegistry::Factory>& Map() {
    static std::map<std::string, ComponentRegistry::Factory> map;
    return map;
}
}  // namespace

// Adding a name again replaces its factory.
void ComponentRegistry::Add(const std::string& type, Factory factory) { Map()[type] = factory; }

// An unknown name gives null, which callers must check for.
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
    auto it = Map().find(type);
    return it == Map().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& type) { return Map().count(type) != 0; }

// Names come out sorted, as std::map orders its keys.
std::vector<std::string> ComponentRegistry::Types() {
    std::vector<std::string> out;
    for (auto& [k, v] : Map()) out.push_back(k);
    return out;
}

// Repeating this call just stores the same entries again.
void RegisterEngineComponents() {
    ComponentRegistry::Add<SpriteRenderer>();
    ComponentRegistry::Add<BoxCollider2D>();
    ComponentRegistry::Add<CircleCollider2D>();
    ComponentRegistry::Add<Rigidbody2D>();
    ComponentRegistry::Add<AudioSource>();
    ComponentRegistry::Add<ParticleSystem>();
    ComponentRegistry::Add<Animation>();
    ComponentRegistry::Add<Camera>();
}

}  // namespace engine
