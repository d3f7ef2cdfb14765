#pragma once
// Position, rotation about the view axis and scale of an object, relative to its parent.
// World space is screen pixels with the origin at the bottom left and y up.
#include "affine.h"
#include "math.h"

namespace ub {

class GameObject;
class RectTransform;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  virtual ~Transform() = default;

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves under another parent (nullptr: a root of the same scene). By default the
  // object keeps where it is on screen.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s, s}; }

  Vec3 position() const;  // world position of the origin; z summed along the parents
  void SetPosition(Vec3 world);
  float rotation() const;  // world rotation in degrees
  Vec3 lossyScale() const;

  Affine2 LocalMatrix() const;
  Affine2 LocalToWorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const {
    return LocalToWorldMatrix().Inverse().Apply(world);
  }

  virtual RectTransform* AsRect() { return nullptr; }
  virtual const RectTransform* AsRect() const { return nullptr; }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

// A UI rectangle: placed by anchors in its parent's rectangle, sized around a pivot.
class RectTransform : public Transform {
 public:
  using Transform::Transform;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchoredPosition_.xy(); }
  Vec3 anchoredPosition3D() const { return anchoredPosition_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
  void SetPivot(Vec2 v) { pivot_ = v; }
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
  void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = Vec3(v, anchoredPosition_.z); }
  void SetAnchoredPosition3D(Vec3 v) { anchoredPosition_ = v; }
  // Fills the parent: anchors at the corners, no size delta, centred.
  void Stretch();
  // A box of `size` centred at `position` from the point `anchor` of the parent.
  void Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot({0.5f, 0.5f});
    SetSizeDelta(size);
    SetAnchoredPosition(position);
  }

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Sets the size by changing sizeDelta, whatever the anchors are.
  void SetSize(Vec2 size);

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 p) override;

  // The four corners on screen: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec2 out[4]) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  RectTransform* AsRect() override { return this; }
  const RectTransform* AsRect() const override { return this; }

 private:
  Vec2 AnchorReference() const;  // where the anchored position is measured from

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec3 anchoredPosition_{};
};

}  // namespace ub
