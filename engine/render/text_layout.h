#pragma once
// Breaks a text into lines: at every "\n", and with a width, greedily between words so
// each line fits. A single word wider than the width keeps a line of its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ub {

// Width of a piece of text in pixels.
using MeasureText = std::function<int(std::string_view)>;

// maxWidth <= 0: no wrapping, only the explicit breaks.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure);

}  // namespace ub
