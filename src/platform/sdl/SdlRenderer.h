#pragma once
// Draws the engine's DrawFrame with an SDL renderer: the window's (accelerated or software)
// and the off-screen software one of screenshots and tests share this code, so a screenshot
// shows exactly what the window shows. Quads go through SDL_RenderGeometry, consecutive quads
// of one texture in one call; the tint is the vertex colour, blending is plain alpha.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"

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

private:
    struct Loaded {
        SDL_Texture* texture = nullptr;  // null when the picture could not be read or made a texture
        int width = 0, height = 0;       // of the picture
    };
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
