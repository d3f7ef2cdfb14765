#pragma once
// A text in its rectangle, drawn with the game's font.
#include <string>

#include "graphic.h"

namespace ub {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;
  FontStyle fontStyle = FontStyle::Regular;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;

  Text() { raycastTarget = false; }
  void Draw(std::vector<DrawItem>& out, float alpha) const override;
};

}  // namespace ub
