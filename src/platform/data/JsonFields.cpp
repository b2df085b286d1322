/*
 * Moves component fields between JSON and C++ by name, as visitors that a component's Bind calls
 * field by field. On reading, each typed method gets its value from Take, which also notes the key
 * as known, then either converts it or adds a message to the caller's error list. An absent key
 * leaves the field as it was, so the values a component starts with act as defaults. Finish must
 * run after the last field, since it reports the keys not noted by then. Sprites and sounds travel
 * as resource paths, which the reader resolves through Resources and the writer puts back.
 */
#include "platform/data/JsonFields.h"

#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/data/Resources.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

using nlohmann::json;

namespace engine {

// Integers pass too, since is_number covers them: 3 becomes 3.0f.
bool JsonFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    // Read as the double it is: a float cannot hold 1e300, and converting it would be undefined.
    const double d = j.get<double>();
    // The range test has to come before the cast, so that the narrowing never meets a value
    // outside float's range.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// The parser stores non-negative integers as unsigned and negative ones as signed, so each kind is
// compared in its own type; read as signed, a huge unsigned value could wrap to a negative one and
// slip through. 3000000000 exceeds 2147483647 and fails, and 3.0 fails as well because it is
// stored as a float.
bool JsonInt(const json& j, int& out) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                  j.get<std::int64_t>() > std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(j.get<std::int64_t>());
    return true;
}

