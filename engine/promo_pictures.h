#pragma once
// Pictures of the maker's other apps for the promotion list, drawn by code: an icon motif
// per app (white, tinted by the game) and a banner of that motif repeated over a soft
// two-colour gradient.
#include "bitmap.h"
#include "math.h"

namespace ub::PromoPictures {

// The motifs there are; any number picks one of them.
inline constexpr int kMotifCount = 6;
Bitmap Icon(int motif, int sizePx);
Bitmap Banner(int motif, int widthPx, int heightPx, Color top, Color bottom);

}  // namespace ub::PromoPictures
