/*
 * Maps resource paths to files under an ordered list of roots and keeps what it loads for the life
 * of the Resources object. Construction reads the sprite settings of the roots and the sorting
 * layers, so both are in place before the first load. A load looks in its cache, then asks
 * FindFile, then fills a new entry; failures are cached as null too. For sprites just the
 * picture's header is read, to learn its size, and MetaFor adds scale and pivot. JSON files all
 * pass through ParseDataJson, whose exceptions are caught here and logged with the file's name.
 */
#include "platform/data/Resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {

#ifndef ZT_GENERATED_ASSETS
#define ZT_GENERATED_ASSETS ""
#endif
#ifndef ZT_SOURCE_ASSETS
#define ZT_SOURCE_ASSETS ""
#endif

// roots_ must be filled first, as both readers search it.
Resources::Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {
    ReadSpriteMeta();
    ReadSortingLayers();
}

// Defined here, where Sprite and AudioClip are complete types: the header only declares them, and
// the unique_ptrs in the maps need the full type to delete.
Resources::~Resources() = default;

// A non-empty variable replaces the build's folders entirely. Empty parts are dropped: "a::b"
// pushes "a", finds nothing between the colons, pushes "b", and start then passes the end and
// stops the loop.
std::vector<std::string> Resources::DefaultRoots() {
    std::vector<std::string> roots;
    if (const char* env = std::getenv("ZT_ASSET_ROOTS"); env && *env) {
        std::string s = env;
        std::size_t start = 0;
        while (start <= s.size()) {
            std::size_t end = s.find(':', start);
            if (end == std::string::npos) end = s.size();
            if (end > start) roots.push_back(s.substr(start, end - start));
            start = end + 1;
        }
        return roots;
    }
    // A blank folder is left out, since joining it to a relative path would search the working
    // directory.
    for (const char* r : {ZT_GENERATED_ASSETS, ZT_SOURCE_ASSETS})
        if (*r) roots.emplace_back(r);
    return roots;
}

