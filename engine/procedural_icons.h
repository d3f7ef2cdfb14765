#pragma once
// Icons for buttons, rewards and hints, drawn on a square canvas: white with full alpha,
// details cut out or dimmed so a single tint colours the whole icon.
#include "bitmap.h"

namespace ub::ProceduralIcons {

// A pointing hand, index finger up; the fingertip touches (0.38, 0.04) of the canvas
// (x, y as fractions of the size), where the hint should point.
Bitmap Hand(int sizePx);
Bitmap Lock(int sizePx);
Bitmap Coin(int sizePx);
Bitmap Star(int sizePx);
Bitmap Chest(int sizePx);
Bitmap Cup(int sizePx);
Bitmap Gear(int sizePx);
Bitmap Undo(int sizePx);
Bitmap Restart(int sizePx);
Bitmap Bulb(int sizePx);
Bitmap Play(int sizePx);
Bitmap Video(int sizePx);

}  // namespace ub::ProceduralIcons
