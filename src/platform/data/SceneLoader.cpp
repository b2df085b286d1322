/*
 * Turns scene and prefab JSON into game objects, and game objects back into the same kind of JSON.
 * Build, Instantiate and Clone set up a BuildContext, run the recursive BuildObject over the data,
 * pass the collected messages to Report and then hand the finished roots to the engine's Adopt. A
 * prefab reference is first expanded into plain data with its overrides merged in, so one routine
 * builds both forms. Clone works through the data as well: it serializes the original and builds
 * the result. Faulty data adds a message to the context and the work goes on.
 */
#include "platform/data/SceneLoader.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/JsonFields.h"
#include "platform/data/Resources.h"

using nlohmann::json;

namespace engine {
namespace {

// Replaced as a whole by Report, so a build without errors empties it. A call that returns before
// Report, such as Instantiate with a null prefab, leaves the earlier list in place.
std::vector<std::string> gLastErrors;

// Lives for one Build, Instantiate or Clone and is passed by reference through the recursion, so
// errors from all depths end in one list, in the order they were found.
struct BuildContext {
    Engine& engine;
    Resources& resources;
    // Only the start of messages: a clone puts "copy of NAME" here, which is no path.
    std::string file;
    std::vector<std::string> errors;
    // While an instance's objects are built: " (prefab FILE)", so errors name both files.
    std::string fromPrefab;
};

// The engine components that an object may give under a key of its own, in the order they
// are added (the order their hooks run in).
const std::pair<const char*, const char*> kBuiltins[] = {
    {"sprite", "SpriteRenderer"}, {"box", "BoxCollider2D"}, {"circle", "CircleCollider2D"},
    {"rigidbody", "Rigidbody2D"}, {"particles", "ParticleSystem"}, {"animation", "Animation"},
    {"camera", "Camera"},
};

// Keeps the order of base and appends what finds no partner. With key "type", base [{A, x 1}, {B}]
// and over [{A, x 2}, {C}] give [{A, x 2}, {B}, {C}].
json MergeList(const json& base, const json& over, const char* key) {
    json out = base;
    for (const json& o : over) {
        bool merged = false;
        if (o.is_object() && o.contains(key)) {
            // The search runs over out and not base, so two overrides with the same key value end
            // in one entry even when base has none. Only the first match takes the override.
            for (json& b : out)
                if (b.is_object() && b.contains(key) && b[key] == o[key]) {
                    b = SceneLoader::Merge(b, o);
                    merged = true;
                    break;
                }
        }
        // Entries without the key, or that are no objects at all, are kept too; BuildObject
        // reports the unusable ones with their place.
        if (!merged) out.push_back(o);
    }
    return out;
}

// Transform values past these are no scene's: the view is 12.8 units high, and the game hides
// things a few hundred units away. Bigger ones (a damaged file's 1e300) are refused at load,
// before they can reach the drawing or the physics.
constexpr float kMaxPosition = 100000, kMaxScale = 10000, kMaxDegrees = 100000;

// Numbers into out, each finite and within limit; false when the value has another shape,
// and bad (naming it) when a number is out of range.
bool ReadFloats(const json& j, float* out, std::size_t minN, std::size_t maxN, float limit, std::string& bad) {
    auto one = [&](const json& v, float& f) {
        // Leaves bad empty, which is how the callers tell a wrong shape from a number out of
        // range.
        if (!v.is_number()) return false;
        if (!JsonFloat(v, f) || std::fabs(f) > limit) {
            bad = v.dump();
            return false;
        }
        return true;
    };
    // A lone number is spread over maxN places: scale 2 becomes 2, 2, 2, while rotation asks for
    // one place and gets one.
    if (j.is_number()) {
        float f = 0;
        if (!one(j, f)) return false;
        for (std::size_t i = 0; i < maxN; ++i) out[i] = f;
        return true;
    }
    // A shorter array leaves the remaining places as the caller set them: z stays 0 for a position
    // and 1 for a scale. After a failure out may be partly written, so it counts only when the
    // result is true.
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!one(j[i], out[i])) return false;
    return true;
}

std::string OutOfRange(const std::string& bad, float limit) {
    return Str(": ", bad, " is out of range (at most ", limit, " either way)");
}

// Fields are applied one by one as local values; a faulty one is reported and leaves that part of
// the transform as it was, while the others still count.
void ReadTransform(BuildContext& ctx, const json& t, Transform& tr, const std::string& where) {
    if (!t.is_object()) {
        ctx.errors.push_back(where + ": transform: expected an object");
        return;
    }
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        // Fresh for each field, so a number refused in one is not blamed on the next.
        std::string bad;
        if (k == "position") {
            float p[3] = {0, 0, 0};
            // The number test comes first because ReadFloats would accept position 5 as 5, 5, 5.
            if (!v.is_number() && ReadFloats(v, p, 2, 3, kMaxPosition, bad)) tr.SetLocalPosition({p[0], p[1], p[2]});
            else if (!bad.empty()) ctx.errors.push_back(where + ": transform.position" + OutOfRange(bad, kMaxPosition));
            else ctx.errors.push_back(where + ": transform.position: expected [x, y] or [x, y, z]");
        } else if (k == "rotation") {
            float r[3] = {0, 0, 0};
            // A number turns about z only: 90 gives the angles 0, 0, 90. One out of range fails
            // here, is no array either, and so reaches the range message through bad.
            if (v.is_number() && ReadFloats(v, r, 1, 1, kMaxDegrees, bad)) tr.SetLocalEulerAngles({0, 0, r[0]});
            else if (v.is_array() && v.size() == 3 && ReadFloats(v, r, 3, 3, kMaxDegrees, bad))
                tr.SetLocalEulerAngles({r[0], r[1], r[2]});
            else if (!bad.empty()) ctx.errors.push_back(where + ": transform.rotation" + OutOfRange(bad, kMaxDegrees));
            else ctx.errors.push_back(where + ": transform.rotation: expected degrees about z, or [x, y, z]");
        } else if (k == "scale") {
            float s[3] = {1, 1, 1};
            if (ReadFloats(v, s, 2, 3, kMaxScale, bad)) tr.SetLocalScale({s[0], s[1], s[2]});
            else if (!bad.empty()) ctx.errors.push_back(where + ": transform.scale" + OutOfRange(bad, kMaxScale));
            else ctx.errors.push_back(where + ": transform.scale: expected a number, [x, y] or [x, y, z]");
        } else {
            ctx.errors.push_back(where + ": transform." + k + ": unknown field");
        }
    }
}