// An absolute path is refused because joining it with operator/ would discard the root. The ".."
// test looks at plain text, so a name such as "a..b" is refused as well. With the error_code
// overload a root that cannot be read counts as not holding the file instead of throwing.
std::string Resources::FindFile(const std::string& relative) const {
    // Resource paths come from scene data: nothing may climb out of the asset roots.
    if (relative.empty() || relative[0] == '/' || relative.find("..") != std::string::npos) return "";
    std::error_code ec;
    for (const auto& root : roots_) {
        fs::path p = fs::path(root) / relative;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

// Walks the roots from last to first, so that the assignment for an earlier root overwrites a
// later one's. A root without sprites.json is skipped silently; in a broken one, the entries read
// before the error stay.
void Resources::ReadSpriteMeta() {
    // Every root may describe its sprites; an earlier root's entries win.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        fs::path p = fs::path(*it) / "sprites.json";
        std::ifstream in(p);
        if (!in) continue;
        try {
            json j = ParseDataJson(in);
            for (auto& [prefix, v] : j.at("prefixes").items()) {
                // Starts from the defaults for each entry, so roots are not merged within a
                // prefix: an entry that gives only ppu has a centred pivot, whatever a later root
                // says.
                SpriteMeta m;
                m.ppu = v.value("ppu", 100.0f);
                if (v.contains("pivot")) m.pivot = {v["pivot"].at(0).get<float>(), v["pivot"].at(1).get<float>()};
                meta_[prefix] = m;
            }
        } catch (const std::exception& e) {
            Log::Error(Str(p.string(), ": ", e.what()));
        }
    }
}

void Resources::ReadSortingLayers() {
    json j = LoadSettings("sorting-layers");
    // Null covers both a missing file and one that LoadSettings has already logged; the layer
    // names are then left alone.
    if (j.is_null()) return;
    try {
        SortingLayers::Set(j.at("layers").get<std::vector<std::string>>());
    } catch (const std::exception& e) {
        Log::Error(Str("settings/sorting-layers.json: layers: ", e.what()));
    }
}

json Resources::LoadSettings(const std::string& name) const {
    std::string file = FindFile("settings/" + name + ".json");
    if (file.empty()) return nullptr;
    std::ifstream in(file);
    try {
        return ParseDataJson(in);
    } catch (const std::exception& e) {
        Log::Error(Str(file, ": ", e.what()));
        return nullptr;
    }
}

// The longest matching prefix wins as a whole: with "UI/" and "UI/Icons/", the path "UI/Icons/a"
// takes the second entry (9 characters against 3). Prefixes are plain text, not folders, so "UI"
// would also match "UIBig/x". Without a match the defaults are returned.
Resources::SpriteMeta Resources::MetaFor(const std::string& path) const {
    SpriteMeta best;
    std::size_t bestLen = 0;
    for (const auto& [prefix, m] : meta_)
        if (prefix.size() >= bestLen && path.compare(0, prefix.size(), prefix) == 0) best = m, bestLen = prefix.size();
    return best;
}

namespace {
// One hint shared by every Resources object; as a static inside a function it is built on first
// use, whatever the order in which other statics start.
Resources::PictureHint& Hint() {
    static Resources::PictureHint hint;
    return hint;
}
}  // namespace

void Resources::SetPictureHint(PictureHint hint) { Hint() = std::move(hint); }

void Resources::PrefetchSprites(const std::vector<std::string>& paths) {
    // Tested before any loading, so without a hint no file is opened and no warning logged.
    if (!Hint()) return;
    std::vector<std::string> files;
    // Loads the sprites as a side effect, so later LoadSprite calls find them cached. Missing ones
    // are left out of the list.
    for (const std::string& path : paths)
        if (const Sprite* s = LoadSprite(path)) files.push_back(s->file);
    Hint()(std::move(files));
}

// The pointer stays valid until this Resources is destroyed: the map owns each Sprite through a
// unique_ptr, so growing the map does not move it.
const Sprite* Resources::LoadSprite(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    std::string file = PictureFile(path);
    int w = 0, h = 0;
    if (file.empty()) {
        // The contents decide the format, not the extension: a WebP stored under a .png name is
        // still accepted.
        Log::Warning(Str("sprite \"", path, "\" not found"));
    } else if (!ReadPngSize(file, w, h) && !ReadWebpSize(file, w, h)) {
        Log::Warning(Str("sprite \"", path, "\": ", file, " is not a PNG or WebP"));
    } else if (w <= 0 || h <= 0 || w > kMaxSpriteSide || h > kMaxSpriteSide) {
        // Decoding it would take gigabytes for a picture no screen shows: drawn as nothing.
        Log::Warning(Str("sprite \"", path, "\": ", file, " claims ", w, " x ", h, " pixels, more than ",
                         kMaxSpriteSide, " on a side; not drawn"));
    } else {
        sprite = std::make_unique<Sprite>();
        sprite->path = path;
        sprite->file = file;
        sprite->width = w;
        sprite->height = h;
        SpriteMeta m = MetaFor(path);
        sprite->pixelsPerUnit = m.ppu;
        sprite->pivot = m.pivot;
    }
    const Sprite* out = sprite.get();
    sprites_[path] = std::move(sprite);  // a miss is remembered too, so it is reported once
    return out;
}

// A .wav is preferred to an .ogg of the same name. A file whose length cannot be read still yields
// a clip, with a warning on the first load only.
const AudioClip* Resources::LoadClip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second.get();
    std::unique_ptr<AudioClip> clip;
    std::string file = FindFile(path + ".wav");
    if (file.empty()) file = FindFile(path + ".ogg");
    if (file.empty()) {
        Log::Warning(Str("sound \"", path, "\" not found"));
    } else {
        clip = std::make_unique<AudioClip>();
        clip->path = path;
        clip->file = file;
        if (!ReadSoundInfo(file, *clip)) Log::Warning(Str("sound \"", path, "\": cannot read its length from ", file));
    }
    const AudioClip* out = clip.get();
    clips_[path] = std::move(clip);
    return out;
}

// Throws on bad input, so callers need a try block. A stream that could not be opened gives empty
// text, which the parser rejects as a syntax error.
nlohmann::json ParseDataJson(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One pass over the brackets outside strings, before anything recursive sees the text.
    int depth = 0;
    // Brackets within strings must not count, and an escaped quote must not end the string: in
    // "a\"[" the bracket is still text.
    bool inString = false, escaped = false;
    std::size_t line = 1;
    for (char c : text) {
        if (c == '\n') ++line;
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 128 open brackets pass and the 129th throws.
            if (++depth > kMaxJsonDepth)
                throw std::runtime_error(Str("line ", line, ": nested deeper than ", kMaxJsonDepth, " levels"));
        } else if (c == ']' || c == '}') {
            // May go below zero on a stray closing bracket; json::parse then rejects the text.
            --depth;
        }
    }
    return json::parse(text);
}

