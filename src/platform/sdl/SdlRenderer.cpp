#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SoftwareTriangles.h"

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

// Decoded pictures, shared by every renderer of the run (the window's, each screenshot's): a
// file is decoded once. Keyed by path, size and time of change, so that a file rewritten
// during the run is read again.
class DecodedImages {
public:
    ~DecodedImages() {
        for (auto& [key, surface] : surfaces_)
            if (surface) SDL_FreeSurface(surface);
    }
    // Null (with SDL's error set) when the file cannot be read; the surface stays owned here.
    SDL_Surface* Get(const std::string& file) {
        const std::string key = Key(file);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = surfaces_.find(key);
            if (it != surfaces_.end()) return it->second;
        }
        // Decoded unlocked, so that several files can be at once (Prefetch).
        std::string why;
        SDL_Surface* image = DecodePng(file, why);
        if (!image) {  // not a PNG after all: SDL_image knows more kinds
            image = IMG_Load(file.c_str());
            // In the layout every picture has, which the software renderer draws straight from.
            if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
                SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(image);
                image = converted;
            }
        }
        if (!image) return nullptr;  // a failure is tried again by the next renderer
        std::lock_guard<std::mutex> lock(mutex_);
        auto [it, added] = surfaces_.emplace(key, image);
        if (!added) SDL_FreeSurface(image);  // another thread was quicker: the same pixels
        return it->second;
    }
    // Decodes those of `files` not decoded yet on up to four processors at once: a frame's
    // pictures are ready in the time of the largest few. Each file gives the same surface
    // whichever thread decodes it. Failures are left for Get to report.
    void Prefetch(std::vector<std::string> files) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            files.erase(std::remove_if(files.begin(), files.end(),
                                       [this](const std::string& f) { return surfaces_.count(Key(f)) > 0; }),
                        files.end());
        }
        const int threads = std::min(UsableProcessors(4), static_cast<int>(files.size()));
        if (threads < 2) return;  // Get decodes them one by one as they are drawn
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i; (i = next++) < files.size();) Get(files[i]);
        };
        std::vector<std::thread> helpers;
        try {
            for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No thread to be had: this one does the rest.
        }
        work();
        for (std::thread& h : helpers) h.join();
    }

private:
    static std::string Key(const std::string& file) {
        struct stat st {};
        std::string key = file;
        if (::stat(file.c_str(), &st) == 0)
            key += Str("|", static_cast<long long>(st.st_size), "|", static_cast<long long>(st.st_mtim.tv_sec), ".",
                       static_cast<long long>(st.st_mtim.tv_nsec));
        return key;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, SDL_Surface*> surfaces_;
};

DecodedImages& Decoded() {
    static DecodedImages images;
    return images;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(nullptr) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        maxPiece_ = kSoftwarePiece;
        target_ = target;
    }
    // The hint SDL reads when it makes a texture (the window asks for linear scaling).
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    nearest_ = !quality || SDL_strcmp(quality, "0") == 0 || SDL_strcasecmp(quality, "nearest") == 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [file, loaded] : textures_)
        if (loaded.texture) SDL_DestroyTexture(loaded.texture);
    if (dot_.texture) SDL_DestroyTexture(dot_.texture);
    if (dotPicture_) SDL_FreeSurface(dotPicture_);
}

SdlRenderer::Loaded* SdlRenderer::TextureFor(const Sprite* sprite) {
    if (!sprite) return Dot();
    auto it = textures_.find(sprite->file);
    if (it != textures_.end()) return &it->second;
    Loaded loaded;
    loaded.picture = Decoded().Get(sprite->file);
    if (!loaded.picture) Log::Warning(Str("sprite \"", sprite->path, "\": cannot load ", sprite->file, ": ", SDL_GetError()));
    Loaded& stored = textures_.emplace(sprite->file, loaded).first->second;
    if (!target_) Texture(stored);  // an accelerated renderer draws everything itself
    return &stored;
}

SDL_Texture* SdlRenderer::Texture(Loaded& loaded) {
    if (loaded.texture || !loaded.picture || loaded.reported) return loaded.texture;
    loaded.texture = SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(loaded.picture));
    if (loaded.texture) {
        SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Warning(Str("cannot make a texture of a ", loaded.picture->w, " x ", loaded.picture->h,
                         " picture: ", SDL_GetError()));
        loaded.reported = true;
    }
    return loaded.texture;
}

SdlRenderer::Loaded* SdlRenderer::Dot() {
    if (dotPicture_) return &dot_;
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
    dotPicture_ = s;
    dot_.picture = s;
    if (!target_) Texture(dot_);
    return &dot_;
}

bool SdlRenderer::Direct(const Loaded& loaded) const {
    return target_ && loaded.picture && loaded.picture->format->format == SDL_PIXELFORMAT_RGBA32 &&
           target_->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(loaded.picture) && !SDL_MUSTLOCK(target_);
}