namespace {

// Accepts [1, 2] or {"x": 1, "y": 2}. On failure some of out may already be overwritten, which is
// why callers pass a scratch array and copy it only on success. Components that are left out keep
// what the caller put there.
bool ReadVector(const json& j, float* out, std::size_t minN, std::size_t maxN) {
    if (j.is_array()) {
        if (j.size() < minN || j.size() > maxN) return false;
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!JsonFloat(j[i], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        const char* keys[4] = {"x", "y", "z", "w"};
        std::size_t n = 0;
        for (std::size_t i = 0; i < maxN; ++i) {
            if (!j.contains(keys[i])) continue;
            if (!JsonFloat(j[keys[i]], out[i])) return false;
            ++n;
        }
        // Comparing with the object's size rejects stray keys: with maxN 3, {"x": 1, "y": 2, "w":
        // 3} finds n = 2 but has size 3, so it fails.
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

// Wording for error messages. Integers are tested before numbers because is_number is true for
// both.
std::string KindOf(const json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    return "an object";
}

}  // namespace

// Holds references to the object, the resources and the error list, so all three must outlive the
// reader; only the prefix is its own.
JsonFieldReader::JsonFieldReader(const json& object, Resources& resources, std::string where,
                                 std::vector<std::string>& errors)
    : object_(object), resources_(resources), where_(std::move(where)), errors_(errors) {}

// The name is noted before the value's kind is checked, so a field of the wrong kind gives one
// error here and is not reported again as unknown by Finish. The pointer leads into object_
// itself.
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

// Two messages for two mistakes: 2.5 is "expected an integer, found a number", while 3000000000 is
// out of range. Either way v keeps its value.
void JsonFieldReader::Field(const char* name, int& v) {
    if (const json* j = Take(name)) {
        if (!j->is_number_integer()) Error(name, "expected an integer, found " + KindOf(*j));
        else if (!JsonInt(*j, v)) Error(name, j->dump() + " is out of range (a 32-bit integer)");
    }
}

void JsonFieldReader::Field(const char* name, float& v) {
    if (const json* j = Take(name)) {
        if (!j->is_number()) Error(name, "expected a number, found " + KindOf(*j));
        else if (!JsonFloat(*j, v)) Error(name, j->dump() + " is out of range (a finite 32-bit float)");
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
        else Error(name, "expected [x, y] of finite numbers");
    }
}

void JsonFieldReader::Field(const char* name, Vector3& v) {
    if (const json* j = Take(name)) {
        // z starts at 0, not at the field's current z, so [x, y] puts the object at depth 0.
        float f[3] = {v.x, v.y, 0};
        if (ReadVector(*j, f, 2, 3)) v = {f[0], f[1], f[2]};
        else Error(name, "expected [x, y] or [x, y, z] of finite numbers");
    }
}

// Text may leave out the '#', and without an alpha pair the colour is opaque. "#ff8000" gives the
// bytes 255, 128, 0 and 255, so about (1, 0.502, 0, 1).
void JsonFieldReader::Field(const char* name, Color& v) {
    const json* j = Take(name);
    if (!j) return;
    if (j->is_string()) {
        std::string s = j->get<std::string>();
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
    // Checked to be an array first, because ReadVector would also take an object with the keys x,
    // y, z and w, which are no names for colour channels.
    if (j->is_array() && ReadVector(*j, f, 3, 4)) v = {f[0], f[1], f[2], f[3]};
    else Error(name, "expected [r, g, b] or [r, g, b, a] in 0..1, or \"#rrggbb\"");
}

// Null and an empty path both mean "no sprite" and are no error. Resources logs a missing picture
// once, but the error added here comes up for every field that names it.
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

// Once the key is present v is overwritten, even by null after an error, unlike the number fields,
// which keep their old value.
void JsonFieldReader::Field(const char* name, const Sprite*& v) {
    if (const json* j = Take(name)) v = SpriteAt(name, *j);
}

void JsonFieldReader::Field(const char* name, const AudioClip*& v) {
    const json* j = Take(name);
    if (!j) return;
    if (j->is_null()) {
        v = nullptr;
    } else if (!j->is_string()) {
        Error(name, "expected a sound's resource path, found " + KindOf(*j));
    } else {
        std::string path = j->get<std::string>();
        v = path.empty() ? nullptr : resources_.LoadClip(path);
        if (!path.empty() && !v) Error(name, "sound \"" + path + "\" not found");
    }
}

void JsonFieldReader::Field(const char* name, std::vector<int>& v) {
    const json* j = Take(name);
    if (!j) return;
    // Built aside and moved in only when every element fits: [1, 2, "x"] leaves v untouched, while
    // [] empties it.
    std::vector<int> out;
    bool ok = j->is_array();
    for (std::size_t i = 0; ok && i < j->size(); ++i) {
        int e = 0;
        ok = JsonInt((*j)[i], e);
        if (ok) out.push_back(e);
    }
    if (ok) v = std::move(out);
    else Error(name, "expected an array of 32-bit integers");
}

void JsonFieldReader::Field(const char* name, std::vector<float>& v) {
    const json* j = Take(name);
    if (!j) return;
    std::vector<float> out;
    bool ok = j->is_array();
    for (std::size_t i = 0; ok && i < j->size(); ++i) {
        float e = 0;
        ok = JsonFloat((*j)[i], e);
        if (ok) out.push_back(e);
    }
    if (ok) v = std::move(out);
    else Error(name, "expected an array of finite numbers");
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
    // Elements that name no sprite, or one that is missing, stay in the list as null, so the
    // indices still match those in the scene data.
    v.clear();
    for (const json& e : *j) v.push_back(SpriteAt(name, e));
}

// Names are compared exactly, with case. For the names A and B, both "B" and 1 store 1, while 2 or
// "b" falls through to the error, which lists the valid names.
void JsonFieldReader::EnumField(const char* name, int& v, const std::vector<std::string>& names) {
    const json* j = Take(name);
    if (!j) return;
    if (j->is_string()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == j->get<std::string>()) {
                v = static_cast<int>(i);
                return;
            }
    } else if (int i = -1; JsonInt(*j, i) && i >= 0 && i < static_cast<int>(names.size())) {
        v = i;
        return;
    }
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    Error(name, "expected one of " + list);
}

// Depends on the layer names that Resources hands to SortingLayers when it is constructed.
void JsonFieldReader::LayerField(const char* name, std::string& v) {
    const json* j = Take(name);
    if (!j) return;
    if (!j->is_string()) Error(name, "expected a sorting layer's name, found " + KindOf(*j));
    else if (!SortingLayers::Has(j->get<std::string>()))
        Error(name, "no sorting layer \"" + j->get<std::string>() + "\" (settings/sorting-layers.json)");
    else v = j->get<std::string>();
}

// Adds one error for each leftover key, which is how a misspelt field name comes to light.
void JsonFieldReader::Finish() {
    if (!object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& k = it.key();
        if (k == "type" || k == "comment" || taken_.count(k)) continue;
        errors_.push_back(where_ + "." + k + ": unknown field");
    }
}

void JsonFieldWriter::Field(const char* name, const Sprite*& v) {
    out_[name] = v ? json(v->path) : json(nullptr);
}

void JsonFieldWriter::Field(const char* name, const AudioClip*& v) {
    out_[name] = v ? json(v->path) : json(nullptr);
}

// Starts from json::array() because a default json is null: an empty list must come out as [],
// which the reader accepts, where null would be an error.
void JsonFieldWriter::Field(const char* name, std::vector<const Sprite*>& v) {
    json a = json::array();
    for (const Sprite* s : v) a.push_back(s ? json(s->path) : json(nullptr));
    out_[name] = a;
}

}  // namespace engine
