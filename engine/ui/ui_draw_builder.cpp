/*
 * Builds the frame's draw list by walking the graphics in draw order. Each visible graphic draws
 * into a scratch list; an enabled Outline first adds shifted copies of those items, then the items
 * themselves follow, so they land on top. Finally the group's clip is applied to everything that
 * graphic added.
 */
#include "engine/ui/ui_draw_builder.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_walk.h"

namespace ub {
namespace {

// Copies of the graphic's items, shifted and recoloured, drawn behind it.
void AppendOutline(std::vector<DrawItem>& out, const std::vector<DrawItem>& items, const Outline& outline,
                   const Affine2& toScreen, float graphicAlpha) {
  Vec2 d = outline.effectDistance;
  // The default distance (1, -1) gives the four diagonals (1, -1), (1, 1), (-1, -1) and (-1, 1).
  for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) {
    Vec2 shift = toScreen.ApplyVector(offset);
    // Taken by value: each of the four passes must start from the unshifted item.
    for (DrawItem item : items) {
      Color c = outline.effectColor;
      if (auto* mesh = std::get_if<DrawMesh>(&item.what)) {
        for (DrawVertex& v : mesh->vertices) {
          v.position += shift;
          float a = outline.useGraphicAlpha ? c.a * v.color.a : c.a;
          v.color = c.WithAlpha(a);
        }
      } else if (auto* text = std::get_if<DrawText>(&item.what)) {
        text->toScreen.tx += shift.x;
        text->toScreen.ty += shift.y;
        text->color = c.WithAlpha(outline.useGraphicAlpha ? c.a * graphicAlpha : c.a);
      }
      out.push_back(std::move(item));
    }
  }
}

}  // namespace

DrawList BuildDrawList(Engine& engine) {
  DrawList list;
  std::vector<DrawItem> own;
  ForEachGraphicInDrawOrder(engine, [&](Graphic& g, const GroupState& state) {
    if (state.alpha <= 0) return;
    if (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)) return;
    // The buffer is reused between graphics and still holds the last one's moved-from items.
    own.clear();
    // Marks where this graphic's items begin, so the clip below leaves earlier graphics alone.
    const size_t first = list.items.size();
    g.Draw(own, state.alpha);
    if (const Outline* outline = g.GetComponent<Outline>(); outline && outline->enabled()) {
      const RectTransform* rt = g.gameObject().rectTransform();
      Affine2 m = rt ? rt->LocalToWorldMatrix() : Affine2{};
      AppendOutline(list.items, own, *outline, m, g.color.a * g.tint().a * state.alpha);
    }
    for (DrawItem& item : own) list.items.push_back(std::move(item));
    if (state.clip)
      for (size_t i = first; i < list.items.size(); ++i) {
        std::optional<Rect>& clip = list.items[i].clip;
        // A clip the item already has is narrowed, not replaced.
        clip = clip ? IntersectRects(*clip, *state.clip) : *state.clip;
      }
  });
  return list;
}

}  // namespace ub
