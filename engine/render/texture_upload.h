#pragma once
// Bitmaps to SDL textures: straight alpha, blended, smoothly filtered.
#include "../bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ub {

// nullptr (and an error in the log) when the renderer refuses. With `bleedEdges`, fully
// transparent pixels take the colour of their neighbours first, so filtering at an edge
// blends towards the edge's own colour instead of darkening it.
SDL_Texture* UploadTexture(SDL_Renderer* renderer, const Bitmap& bitmap, bool bleedEdges = true);

// Half the size (rounded down, at least 1x1), each pixel the average of the 2x2 below it,
// weighted by alpha: the next level of a mipmap, for pictures shown much smaller than drawn.
Bitmap HalfSize(const Bitmap& bitmap);

// The colour bleed above, in place: a few passes out from the visible pixels.
void BleedIntoTransparent(Bitmap& bitmap, int passes = 2);

}  // namespace ub