// The object with its prefab, if it names one, expanded.
json Expand(BuildContext& ctx, const json& raw, const std::string& where, int depth = 0) {
    // Ends the recursion. Only the object's own prefab is expanded here; a child that names one is
    // expanded when BuildObject reaches it, so overrides match children by the name written in the
    // data.
    if (!raw.is_object() || !raw.contains("prefab")) return raw;
    if (!raw["prefab"].is_string()) {
        ctx.errors.push_back(where + ": prefab: expected a resource path");
        return json::object();
    }
    std::string path = raw["prefab"].get<std::string>();
    const Prefab* p = ctx.resources.LoadPrefab(path);
    if (!p) {
        ctx.errors.push_back(where + ": prefab \"" + path + "\" not found or unreadable");
        json rest = raw;
        // The object's own fields survive a missing prefab, so it is still built from them.
        rest.erase("prefab");
        return rest;
    }
    // Stops a chain of prefab roots that leads back to itself. Depth starts at 0, so nine levels
    // expand and the tenth gives an empty object.
    if (depth > 8) {
        ctx.errors.push_back(where + ": prefab \"" + path + "\" nests too deeply");
        return json::object();
    }
    json over = raw;
    // The result must not hold "prefab" any more: BuildObject would report it as an unknown field,
    // or expand it again when called from Instantiate.
    over.erase("prefab");
    // The inner prefab is expanded first and the overrides go on top, so with several levels the
    // outermost value wins.
    json base = Expand(ctx, p->root, p->file + ": " + where, depth + 1);
    return SceneLoader::Merge(base, over);
}