// Cached like sprites, so a broken file is parsed and logged once.
const Prefab* Resources::LoadPrefab(const std::string& path) {
    auto it = prefabs_.find(path);
    if (it != prefabs_.end()) return it->second.get();
    std::unique_ptr<Prefab> prefab;
    // "Prefabs/Coin" lives in prefabs/Coin.json.
    std::string rel = path;
    if (rel.compare(0, 8, "Prefabs/") == 0) rel = "prefabs/" + rel.substr(8);
    std::string file = FindFile(rel + ".json");
    if (file.empty()) {
        Log::Error(Str("prefab \"", path, "\" not found"));
    } else {
        std::ifstream in(file);
        try {
            prefab = std::make_unique<Prefab>();
            prefab->path = path;
            prefab->file = file;
            prefab->root = ParseDataJson(in);
            if (!prefab->root.is_object()) throw std::runtime_error("the prefab must be one JSON object");
        } catch (const std::exception& e) {
            Log::Error(Str(file, ": ", e.what()));
            // The object was created before parsing, so it must be dropped here; otherwise callers
            // would get a prefab without a usable root.
            prefab.reset();
        }
    }
    const Prefab* out = prefab.get();
    prefabs_[path] = std::move(prefab);
    return out;
}

std::string Resources::PictureFile(const std::string& path) const {
    std::string file = FindFile(path + ".png");
    return file.empty() ? FindFile(path + ".webp") : file;
}

// A slash is refused, so a scene name can only mean a file directly in scenes/.
std::string Resources::SceneFile(const std::string& sceneName) const {
    if (sceneName.empty() || sceneName.find('/') != std::string::npos) return "";
    return FindFile("scenes/" + sceneName + ".json");
}

const Sprite* LoadSprite(const std::string& path) { return Engine::Current().Assets().LoadSprite(path); }
void PrefetchSprites(const std::vector<std::string>& paths) { Engine::Current().Assets().PrefetchSprites(paths); }
const AudioClip* LoadClip(const std::string& path) { return Engine::Current().Assets().LoadClip(path); }
const Prefab* LoadPrefab(const std::string& path) { return Engine::Current().Assets().LoadPrefab(path); }

// Reads the first 24 bytes: the 8-byte signature, the length and type of the first chunk, then
// width at offset 16 and height at 20. The outputs may be written even when the result is false.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), 24)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, sig, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // Big-endian: 00 00 01 00 is 256. Clamped to the largest int, since a greater value would turn
    // negative in the cast; LoadSprite then refuses it as too large.
    auto be = [](const unsigned char* p) {
        std::uint32_t v = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        return static_cast<int>(std::min<std::uint32_t>(v, 0x7fffffff));
    };
    width = be(head + 16);
    height = be(head + 20);
    return width > 0 && height > 0;
}

// A RIFF container: the first chunk's type is at offset 12 and its data at 20, after the chunk's
// size. 30 bytes reach the end of the longest layout used here, VP8X, whose height ends at data +
// 10.
bool ReadWebpSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[30];
    if (!in.read(reinterpret_cast<char*>(head), 30)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WEBP", 4) != 0) return false;
    // Little-endian, starting from the last byte: ff 03 00 gives 0x3ff = 1023, which as a VP8X
    // width means 1024.
    auto le = [](const unsigned char* p, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
        return v;
    };
    const unsigned char* chunk = head + 12;
    const unsigned char* data = head + 20;
    if (std::memcmp(chunk, "VP8X", 4) == 0) {  // extended (alpha): the canvas size, less one
        width = static_cast<int>(le(data + 4, 3) + 1);
        height = static_cast<int>(le(data + 7, 3) + 1);
    } else if (std::memcmp(chunk, "VP8 ", 4) == 0) {  // lossy: after the frame tag and start code
        if (data[3] != 0x9d || data[4] != 0x01 || data[5] != 0x2a) return false;
        // The low 14 bits are the size; the top two hold a scaling hint and are masked off.
        width = static_cast<int>(le(data + 6, 2) & 0x3fff);
        height = static_cast<int>(le(data + 8, 2) & 0x3fff);
    } else if (std::memcmp(chunk, "VP8L", 4) == 0) {  // lossless: 14 bits each, less one
        if (data[0] != 0x2f) return false;
        // Width sits in the low 14 bits and height in the next 14. For 100 x 50 the value is 49 <<
        // 14 | 99 = 802915, which splits back into 99 + 1 and 49 + 1.
        const std::uint32_t bits = le(data + 1, 4);
        width = static_cast<int>((bits & 0x3fff) + 1);
        height = static_cast<int>((bits >> 14 & 0x3fff) + 1);
    } else {
        return false;
    }
    return width > 0 && height > 0;
}

}  // namespace engine
