#pragma once
// The playing board's measures, in canvas units of the 720 x 1280 reference canvas. The
// game screen lays its board out with them and the level checks hold every shipped shape
// to them, so a shape that passes the checks fits the board the player sees.
//
// The board area is 600 x 600 centred on the board's origin, leaving 60 units of margin at
// the sides of the canvas. Dots are 56 across: small enough for 30-odd dots, about the
// size of a fingertip's contact. Shape units map to board units one to one.

namespace ub::BoardMetrics {

inline constexpr float kAreaWidth = 600;
inline constexpr float kAreaHeight = 600;
inline constexpr float kDotSize = 56;
inline constexpr float kRatioSize = 1;  // shape units to board units

// Half the area less half a dot: the farthest a dot's centre may sit from the origin
// along either axis, so the whole dot stays on the board.
inline constexpr float kMaxDotOffsetX = kAreaWidth / 2 - kDotSize / 2;
inline constexpr float kMaxDotOffsetY = kAreaHeight / 2 - kDotSize / 2;

}  // namespace ub::BoardMetrics