void AddComponentFrom(BuildContext& ctx, GameObject* o, const std::string& type, const json& fields,
                      const std::string& where) {
    std::unique_ptr<Component> c = ComponentRegistry::Create(type);
    if (!c) {
        ctx.errors.push_back(where + ": unknown component type \"" + type + "\"");
        return;
    }
    // Fields of the wrong shape are an error, but the component is still added, with the values it
    // was created with.
    if (!fields.is_object()) {
        ctx.errors.push_back(where + ": " + type + ": expected an object of fields");
    } else {
        JsonFieldReader reader(fields, ctx.resources, where + ": " + type, ctx.errors);
        // Serialize calls the same Bind with a writer, so a component lists its fields once for
        // loading and saving. It runs before AddComponent, so the object receives a component that
        // is already filled in.
        c->Bind(reader);
        reader.Finish();
    }
    o->AddComponent(std::move(c));
}

// Returns null only when the data is no object. A non-null nameOverride beats the name in the
// data, but does not pass on to the children.
GameObject* BuildObject(BuildContext& ctx, const json& raw, Transform* parent, const std::string& parentPath,
                        const std::string* nameOverride) {
    json expanded;
    bool isInstance = raw.is_object() && raw.contains("prefab");
    // Both exits put this back, so a prefab's file is named for the instance and what lies under
    // it, but not for the siblings that follow.
    const std::string outerPrefab = ctx.fromPrefab;
    if (isInstance) {
        // The name may come from the prefab and is not known yet, hence the "?" in the path.
        expanded = Expand(ctx, raw, ctx.file + ": " + parentPath + "/?");
        if (raw["prefab"].is_string())
            if (const Prefab* p = ctx.resources.LoadPrefab(raw["prefab"].get<std::string>()))
                ctx.fromPrefab = " (prefab " + p->file + ")";
    }
    const json& obj = isInstance ? expanded : raw;
    if (!obj.is_object()) {
        ctx.errors.push_back(ctx.file + ": " + parentPath + ": expected an object");
        ctx.fromPrefab = outerPrefab;
        return nullptr;
    }
    std::string name = "GameObject";
    if (obj.contains("name")) {
        if (obj["name"].is_string()) name = obj["name"].get<std::string>();
        else ctx.errors.push_back(ctx.file + ": " + parentPath + "/?: name: expected a string");
    }
    if (nameOverride) name = *nameOverride;
    // Roots get an empty parentPath, so a Button under Menu is "/Menu/Button".
    const std::string path = parentPath + "/" + name;
    const std::string where = ctx.file + ": " + path + ctx.fromPrefab;
    GameObject* o = ctx.engine.NewObject(name, parent);

    // Sets the simple fields and reports unknown ones. Components and children wait until after
    // the loop, so their order does not depend on the order of the keys.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if (k == "name" || k == "comment" || k == "children" || k == "components" || k == "audio") continue;
        if (k == "tag") {
            if (v.is_string()) o->tag = v.get<std::string>();
            else ctx.errors.push_back(where + ": tag: expected a string");
        } else if (k == "active") {
            if (v.is_boolean()) o->SetActive(v.get<bool>());
            else ctx.errors.push_back(where + ": active: expected true or false");
        } else if (k == "transform") {
            ReadTransform(ctx, v, o->transform(), where);
        } else {
            bool builtin = false;
            for (auto& [key, type] : kBuiltins) builtin = builtin || k == key;
            if (!builtin) ctx.errors.push_back(where + ": " + k + ": unknown field");
        }
    }
    auto addBuiltin = [&](const std::string& key) {
        for (auto& [k2, type] : kBuiltins)
            if (key == k2 && obj.contains(key)) AddComponentFrom(ctx, o, type, obj[key], where);
    };
    // Fixes the order of components: these four, the audio sources, then particles, animation and
    // camera, and last the "components" list. Audio is handled apart because it is an array that
    // may give several sources.
    for (const char* key : {"sprite", "box", "circle", "rigidbody"}) addBuiltin(key);
    if (obj.contains("audio")) {
        if (!obj["audio"].is_array()) ctx.errors.push_back(where + ": audio: expected an array of audio sources");
        else
            for (const json& a : obj["audio"]) AddComponentFrom(ctx, o, "AudioSource", a, where);
    }
    for (const char* key : {"particles", "animation", "camera"}) addBuiltin(key);
    if (obj.contains("components")) {
        const json& list = obj["components"];
        if (!list.is_array()) {
            ctx.errors.push_back(where + ": components: expected an array");
        } else {
            for (const json& c : list) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    ctx.errors.push_back(where + ": components: every entry needs a \"type\"");
                    continue;
                }
                // The whole entry is passed as the fields, "type" included.
                AddComponentFrom(ctx, o, c["type"].get<std::string>(), c, where);
            }
        }
    }
    if (obj.contains("children")) {
        // Children come after the parent's own components and are built depth first in array
        // order. A child that is no object is reported and left out.
        const json& list = obj["children"];
        if (!list.is_array()) ctx.errors.push_back(where + ": children: expected an array");
        else
            for (const json& child : list) BuildObject(ctx, child, &o->transform(), path, nullptr);
    }
    ctx.fromPrefab = outerPrefab;
    return o;
}

