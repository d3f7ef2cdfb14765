#pragma once
// Something the UI draws: a colour, whether it takes pointer hits, and its mesh.
#include "../component.h"
#include "draw_list.h"

namespace ub {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // accepts pointer hits

  // A second colour multiplied in, owned by buttons' tint transitions, so a tint never
  // overwrites the colour the game set.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // Fades the tint over `seconds` of real time (0: at once).
  void CrossFadeTint(Color target, float seconds);

  // Adds what this graphic draws to the list, in screen pixels; `alpha` is the product of
  // the canvas groups above it.
  virtual void Draw(std::vector<DrawItem>& out, float alpha) const = 0;
  // Whether a screen point hits it (its rectangle, following rotation and scale).
  virtual bool HitTest(Vec2 screen) const;

 protected:
  Color DrawColor(float alpha) const;  // colour * tint * alpha

 private:
  Color tint_ = Color::White();
};

// A rotated, scaled rectangle on screen with uvs, as two triangles.
void AppendQuad(DrawMesh& mesh, const Affine2& toScreen, Rect local, Rect uv, Color color);

}  // namespace ub
