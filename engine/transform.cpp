/*
 * Places objects in a tree and answers where they end up on screen. Only local values are stored;
 * world values are computed on each call by walking up the parents, so a change to a parent shows
 * at once. Reordering and reparenting move the owning pointer of the object between or within the
 * lists that hold it. Rectangles store an anchored position and derive the local one from the
 * parent's rectangle, and the shared world code picks that up through the virtual localPosition().
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace ub {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return int(owner_.children().size()); }

Transform& Transform::GetChild(int index) const { return owner_.children().at(size_t(index))->transform(); }

namespace {

auto FindIn(std::vector<std::unique_ptr<GameObject>>& list, const GameObject& o) {
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
}

}  // namespace

int Transform::GetSiblingIndex() const {
  auto& list = owner_.OwnerList();
  return int(FindIn(list, owner_) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = owner_.OwnerList();
  auto it = FindIn(list, owner_);
  if (it == list.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  // Clamped after the removal, so `index` is the final place: in A, B, C, moving A to 1 gives B,
  // A, C, and any index above 2 means the end.
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
  auto& list = owner_.OwnerList();
  SetSiblingIndex(int(list.size()) - 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == owner_.parent()) return;
  // Refuse to make an object its own ancestor.
  for (GameObject* p = target; p; p = p->parent())
    if (p == &owner_) return;

  // Read before the move: these are computed through the old parents, which are out of reach once
  // parent_ changes.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  Scene* scene = owner_.scene();

  auto& from = owner_.OwnerList();
  auto it = FindIn(from, owner_);
  // `self` keeps the object alive while it is in neither list.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  if (target) {
    owner_.parent_ = target;
    // A child carries no scene of its own; scene_ is set only on a root.
    owner_.scene_ = nullptr;
    target->children_.push_back(std::move(self));
  } else {
    owner_.parent_ = nullptr;
    owner_.scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  // Without this the stored local values stay as they are and take on a new meaning under the new
  // parent.
  if (worldPositionStays) {
    Transform* p = parent();
    float parentRot = p ? p->rotation() : 0;
    Vec3 parentScale = p ? p->lossyScale() : Vec3::One();
    // World rotation 90 under a parent at 30 stores 60. World scale 2 under a parent scale of 4
    // stores 0.5, and a parent scale of 0 stores 0 instead of dividing by it.
    SetLocalRotation(worldRot - parentRot);
    SetLocalScale({parentScale.x ? worldScale.x / parentScale.x : 0,
                   parentScale.y ? worldScale.y / parentScale.y : 0,
                   parentScale.z ? worldScale.z / parentScale.z : 0});
    SetPosition(worldPos);
  }
}

Affine2 Transform::LocalMatrix() const {
  Vec3 p = localPosition();
  return Affine2::TRS(p.xy(), localRotation_, localScale_.xy());
}

Affine2 Transform::LocalToWorldMatrix() const {
  Affine2 m = LocalMatrix();
  // Each parent multiplies from the left, so a point passes through the object's own matrix first
  // and the root's last.
  for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Vec2 xy = TransformPoint({0, 0});
  float z = 0;
  // Depth is a plain sum; scale and rotation do not touch it.
  for (const Transform* t = this; t; t = t->parent()) z += t->localPosition().z;
  return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  Vec2 local = p ? p->InverseTransformPoint(world.xy()) : world.xy();
  float parentZ = p ? p->position().z : 0;
  SetLocalPosition({local.x, local.y, world.z - parentZ});
}

float Transform::rotation() const {
  float r = 0;
  // Not wrapped to a full turn: 350 under a parent at 20 gives 370.
  for (const Transform* t = this; t; t = t->parent()) r += t->localRotation_;
  return r;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) {
    Vec3 ps = p->localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

// --- RectTransform ---

namespace {
const RectTransform* ParentRect(const Transform& t) {
  Transform* p = t.parent();
  return p ? p->AsRect() : nullptr;
}
}  // namespace

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {};
  pivot_ = {0.5f, 0.5f};
}

Rect RectTransform::rect() const {
  const RectTransform* p = ParentRect(*this);
  Vec2 parentSize = p ? p->rect().size() : Vec2{};
  Vec2 span = anchorMax_ - anchorMin_;
  // The anchors take a share of the parent and sizeDelta is added: in a parent 800 wide, anchors
  // 0.25 to 0.75 with delta -20 give 400 - 20 = 380, and a pivot of 0.5 puts x at -190. Without a
  // rectangle as parent the size is sizeDelta alone.
  Vec2 size{parentSize.x * span.x + sizeDelta_.x, parentSize.y * span.y + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
  const RectTransform* p = ParentRect(*this);
  Vec2 parentSize = p ? p->rect().size() : Vec2{};
  Vec2 span = anchorMax_ - anchorMin_;
  // Solves the sum in rect() for sizeDelta: 380 wide across a span of 400 stores -20. With the
  // anchors apart, the size still follows later changes of the parent.
  sizeDelta_ = {size.x - parentSize.x * span.x, size.y - parentSize.y * span.y};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* p = ParentRect(*this);
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  // In the parent's local space, where pr.x is already relative to the parent's pivot. A centred
  // parent 800 wide has pr.x -400; anchors 0 to 1 with pivot 0.25 give -400 + 200 = -200.
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec3 RectTransform::localPosition() const {
  Vec2 ref = AnchorReference();
  return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, anchoredPosition_.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  Vec2 ref = AnchorReference();
  // Stored relative to the present anchors, pivot and parent size; changing one of these later can
  // move the object.
  anchoredPosition_ = {p.x - ref.x, p.y - ref.y, p.z};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
  Rect r = rect();
  Affine2 m = LocalToWorldMatrix();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Affine2 m = LocalToWorldMatrix();
  if (m.Determinant() == 0) return false;  // scaled to nothing: nothing to hit
  // The point is taken into local space, so a rotated rectangle is still tested as an upright one.
  // Points on the edge count as inside.
  return rect().Contains(m.Inverse().Apply(screen));
}

}  // namespace ub