// Logs at most 100 messages: 103 errors give 100 lines and "... and 3 more data errors". The
// stored list is not cut.
void Report(BuildContext& ctx) {
    std::size_t shown = 0;
    for (const std::string& e : ctx.errors)
        if (shown++ < 100) Log::Error(e);
    if (ctx.errors.size() > 100) Log::Error(Str("... and ", ctx.errors.size() - 100, " more data errors"));
    gLastErrors = ctx.errors;
}

// Both are world values; a null one keeps what the object already has.
void Place(GameObject* o, const Vector3* position, const Quaternion* rotation) {
    if (position) o->transform().SetPosition(*position);
    if (rotation) o->transform().SetRotation(*rotation);
}

}  // namespace

// The value in over wins, except that two objects merge key by key: {"box": {a 1, b 2}} with
// {"box": {b 3}} gives a 1, b 3. Arrays other than "components" and "children", such as "audio",
// are replaced whole. A null in over is stored as the value and does not remove the key.
json SceneLoader::Merge(const json& base, const json& over) {
    if (!base.is_object() || !over.is_object()) return over;
    json out = base;
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if ((k == "components" || k == "children") && out.contains(k) && out[k].is_array() && v.is_array())
            out[k] = MergeList(out[k], v, k == "components" ? "type" : "name");
        else if (out.contains(k) && out[k].is_object() && v.is_object())
            out[k] = Merge(out[k], v);
        else
            out[k] = v;
    }
    return out;
}

bool SceneLoader::SceneExists(const Resources& resources, const std::string& name) {
    return !resources.SceneFile(name).empty();
}

