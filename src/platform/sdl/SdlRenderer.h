#pragma once
// Draws the engine's DrawFrame with an SDL renderer: the window's (accelerated or software)
// and the off-screen software one of screenshots and tests share this code, so a screenshot
// shows exactly what the window shows. Quads go through SDL_RenderGeometry, consecutive quads
// of one texture in one call; the tint is the vertex colour, blending is plain alpha.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/PictureCache.h"

namespace engine {

class Engine;

class SdlRenderer {
public:
    // Draws on `renderer`, which it does not own; its textures die with this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target, the letterbox included, to the background colour and draws the
    // quads. The caller presents.
    void Draw(const DrawFrame& frame);

    // The bytes of textures every renderer keeps, by recent use; a frame's own are kept
    // whatever they come to. The shared cache of decoded pictures gets the same budget.
    static void SetPictureBudget(std::size_t bytes);
    static std::size_t PictureBudget();
    std::size_t PictureBytes() const { return bytes_; }
    std::uint64_t PicturesLetGo() const { return letGo_; }

private:
    struct Loaded {
        SDL_Texture* texture = nullptr;  // null when the picture could not be read or made a texture
        int width = 0, height = 0;       // of the picture
        std::uint64_t usedFrame = 0;
    };
    void KeepWithinBudget();
    Loaded* TextureFor(const Sprite* sprite);
    void MakeTexture(Loaded& loaded, SDL_Surface* picture);
    Loaded* Dot();
    void Flush(SDL_Texture* batch);
    void AddQuad(const DrawQuad& quad, int textureWidth, int textureHeight);
    static bool WholePixels(const DrawQuad& quad, int textureWidth, int textureHeight, SDL_Rect& out);

    SDL_Renderer* renderer_;
    // By file: a sprite that failed to load stays null and is reported once.
    std::unordered_map<std::string, Loaded> textures_;
    Loaded dot_;
    bool dotTried_ = false;
    float maxPiece_ = 0;  // screen pixels; 0: quads are drawn whole
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t letGo_ = 0;
};

// The off-screen 720 x 1280 software renderer of screenshots, tests and benchmarks. Needs no
// display and no window.
class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False, with Error() saying why, when SDL could not make the surface or renderer.
    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    // Draws the current frame of the engine (which must be the current one) into Surface().
    void Render(Engine& engine);
    // Frees the textures the drawing made (the next Render makes them again); the surface
    // keeps the frame.
    void ReleasePictures();
    // Textures its drawing let go for the budget (SdlRenderer::SetPictureBudget).
    std::uint64_t PicturesLetGo() const { return drawer_ ? drawer_->PicturesLetGo() : 0; }
    // RGBA32 pixels, top row first, as SDL keeps them.
    SDL_Surface* Surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    DrawFrame frame_;
    std::string error_;
};

}  // namespace engine
