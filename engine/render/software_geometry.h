#pragma once
// SDL 2's software renderer (headless runs) fills big triangles of big textures wrongly:
// its sums overflow and it reads pixels from outside the texture (a stretched background
// on a phone-sized screen turns to stripes). Such triangles are split before drawing.
#include <vector>

#include <SDL.h>

namespace ub {

// Splits the triangles into four, as often as the largest needs, all of them equally so
// no edge gets a point its neighbour lacks. `textureExtent`: the texture's larger side.
void SplitForSoftwareRenderer(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureExtent);

}  // namespace ub