// The root is filled before its shape is checked, so after false the contents of out must not be
// used.
bool SceneLoader::Read(const Resources& resources, const std::string& name, SceneDocument& out) {
    std::string file = resources.SceneFile(name);
    if (file.empty()) {
        Log::Error(Str("scene \"", name, "\" does not exist"));
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    try {
        out.root = ParseDataJson(in);
    } catch (const std::exception& e) {
        Log::Error(Str(file, ": ", e.what()));
        return false;
    }
    // Build reads "objects" from a const document, where the key has to exist, so this check is
    // what makes a document fit for Build.
    if (!out.root.is_object() || !out.root.contains("objects") || !out.root["objects"].is_array()) {
        Log::Error(Str(file, ": a scene is an object with an array \"objects\""));
        return false;
    }
    out.name = name;
    out.file = file;
    return true;
}

std::vector<std::string> SceneLoader::Build(Engine& engine, const SceneDocument& doc) {
    BuildContext ctx{engine, engine.Assets(), doc.file, {}, {}};
    for (auto it = doc.root.begin(); it != doc.root.end(); ++it)
        if (it.key() != "objects" && it.key() != "comment") ctx.errors.push_back(doc.file + ": " + it.key() + ": unknown field");
    std::vector<GameObject*> roots;
    for (const json& o : doc.root["objects"])
        if (GameObject* g = BuildObject(ctx, o, nullptr, "", nullptr)) roots.push_back(g);
    Report(ctx);
    // Everything exists before the first Awake, so Awake may find any object of the scene.
    engine.Adopt(roots);
    // The call's own list, because an Instantiate made while the objects wake would already have
    // replaced gLastErrors.
    return ctx.errors;
}

GameObject* SceneLoader::Instantiate(Engine& engine, const Prefab* prefab, Transform* parent,
                                     const Vector3* position, const Quaternion* rotation) {
    if (!prefab) {
        Log::Error("Instantiate: no prefab");
        return nullptr;
    }
    BuildContext ctx{engine, engine.Assets(), prefab->file, {}, {}};
    // Expanded here and not in BuildObject because the clone's name is needed first. Without a
    // name in the data, the path "Prefabs/Card" gives "Card(Clone)"; without a slash, rfind's npos
    // plus 1 is 0 and the whole path is taken.
    json expanded = Expand(ctx, prefab->root, prefab->file);
    std::string base = expanded.is_object() && expanded.contains("name") && expanded["name"].is_string()
                           ? expanded["name"].get<std::string>()
                           : prefab->path.substr(prefab->path.rfind('/') + 1);
    std::string name = base + "(Clone)";
    GameObject* o = BuildObject(ctx, expanded, parent, "", &name);
    Report(ctx);
    if (!o) return nullptr;
    // Placed before Adopt, so the object wakes where the caller wants it.
    Place(o, position, rotation);
    engine.Adopt(o);
    return o;
}

// Writes every component into "components", sprites and colliders too, so a rebuild adds them in
// the order they have here. State that a component's Bind does not list is not carried over.
json SceneLoader::Serialize(GameObject& o) {
    json j;
    j["name"] = o.name;
    j["tag"] = o.tag;
    j["active"] = o.activeSelf();
    Transform& t = o.transform();
    Vector3 p = t.localPosition(), r = t.localEulerAngles(), s = t.localScale();
    j["transform"] = {{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}, {"scale", {s.x, s.y, s.z}}};
    json comps = json::array();
    for (const auto& c : o.components()) {
        json cj;
        cj["type"] = c->TypeName();
        JsonFieldWriter w(cj);
        c->Bind(w);
        // Pushed after Bind, because the list receives a copy of cj.
        comps.push_back(cj);
    }
    j["components"] = comps;
    json kids = json::array();
    for (Transform* child : t.children()) kids.push_back(Serialize(*child->gameObject()));
    j["children"] = kids;
    return j;
}

GameObject* SceneLoader::Clone(Engine& engine, GameObject* original, Transform* parent, const Vector3* position,
                               const Quaternion* rotation) {
    if (!original) {
        Log::Error("Instantiate: no original");
        return nullptr;
    }
    BuildContext ctx{engine, engine.Assets(), "copy of " + original->name, {}, {}};
    json data = Serialize(*original);
    std::string name = original->name + "(Clone)";
    GameObject* o = BuildObject(ctx, data, parent, "", &name);
    Report(ctx);
    if (!o) return nullptr;
    // With a parent the serialized local values stay, so the copy has the original's offset under
    // its new parent.
    if (!parent) {
        // A copy without a parent stands where the original stands in the world.
        o->transform().SetLocalScale(original->transform().lossyScale());
        o->transform().SetRotation(original->transform().rotation());
        // For an original without a parent local and world rotation are the same, so its angles
        // are taken over as numbers instead of through a quaternion.
        if (!original->transform().parent()) o->transform().SetLocalEulerAngles(original->transform().localEulerAngles());
        o->transform().SetPosition(original->transform().position());
    }
    // Comes last, so a position or rotation from the caller beats the one copied from the
    // original.
    Place(o, position, rotation);
    engine.Adopt(o);
    return o;
}

const std::vector<std::string>& SceneLoader::LastErrors() { return gLastErrors; }

}  // namespace engine
