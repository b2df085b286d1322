#pragma once
// Scene data in and out of a component's fields. The reader reports every field of the wrong
// kind, and every key that names no field, with the place it was found.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Fields.h"

namespace engine {

class Resources;

// A JSON number as a finite float, an integer as a 32-bit int; false (out untouched) for any
// other value, also for one that does not fit.
bool JsonFloat(const nlohmann::json& j, float& out);
bool JsonInt(const nlohmann::json& j, int& out);

class JsonFieldReader : public Fields {
public:
    // where: "file: /Object/Path: Type", the prefix of every error.
    JsonFieldReader(const nlohmann::json& object, Resources& resources, std::string where,
                    std::vector<std::string>& errors);
    void Field(const char* name, bool& v) override;
    void Field(const char* name, int& v) override;
    void Field(const char* name, float& v) override;
    void Field(const char* name, std::string& v) override;
    void Field(const char* name, Vector2& v) override;
    void Field(const char* name, Vector3& v) override;
    void Field(const char* name, Color& v) override;
    void Field(const char* name, const Sprite*& v) override;
    void Field(const char* name, const AudioClip*& v) override;
    void Field(const char* name, std::vector<int>& v) override;
    void Field(const char* name, std::vector<float>& v) override;
    void Field(const char* name, std::vector<std::string>& v) override;
    void Field(const char* name, std::vector<const Sprite*>& v) override;
    void EnumField(const char* name, int& v, const std::vector<std::string>& names) override;
    void LayerField(const char* name, std::string& v) override;
    // Reports the keys that no field took ("type" and "comment" are not fields).
    void Finish();

private:
    // Null when the key is absent or the data is not an object; an explicit JSON null comes back
    // as a pointer to that null value.
    const nlohmann::json* Take(const char* name);
    void Error(const char* name, const std::string& what);
    const Sprite* SpriteAt(const char* name, const nlohmann::json& j);

    const nlohmann::json& object_;
    Resources& resources_;
    std::string where_;
    std::vector<std::string>& errors_;
    // Keys that Take has found; Finish reports the others.
    std::set<std::string> taken_;
};

// Binding leaves the component's fields unchanged, though the overloads take references. Keys
// already in out stay unless a field has the same name.
class JsonFieldWriter : public Fields {
public:
    explicit JsonFieldWriter(nlohmann::json& out) : out_(out) {}
    void Field(const char* name, bool& v) override { out_[name] = v; }
    void Field(const char* name, int& v) override { out_[name] = v; }
    void Field(const char* name, float& v) override { out_[name] = v; }
    void Field(const char* name, std::string& v) override { out_[name] = v; }
    void Field(const char* name, Vector2& v) override { out_[name] = {v.x, v.y}; }
    void Field(const char* name, Vector3& v) override { out_[name] = {v.x, v.y, v.z}; }
    void Field(const char* name, Color& v) override { out_[name] = {v.r, v.g, v.b, v.a}; }
    void Field(const char* name, const Sprite*& v) override;
    void Field(const char* name, const AudioClip*& v) override;
    void Field(const char* name, std::vector<int>& v) override { out_[name] = v; }
    void Field(const char* name, std::vector<float>& v) override { out_[name] = v; }
    void Field(const char* name, std::vector<std::string>& v) override { out_[name] = v; }
    void Field(const char* name, std::vector<const Sprite*>& v) override;
    // Writes the index, not the name; the reader accepts it while it lies within names.
    void EnumField(const char* name, int& v, const std::vector<std::string>& /*names*/) override { out_[name] = v; }

private:
    nlohmann::json& out_;
};

}  // namespace engine
