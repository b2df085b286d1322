#pragma once
// Textured triangles drawn into a surface exactly as SDL's software renderer (2.26) draws
// them for a blended RGBA texture with one vertex colour: the same vertex rounding, the same
// edge rules, the same texel for every pixel and the same blending arithmetic, so the pixels
// are identical. SDL finds each pixel's texel with two 64-bit divisions and blends every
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

// Such a rectangle, when SDL would copy it scaled and wholly inside `target` (its nearest-
// pixel blending blit): draws it as SDL does and returns true. False, drawing nothing, for
// every other case (same size, mirrored, reaching past the target's edge), which SDL handles
// by other code.
bool CanCopyRectangleLikeSdl(const SDL_Surface* texture, const SDL_Surface* target, const SDL_Vertex* vertices,
                             const int (&first)[3], const int (&second)[3]);
void CopyRectangleLikeSdl(const SDL_Surface* texture, SDL_Surface* target, const SDL_Vertex* vertices,
                          const int (&first)[3], const int (&second)[3]);

}  // namespace engine
