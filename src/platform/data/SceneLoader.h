#pragma once
// Scene and prefab files. A scene file is {"objects": [...]}; an object is
//   {"name", "tag", "active", "transform": {"position", "rotation", "scale"},
//    "sprite": {...}, "box": {...}, "circle": {...}, "rigidbody": {...}, "audio": [{...}],
//    "particles": {...}, "animation": {...}, "camera": {...},
//    "components": [{"type": "BigEgg", field: value, ...}], "children": [...]}
// or a prefab placed with overrides: {"prefab": "Prefabs/Card", "name": "Card07", ...}, where
// the overrides merge into the prefab (objects key by key, "components" by type, "children"
// by name). Mistakes in the data are errors naming the file, the object path and the field;
// the object is still built without the faulty value.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Resources;
struct Prefab;

struct SceneDocument {
    std::string name;
    std::string file;
    nlohmann::json root;
};

class SceneLoader {
public:
    static bool SceneExists(const Resources& resources, const std::string& name);
    // Reads and parses the scene's file; false (logged) when it is missing or not valid JSON.
    static bool Read(const Resources& resources, const std::string& name, SceneDocument& out);
    // Builds every object of the scene and wakes them in scene order. Returns the data errors
    // (each also logged).
    static std::vector<std::string> Build(Engine& engine, const SceneDocument& doc);
    static GameObject* Instantiate(Engine& engine, const Prefab* prefab, Transform* parent,
                                   const Vector3* position, const Quaternion* rotation);
    static GameObject* Clone(Engine& engine, GameObject* original, Transform* parent,
                             const Vector3* position, const Quaternion* rotation);
    // An object and its children as scene data (the fields that Bind lists).
    static nlohmann::json Serialize(GameObject& object);
    // The data errors of the last Build, Instantiate or Clone.
    static const std::vector<std::string>& LastErrors();
    // Prefab overrides: base with over merged in.
    static nlohmann::json Merge(const nlohmann::json& base, const nlohmann::json& over);
};

}  // namespace engine
