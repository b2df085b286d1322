#pragma once
// Component types by the name that scene files use.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    template <class T>
    static void Add() {
        Add(T::kTypeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    static void Add(const std::string& type, Factory factory);
    static std::unique_ptr<Component> Create(const std::string& type);
    static bool Has(const std::string& type);
    static std::vector<std::string> Types();
};

// The engine's own components: SpriteRenderer, colliders, Rigidbody2D, AudioSource, ...
void RegisterEngineComponents();

}  // namespace engine
