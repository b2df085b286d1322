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
    // Draws on `renderer`, which it does not own; its textures die with this object. A
    // software renderer's target surface, when given, is drawn into straight from the
    // decoded pictures (SoftwareTriangles.h: SDL's pixels, without SDL's copies of the
    // pictures and at a fraction of the cost); SDL draws only what that code declines.
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target, the letterbox included, to the background colour and draws the
    // quads. The caller presents.
    void Draw(const DrawFrame& frame);

private:
    struct Loaded {
        SDL_Texture* texture = nullptr;        // drawing into a target: made when SDL must draw it
        const SDL_Surface* picture = nullptr;  // its decoded pixels (owned by the run's cache)
        bool reported = false;                 // a texture SDL could not make is reported once
    };
    Loaded* TextureFor(const Sprite* sprite);
    SDL_Texture* Texture(Loaded& loaded);
    Loaded* Dot();
    bool Direct(const Loaded& loaded) const;
    void Flush(Loaded* batch);
    void AddQuad(const DrawQuad& quad, int textureWidth, int textureHeight);
    static bool WholePixels(const DrawQuad& quad, int textureWidth, int textureHeight, SDL_Rect& out);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    // By file: a sprite that failed to load stays null and is reported once.
    std::unordered_map<std::string, Loaded> textures_;
    Loaded dot_;
    SDL_Surface* dotPicture_ = nullptr;
    bool nearest_ = true;  // SDL's textures scale to the nearest pixel (its default)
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
    // Frees the pictures' copies the drawing made (the next Render makes them again); the
    // surface keeps the frame.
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
