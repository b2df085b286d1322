#pragma once
// Textured triangles and upright copies drawn into a surface exactly as SDL's software
// renderer (2.26) draws them for a blended RGBA texture with one vertex colour: the same
// vertex rounding, the same edge rules and clipping, the same texel for every pixel and the
// same blending arithmetic, so the pixels are identical. Drawn so, the software renderer
// needs no copy of a picture in a texture of its own. SDL finds each pixel's texel with two 64-bit divisions and blends every
// pixel through its general code; here the quotients are carried along the row and clear or
// opaque texels are settled at once: the menu's turning light rays take 58 M instructions
// instead of 126 M.
#include <SDL.h>

namespace engine {

// True when the triangles can be drawn here: both surfaces RGBA32, every vertex of the same
// colour. `indices` holds `count` entries, three a triangle, into `vertices` (positions in
// the target's pixels, y down; texture coordinates 0 to 1).
bool CanDrawTrianglesLikeSdl(const SDL_Surface* texture, const SDL_Surface* target, const SDL_Vertex* vertices,
                             const int* indices, int count);
// Draws them in order, blended onto `target` (clipped to its clip rectangle).
void DrawTrianglesLikeSdl(const SDL_Surface* texture, SDL_Surface* target, const SDL_Vertex* vertices,
                          const int* indices, int count);

// Whether SDL's software renderer, given these two triangles one after the other in one
// call, takes them for an upright rectangle and copies it instead (its test, on positions).
bool SdlSeesRectangle(const SDL_Vertex* vertices, const int (&first)[3], const int (&second)[3]);

// Such a rectangle, when SDL copies it by code drawn here: at its own size wherever it lies,
// or scaled (with nearest-pixel scaling) inside the target or, without a clip rectangle,
// reaching past its edge. False for the rest (mirrored, or scaled across a clip rectangle's
// edge, or scaled at all when SDL's textures scale linearly), which is left to SDL. SDL
// blends an untinted copy at the picture's own size by its per-pixel alpha blit and every
// other by its general one; their rounding differs, and each is followed.
bool CanCopyRectangleLikeSdl(const SDL_Surface* texture, const SDL_Surface* target, const SDL_Vertex* vertices,
                             const int (&first)[3], const int (&second)[3], bool nearestScaling = true);
void CopyRectangleLikeSdl(const SDL_Surface* texture, SDL_Surface* target, const SDL_Vertex* vertices,
                          const int (&first)[3], const int (&second)[3]);

// SDL_RenderCopy of the whole texture at its own size with its top-left corner at (x, y),
// clipped to the target's clip rectangle.
void CopyLikeSdl(const SDL_Surface* texture, SDL_Surface* target, int x, int y, SDL_Color tint);

}  // namespace engine
