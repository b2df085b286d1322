#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

namespace engine {
namespace {

constexpr int kDotSize = 64;
// SDL's software triangle filler (2.26) overflows on triangles that are large both on screen
// and in texels: it maps the texture wrongly and may crash. Big quads are cut into pieces no
// longer than this on screen, which keeps it exact for textures up to 2048 pixels.
constexpr float kSoftwarePiece = 256;
constexpr int kMaxPieces = 64;

float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

// Corners in the order bottom-left, bottom-right, top-right, top-left; s across, t up.
Vector2 Bilinear(const Vector2 (&c)[4], float s, float t) {
    const Vector2 bottom = c[0] + (c[1] - c[0]) * s, top = c[3] + (c[2] - c[3]) * s;
    return bottom + (top - bottom) * t;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

std::size_t TextureBytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

std::size_t gPictureBudget = kDefaultPictureBudget;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        maxPiece_ = kSoftwarePiece;
}

void SdlRenderer::SetPictureBudget(std::size_t bytes) {
    gPictureBudget = bytes;
    PictureCache::Shared().SetBudget(bytes);
}

std::size_t SdlRenderer::PictureBudget() { return gPictureBudget; }

SdlRenderer::~SdlRenderer() {
    for (auto& [file, loaded] : textures_)
        if (loaded.texture) SDL_DestroyTexture(loaded.texture);
    if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

SdlRenderer::Loaded* SdlRenderer::TextureFor(const Sprite* sprite) {
    if (!sprite) return Dot();
    auto it = textures_.find(sprite->file);
    if (it != textures_.end()) {
        it->second.usedFrame = frame_;
        return &it->second;
    }
    Loaded& loaded = textures_[sprite->file];
    loaded.usedFrame = frame_;
    // The texture holds the pixels from here on: the decoded picture is left to the cache,
    // which lets it go when it needs the room.
    if (Picture picture = PictureCache::Shared().Get(sprite->file)) {
        MakeTexture(loaded, picture.get());
        bytes_ += TextureBytes(loaded.width, loaded.height);
    } else {
        Log::Warning(Str("sprite \"", sprite->path, "\": cannot load ", sprite->file, ": ", SDL_GetError()));
    }
    return &loaded;
}

void SdlRenderer::KeepWithinBudget() {
    // Past the budget, the textures used longest ago go, never one this frame drew; each comes
    // back (decoded again if the cache has let its picture go too) when it is next drawn.
    if (bytes_ <= gPictureBudget) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> oldest;
    for (const auto& [file, loaded] : textures_)
        if (loaded.usedFrame < frame_) oldest.emplace_back(loaded.usedFrame, &file);
    std::sort(oldest.begin(), oldest.end());
    for (const auto& entry : oldest) {
        if (bytes_ <= gPictureBudget) break;
        auto it = textures_.find(*entry.second);
        if (it->second.texture) {
            bytes_ -= std::min(bytes_, TextureBytes(it->second.width, it->second.height));
            SDL_DestroyTexture(it->second.texture);
        }
        textures_.erase(it);
        ++letGo_;
    }
}

void SdlRenderer::MakeTexture(Loaded& loaded, SDL_Surface* picture) {
    loaded.texture = SDL_CreateTextureFromSurface(renderer_, picture);
    if (!loaded.texture) {
        Log::Warning(Str("cannot make a texture of a ", picture->w, " x ", picture->h, " picture: ", SDL_GetError()));
        return;
    }
    SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
    loaded.width = picture->w;
    loaded.height = picture->h;
}

SdlRenderer::Loaded* SdlRenderer::Dot() {
    if (dot_.texture || dotTried_) return &dot_;
    dotTried_ = true;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return &dot_;
    // White with a solid core that fades smoothly to nothing at the rim; the tint colours it.
    const float r = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kDotSize; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float t = std::clamp((1.0f - d) / 0.5f, 0.0f, 1.0f);
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = ToByte(t * t * (3 - 2 * t));
        }
    }
    MakeTexture(dot_, s);
    SDL_FreeSurface(s);
    return &dot_;
}

void SdlRenderer::Flush(SDL_Texture* batch) {
    if (!vertices_.empty() && batch)
        SDL_RenderGeometry(renderer_, batch, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::Draw(const DrawFrame& frame) {
    ++frame_;
    const Color& bg = frame.background;
    // The camera's alpha means nothing on screen: the view is always opaque. The bars beside
    // the view (a window or page of another shape) take the scene's colour: the picture seems
    // to go on rather than stop at a black edge.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(renderer_);

    SDL_Texture* batch = nullptr;
    const Sprite* lastSprite = nullptr;
    const Loaded* last = nullptr;
    for (const DrawQuad& q : frame.quads) {
        if (!last || q.sprite != lastSprite) {
            last = TextureFor(q.sprite);
            lastSprite = q.sprite;
        }
        if (!last->texture) continue;
        SDL_Rect whole;
        if (maxPiece_ > 0 && WholePixels(q, last->width, last->height, whole)) {
            // Drawn as a plain copy, in its place in the order: what is batched goes first.
            Flush(batch);
            batch = nullptr;
            SDL_Texture* texture = last->texture;
            SDL_SetTextureColorMod(texture, ToByte(q.tint.r), ToByte(q.tint.g), ToByte(q.tint.b));
            SDL_SetTextureAlphaMod(texture, ToByte(q.tint.a));
            SDL_RenderCopy(renderer_, texture, nullptr, &whole);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            continue;
        }
        if (last->texture != batch) {
            Flush(batch);
            batch = last->texture;
        }
        AddQuad(q, last->width, last->height);
    }
    Flush(batch);
    KeepWithinBudget();
}

bool SdlRenderer::WholePixels(const DrawQuad& q, int textureWidth, int textureHeight, SDL_Rect& out) {
    // Upright, the whole picture the right way round, at its own pixel size give or take the
    // rounding of its transform (127.99998 px for 128): the software renderer's geometry path
    // would blit it through its triangle or scaling code, a plain copy is several times faster.
    const Vector2(&c)[4] = q.corners;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    const Vector2(&uv)[4] = q.uvs;
    if (uv[0].x != 0 || uv[0].y != 1 || uv[1].x != 1 || uv[1].y != 1 || uv[2].x != 1 || uv[2].y != 0 || uv[3].x != 0 ||
        uv[3].y != 0)
        return false;
    constexpr float kNear = 0.01f;
    const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    if (textureWidth < 1 || textureHeight < 1 || std::fabs(c[1].x - c[0].x - w) >= kNear ||
        std::fabs(c[3].y - c[0].y - h) >= kNear)
        return false;
    const int x0 = static_cast<int>(std::lround(c[0].x)), y0 = static_cast<int>(std::lround(c[0].y));
    out = {x0, static_cast<int>(kScreenHeight) - (y0 + textureHeight), textureWidth, textureHeight};
    return true;
}

void SdlRenderer::AddQuad(const DrawQuad& q, int textureWidth, int textureHeight) {
    const SDL_Color c{ToByte(q.tint.r), ToByte(q.tint.g), ToByte(q.tint.b), ToByte(q.tint.a)};
    int across = 1, up = 1;
    if (maxPiece_ > 0) {
        const float width = std::max(Distance(q.corners[0], q.corners[1]), Distance(q.corners[3], q.corners[2]));
        const float height = std::max(Distance(q.corners[0], q.corners[3]), Distance(q.corners[1], q.corners[2]));
        across = std::clamp(static_cast<int>(std::ceil(width / maxPiece_)), 1, kMaxPieces);
        up = std::clamp(static_cast<int>(std::ceil(height / maxPiece_)), 1, kMaxPieces);
    }
    // A grid of across x up cells, bilinear between the corners (exact for the parallelograms
    // that sprites make); one cell for everything of ordinary size.
    const bool upright = q.corners[0].y == q.corners[1].y && q.corners[0].x == q.corners[3].x;
    Vector2 corners[4] = {q.corners[0], q.corners[1], q.corners[2], q.corners[3]};
    // An upright picture drawn at its own pixel size (give or take the rounding of its
    // transform, 127.99998 px for 128) is laid on whole pixels at exactly that size: the
    // software renderer then copies it row by row instead of taking its scaling path.
    if (maxPiece_ > 0 && upright && q.corners[1].x == q.corners[2].x && q.corners[2].y == q.corners[3].y) {
        const float texelsAcross = std::fabs(q.uvs[1].x - q.uvs[0].x) * static_cast<float>(textureWidth);
        const float texelsUp = std::fabs(q.uvs[3].y - q.uvs[0].y) * static_cast<float>(textureHeight);
        const float dx = q.corners[1].x - q.corners[0].x, dy = q.corners[3].y - q.corners[0].y;
        constexpr float kNear = 0.01f;
        if (std::fabs(std::fabs(dx) - texelsAcross) < kNear && std::fabs(std::fabs(dy) - texelsUp) < kNear &&
            texelsAcross >= 1 && texelsUp >= 1) {
            const float x0 = std::round(q.corners[0].x), y0 = std::round(q.corners[0].y);
            const float x1 = x0 + std::copysign(std::round(texelsAcross), dx);
            const float y1 = y0 + std::copysign(std::round(texelsUp), dy);
            corners[0] = {x0, y0};
            corners[1] = {x1, y0};
            corners[2] = {x1, y1};
            corners[3] = {x0, y1};
        }
    }
    const int base = static_cast<int>(vertices_.size());
    for (int j = 0; j <= up; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(up);
        for (int i = 0; i <= across; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(across);
            Vector2 p = Bilinear(corners, s, t);
            const Vector2 uv = Bilinear(q.uvs, s, t);
            // Pieces meet on whole pixels: the software blitter rounds each piece on its own,
            // and pieces that met between pixels left a see-through seam.
            // The same holds for upright sprites laid side by side (the slices of a figure
            // at any scale): each is blitted on its own.
            if (across * up > 1 || upright) p = {std::round(p.x), std::round(p.y)};
            SDL_Vertex v;
            v.position = {p.x, kScreenHeight - p.y};  // the engine's y runs up the screen, SDL's down
            v.color = c;
            v.tex_coord = {uv.x, uv.y};
            vertices_.push_back(v);
        }
    }
    for (int j = 0; j < up; ++j)
        for (int i = 0; i < across; ++i) {
            const int a = base + j * (across + 1) + i, b = a + 1, d = a + across + 1, e = d + 1;
            // From the top-left corner as SDL sees it: its software renderer then recognises
            // an upright rectangle and blits it instead of filling two triangles.
            for (int k : {d, e, b, d, b, a}) indices_.push_back(k);
        }
}

OffscreenRenderer::OffscreenRenderer() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error_ = Str("cannot make a 720 x 1280 surface: ", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = Str("cannot make a software renderer: ", SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::ReleasePictures() { drawer_.reset(); }

void OffscreenRenderer::Render(Engine& engine) {
    if (!renderer_) return;
    if (!drawer_) drawer_ = std::make_unique<SdlRenderer>(renderer_);
    BuildDrawFrame(engine, frame_);
    drawer_->Draw(frame_);
    // The software renderer queues its commands: make them land in the surface now.
    SDL_RenderFlush(renderer_);
}

}  // namespace engine
