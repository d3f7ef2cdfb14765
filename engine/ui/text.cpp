/*
 * Packs the text, its style and its placement into one draw item, with the rectangle kept local
 * and the matrix passed beside it.
 */
#include "engine/ui/text.h"

#include "engine/game_object.h"

namespace ub {

void Text::Draw(std::vector<DrawItem>& out, float alpha) const {
  const RectTransform* rt = gameObject().rectTransform();
  if (!rt || text.empty()) return;
  DrawText t;
  t.text = text;
  t.fontSize = fontSize;
  t.style = fontStyle;
  t.color = DrawColor(alpha);
  t.alignment = alignment;
  t.wrap = wrap;
  t.lineSpacing = lineSpacing;
  t.rect = rt->rect();
  t.toScreen = rt->LocalToWorldMatrix();
  out.push_back({std::move(t), std::nullopt});
}

}  // namespace ub
