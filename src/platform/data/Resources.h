#pragma once
// Finds files under the asset roots (the build's generated folder first, then assets/) and
// loads sprites, sounds and prefabs by resource path, once each. A missing resource is
// reported once and comes back null; the game goes on without it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace engine {

struct Sprite;
struct AudioClip;

// Parses a data file's JSON; throws (with a message for the log) on a syntax error or on
// nesting deeper than kMaxJsonDepth, which no real scene needs and which would otherwise
// overflow the stack of everything that walks the document.
constexpr int kMaxJsonDepth = 128;
// Larger sprites are refused before decoding: no picture of the game comes near it.
constexpr int kMaxSpriteSide = 8192;
nlohmann::json ParseDataJson(std::istream& in);

// An object template: its JSON, as a scene would hold it.
struct Prefab {
    std::string path;  // "Prefabs/Coin"
    std::string file;
    nlohmann::json root;
};

class Resources {
public:
    explicit Resources(std::vector<std::string> roots);
    ~Resources();
    // ZT_ASSET_ROOTS (colon-separated) if set, else the build's folders.
    static std::vector<std::string> DefaultRoots();
    const std::vector<std::string>& Roots() const { return roots_; }

    // The first root holding the relative path; "" when none does.
    std::string FindFile(const std::string& relative) const;
    // The file of a picture: its PNG, else its WebP (the browser's smaller pictures); "" when
    // neither is there.
    std::string PictureFile(const std::string& path) const;
    const Sprite* LoadSprite(const std::string& path);
    // Sprites about to be drawn: a back end that decodes pictures ahead is handed their
    // files (the window does, on a thread of its own); without one nothing happens at all.
    void PrefetchSprites(const std::vector<std::string>& paths);
    using PictureHint = std::function<void(std::vector<std::string> files)>;
    static void SetPictureHint(PictureHint hint);
    const AudioClip* LoadClip(const std::string& path);
    const Prefab* LoadPrefab(const std::string& path);
    std::string SceneFile(const std::string& sceneName) const;
    // A settings file of assets/settings/, parsed; null JSON when missing or broken (logged).
    nlohmann::json LoadSettings(const std::string& name) const;

private:
    struct SpriteMeta {
        float ppu = 100;
        Vector2 pivot{0.5f, 0.5f};
    };
    SpriteMeta MetaFor(const std::string& path) const;
    void ReadSpriteMeta();
    void ReadSortingLayers();

    std::vector<std::string> roots_;
    std::map<std::string, SpriteMeta> meta_;  // by path prefix; the longest wins
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::unordered_map<std::string, std::unique_ptr<Prefab>> prefabs_;
};

// The current engine's resources, in the words the game uses.
const Sprite* LoadSprite(const std::string& path);
void PrefetchSprites(const std::vector<std::string>& paths);
const AudioClip* LoadClip(const std::string& path);
const Prefab* LoadPrefab(const std::string& path);

// Width and height of a PNG from its header; false when it is not a PNG.
bool ReadPngSize(const std::string& file, int& width, int& height);
// Width and height of a WebP (lossy, lossless or extended) from its header; false when it is
// not a WebP.
bool ReadWebpSize(const std::string& file, int& width, int& height);

}  // namespace engine