void SdlRenderer::Flush(Loaded* batch) {
    if (!vertices_.empty() && batch) {
        const int count = static_cast<int>(indices_.size());
        const SDL_Vertex* v = vertices_.data();
        const int vertexCount = static_cast<int>(vertices_.size());
        const SDL_Surface* picture = batch->picture;
        if (!Direct(*batch) || !CanDrawTrianglesLikeSdl(picture, target_, v, indices_.data(), count)) {
            if (SDL_Texture* texture = Texture(*batch)) {
                SDL_RenderGeometry(renderer_, texture, v, vertexCount, indices_.data(), count);
                if (target_) SDL_RenderFlush(renderer_);  // in the target before what is drawn there next
            }
        } else {
            // Each piece is two triangles, which SDL draws as such or, when they make an upright
            // rectangle, copies. Pieces share no corners, so SDL pairs the triangles piece by
            // piece whether it is given them together or apart: a rectangle SDL copies by other
            // code than is written here goes to SDL alone, in its place in the order, and every
            // other piece is drawn here.
            int sdlFrom = -1;  // first index of the run of pieces left to SDL
            auto handOver = [&](int end) {
                if (sdlFrom < 0) return;
                if (SDL_Texture* texture = Texture(*batch)) {
                    SDL_RenderGeometry(renderer_, texture, v, vertexCount, &indices_[static_cast<std::size_t>(sdlFrom)],
                                       end - sdlFrom);
                    SDL_RenderFlush(renderer_);
                }
                sdlFrom = -1;
            };
            for (int i = 0; i + 5 < count; i += 6) {
                const int first[3] = {indices_[i], indices_[i + 1], indices_[i + 2]};
                const int second[3] = {indices_[i + 3], indices_[i + 4], indices_[i + 5]};
                const bool rectangle = SdlSeesRectangle(v, first, second);
                if (rectangle && !CanCopyRectangleLikeSdl(picture, target_, v, first, second, nearest_)) {
                    if (sdlFrom < 0) sdlFrom = i;
                    continue;
                }
                handOver(i);
                if (rectangle) CopyRectangleLikeSdl(picture, target_, v, first, second);
                else DrawTrianglesLikeSdl(picture, target_, v, &indices_[static_cast<std::size_t>(i)], 6);
            }
            handOver(count);
        }
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::Draw(const DrawFrame& frame) {
    const Color& bg = frame.background;
    // The camera's alpha means nothing on screen: the view is always opaque.
    const SDL_Rect view{0, 0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
    // The bars beside the view (a window or page of another shape) take the scene's colour:
    // the picture seems to go on rather than stop at a black edge.
    if (target_) {
        SDL_FillRect(target_, target_->w > view.w || target_->h > view.h ? nullptr : &view,
                     SDL_MapRGBA(target_->format, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_RenderClear(renderer_);
    }

    // The pictures this frame shows for the first time, decoded side by side before drawing
    // (largest first, so that the processors finish together).
    {
        std::vector<const Sprite*> fresh;
        std::unordered_set<std::string> seen;
        for (const DrawQuad& q : frame.quads)
            if (q.sprite && textures_.count(q.sprite->file) == 0 && seen.insert(q.sprite->file).second)
                fresh.push_back(q.sprite);
        if (fresh.size() > 1) {
            std::stable_sort(fresh.begin(), fresh.end(), [](const Sprite* a, const Sprite* b) {
                return static_cast<long>(a->width) * a->height > static_cast<long>(b->width) * b->height;
            });
            std::vector<std::string> files;
            for (const Sprite* s : fresh) files.push_back(s->file);
            Decoded().Prefetch(std::move(files));
        }
    }

    Loaded* batch = nullptr;
    const Sprite* lastSprite = nullptr;
    Loaded* last = nullptr;
    int width = 0, height = 0;  // of last's picture
    for (const DrawQuad& q : frame.quads) {
        if (!last || q.sprite != lastSprite) {
            Loaded* loaded = TextureFor(q.sprite);
            if (loaded != last) {
                width = height = 0;
                if (loaded->picture) width = loaded->picture->w, height = loaded->picture->h;
                else if (!loaded->texture || SDL_QueryTexture(loaded->texture, nullptr, nullptr, &width, &height) != 0)
                    width = height = 0;
            }
            lastSprite = q.sprite;
            last = loaded;
        }
        if (!last->picture && !last->texture) continue;
        SDL_Rect whole;
        if (maxPiece_ > 0 && WholePixels(q, width, height, whole)) {
            // Drawn as a plain copy, in its place in the order: what is batched goes first.
            Flush(batch);
            batch = nullptr;
            const SDL_Color c{ToByte(q.tint.r), ToByte(q.tint.g), ToByte(q.tint.b), ToByte(q.tint.a)};
            if (Direct(*last)) {
                CopyLikeSdl(last->picture, target_, whole.x, whole.y, c);
            } else if (SDL_Texture* texture = Texture(*last)) {
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                SDL_RenderCopy(renderer_, texture, nullptr, &whole);
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
                if (target_) SDL_RenderFlush(renderer_);
            }
            continue;
        }
        if (last != batch) {
            Flush(batch);
            batch = last;
        }
        AddQuad(q, width, height);
    }
    Flush(batch);
}

bool SdlRenderer::WholePixels(const DrawQuad& q, int textureWidth, int textureHeight, SDL_Rect& out) {
    // Upright, the whole picture the right way round, at its own pixel size give or take the
    // rounding of its transform (127.99998 px for 128): the software renderer's geometry path
    // would blit it through its triangle or scaling code, a plain copy is several times faster.
    const Vector2(&c)[4] = q.corners;
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    const Vector2(&uv)[4] = q.uvs;
    if (uv[0].x != 0 || uv[0].y != 1 || uv[1].x != 1 || uv[1].y != 1 || uv[2].x != 1 || uv[2].y != 0 ||
        uv[3].x != 0 || uv[3].y != 0)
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
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight),
                                              32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error_ = Str("cannot make a 720 x 1280 surface: ", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = Str("cannot make a software renderer: ", SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_, surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::ReleasePictures() { drawer_.reset(); }

void OffscreenRenderer::Render(Engine& engine) {
    if (!renderer_) return;
    if (!drawer_) drawer_ = std::make_unique<SdlRenderer>(renderer_, surface_);
    BuildDrawFrame(engine, frame_);
    drawer_->Draw(frame_);
    // The software renderer queues its commands: make them land in the surface now.
    SDL_RenderFlush(renderer_);
}

}  // namespace engine
