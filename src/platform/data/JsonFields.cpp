/*
 * Turns JSON values into typed component fields, and sprites and sounds back into their paths. A
 * component's Bind calls an overload for each field; the overload looks its key up through Take,
 * checks the JSON kind and either writes the variable or adds a line to the caller's error list,
 * so one bad value does not stop the other fields. An absent key leaves the variable as it was,
 * which is how defaults survive. Take also records the keys it found, and Finish, called after
 * Bind, reports what is left over.
 */
#include "platform/data/JsonFields.h"

#include "platform/audio/AudioClip.h"
#include "platform/data/Resources.h"
#include "platform/render/Sprite.h"

using nlohmann::json;

namespace engine {
namespace {

// Reads minN to maxN numbers into out, which the caller fills with defaults first. When the result
// is false, out may be partly written, so callers copy from it only on true.
bool ReadVector(const json& j, float* out, std::size_t minN, std::size_t maxN) {
    if (j.is_array()) {
        if (j.size() < minN || j.size() > maxN) return false;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        const char* keys[4] = {"x", "y", "z", "w"};
        std::size_t n = 0;
        for (std::size_t i = 0; i < maxN; ++i) {
            if (!j.contains(keys[i])) continue;
            if (!j[keys[i]].is_number()) return false;
            out[i] = j[keys[i]].get<float>();
            ++n;
        }
        // Comparing n with j.size() refuses foreign keys: {"x": 1, "y": 2, "q": 3} finds n = 2
        // against a size of 3. Which keys are present does not matter, only how many: {"x": 1,
        // "z": 3} passes for a Vector3, and out[1] keeps its default.
        return n >= minN && n == j.size();
    }
    return false;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string KindOf(const json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    // Integers also answer true to is_number, so they have to be tested first.
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    return "an object";
}

}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, Resources& resources, std::string where,
                                 std::vector<std::string>& errors)
    : object_(object), resources_(resources), where_(std::move(where)), errors_(errors) {}

// The pointer goes into object_, so it lasts only as long as that JSON does. A key counts as taken
// even when its value then proves to be of the wrong kind; otherwise Finish would report it a
// second time as unknown.
const json* JsonFieldReader::Take(const char* name) {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(name);
    if (it == object_.end()) return nullptr;
    taken_.insert(name);
    return &*it;
}

void JsonFieldReader::Error(const char* name, const std::string& what) {
    errors_.push_back(where_ + "." + name + ": " + what);
}

void JsonFieldReader::Field(const char* name, bool& v) {
    if (const json* j = Take(name)) {
        if (j->is_boolean()) v = j->get<bool>();
        else Error(name, "expected true or false, found " + KindOf(*j));
    }
}

void JsonFieldReader::Field(const char* name, int& v) {
    if (const json* j = Take(name)) {
        // A value written 1.0 is a floating-point number to the parser and is refused here, while
        // the float overload also takes an integer such as 1.
        if (j->is_number_integer()) v = j->get<int>();
        else Error(name, "expected an integer, found " + KindOf(*j));
    }
}

void JsonFieldReader::Field(const char* name, float& v) {
    if (const json* j = Take(name)) {
        if (j->is_number()) v = j->get<float>();
        else Error(name, "expected a number, found " + KindOf(*j));
    }
}

void JsonFieldReader::Field(const char* name, std::string& v) {
    if (const json* j = Take(name)) {
        if (j->is_string()) v = j->get<std::string>();
        else Error(name, "expected a string, found " + KindOf(*j));
    }
}

void JsonFieldReader::Field(const char* name, Vector2& v) {
    if (const json* j = Take(name)) {
        float f[2] = {v.x, v.y};
        if (ReadVector(*j, f, 2, 2)) v = {f[0], f[1]};
        else Error(name, "expected [x, y]");
    }
}

void JsonFieldReader::Field(const char* name, Vector3& v) {
    if (const json* j = Take(name)) {
        // z starts at 0, not at v.z, so [x, y] sets z to 0 whatever the field held before.
        float f[3] = {v.x, v.y, 0};
        if (ReadVector(*j, f, 2, 3)) v = {f[0], f[1], f[2]};
        else Error(name, "expected [x, y] or [x, y, z]");
    }
}

void JsonFieldReader::Field(const char* name, Color& v) {
    const json* j = Take(name);
    if (!j) return;
    if (j->is_string()) {
        std::string s = j->get<std::string>();
        // The # is optional. Two digits make a byte, and b[3] starts at 255, so six digits mean
        // opaque: "#ff8000" gives 255, 128, 0, 255 and the colour (1, 0.502, 0, 1).
        if (!s.empty() && s[0] == '#') s = s.substr(1);
        bool ok = s.size() == 6 || s.size() == 8;
        int b[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; ok && i < s.size() / 2; ++i) {
            int hi = Hex(s[2 * i]), lo = Hex(s[2 * i + 1]);
            if (hi < 0 || lo < 0) ok = false;
            else b[i] = hi * 16 + lo;
        }
        if (ok) v = {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
        else Error(name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    float f[4] = {1, 1, 1, 1};
    // ReadVector also accepts objects keyed x, y, z, w; the is_array test keeps those out of
    // colours. Three numbers leave alpha at 1.
    if (j->is_array() && ReadVector(*j, f, 3, 4)) v = {f[0], f[1], f[2], f[3]};
    else Error(name, "expected [r, g, b] or [r, g, b, a] in 0..1, or \"#rrggbb\"");
}

// Null and an empty path mean no sprite and give null without an error; a wrong kind or a failed
// load gives null with one. The miss itself is logged once by Resources, but each field naming the
// sprite gets its own error here.
const Sprite* JsonFieldReader::SpriteAt(const char* name, const json& j) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) {
        Error(name, "expected a sprite's resource path, found " + KindOf(j));
        return nullptr;
    }
    std::string path = j.get<std::string>();
    if (path.empty()) return nullptr;
    const Sprite* s = resources_.LoadSprite(path);
    if (!s) Error(name, "sprite \"" + path + "\" not found");
    return s;
}

void JsonFieldReader::Field(const char* name, const Sprite*& v) {
    // Unlike the plain value overloads, this one also overwrites v when the value is bad, with
    // null.
    if (const json* j = Take(name)) v = SpriteAt(name, *j);
}

void JsonFieldReader::Field(const char* name, const AudioClip*& v) {
    const json* j = Take(name);
    if (!j) return;
    if (j->is_null()) {
        v = nullptr;
    } else if (!j->is_string()) {
        // A wrong kind leaves v as it was, whereas a path that fails to load sets it to null.
        Error(name, "expected a sound's resource path, found " + KindOf(*j));
    } else {
        std::string path = j->get<std::string>();
        v = path.empty() ? nullptr : resources_.LoadClip(path);
        if (!path.empty() && !v) Error(name, "sound \"" + path + "\" not found");
    }
}

// The values are collected in out and moved over only when every element fits, so one bad element
// leaves the old list in place. The float and string lists work the same way.
void JsonFieldReader::Field(const char* name, std::vector<int>& v) {
    const json* j = Take(name);
    if (!j) return;
    std::vector<int> out;
    bool ok = j->is_array();
    for (std::size_t i = 0; ok && i < j->size(); ++i) {
        ok = (*j)[i].is_number_integer();
        if (ok) out.push_back((*j)[i].get<int>());
    }
    if (ok) v = std::move(out);
    else Error(name, "expected an array of integers");
}

void JsonFieldReader::Field(const char* name, std::vector<float>& v) {
    const json* j = Take(name);
    if (!j) return;
    std::vector<float> out;
    bool ok = j->is_array();
    for (std::size_t i = 0; ok && i < j->size(); ++i) {
        ok = (*j)[i].is_number();
        if (ok) out.push_back((*j)[i].get<float>());
    }
    if (ok) v = std::move(out);
    else Error(name, "expected an array of numbers");
}

void JsonFieldReader::Field(const char* name, std::vector<std::string>& v) {
    const json* j = Take(name);
    if (!j) return;
    std::vector<std::string> out;
    bool ok = j->is_array();
    for (std::size_t i = 0; ok && i < j->size(); ++i) {
        ok = (*j)[i].is_string();
        if (ok) out.push_back((*j)[i].get<std::string>());
    }
    if (ok) v = std::move(out);
    else Error(name, "expected an array of strings");
}

void JsonFieldReader::Field(const char* name, std::vector<const Sprite*>& v) {
    const json* j = Take(name);
    if (!j) return;
    if (!j->is_array()) {
        Error(name, "expected an array of sprite paths");
        return;
    }
    v.clear();
    // A bad or missing sprite becomes a null entry, so the others keep their index in the list.
    for (const json& e : *j) v.push_back(SpriteAt(name, e));
}

// v receives a position in names, which Fields::Enum casts back to the enumeration, so names must
// follow the enumerators' values from 0. With three names the indexes 0 to 2 pass, and 3 falls
// through to the error. Names must match exactly, case included.
void JsonFieldReader::EnumField(const char* name, int& v, const std::vector<std::string>& names) {
    const json* j = Take(name);
    if (!j) return;
    if (j->is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == j->get<std::string>()) {
                v = static_cast<int>(i);
                return;
            }
    } else if (j->is_number_integer() && j->get<int>() >= 0 && j->get<int>() < static_cast<int>(names.size())) {
        v = j->get<int>();
        return;
    }
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    Error(name, "expected one of " + list);
}

// Has to run after Bind, since taken_ is filled only by the lookups made there.
void JsonFieldReader::Finish() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& k = it.key();
        if (k == "type" || k == "comment" || taken_.count(k)) continue;
        errors_.push_back(where_ + "." + k + ": unknown field");
    }
}

// Writes the resource path because that is what JsonFieldReader loads a sprite from.
void JsonFieldWriter::Field(const char* name, const Sprite*& v) {
    out_[name] = v ? json(v->path) : json(nullptr);
}

void JsonFieldWriter::Field(const char* name, const AudioClip*& v) {
    out_[name] = v ? json(v->path) : json(nullptr);
}

void JsonFieldWriter::Field(const char* name, std::vector<const Sprite*>& v) {
    json a = json::array();
    for (const Sprite* s : v) a.push_back(s ? json(s->path) : json(nullptr));
    out_[name] = a;
}

}  // namespace engine
