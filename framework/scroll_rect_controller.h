#pragma once
// Turns a one-axis scroll view into a carousel of equal cells: after each drag the content
// glides until a cell lines up with the viewport (the nearest, or in page mode the next one
// a flick points to). Cell 0 is at the start (left or top); arrows show whether there is a
// cell before or after the current one.
#include <functional>

#include "framework/scroll_rect_extend.h"
#include "platform/engine.h"

namespace ub {

class ScrollRectController : public Component {
 public:
  enum class FocusState { IDLE = 0, WAIT_V_SLOW = 1, UPDATE_FOCUS = 2 };

  static constexpr float Epsinol = 2.0f;  // one nudge of the content, in UI units
  static constexpr float mRatioV = 15.0f;  // glide speed per unit of distance left

  Listeners<int> OnReachCell;       // a glide stopped on this cell
  Listeners<int> OnReachRoundCell;  // the content passed close to this cell
  FocusState mState = FocusState::IDLE;
  Ref<ScrollRectExtend> mScrollRect;  // found on the same object when not set
  Ref<GameObject> mBackArrow, mNextArrow;
  Vec2 mCellSize{240, 320};  // x for a horizontal view, y for a vertical one
  float roundCellSize = 0.25f;
  bool isPage = false;
  int mForceTargetId = -1;
  int mIdPress = 0;
  int lastRoundCellId = 0;

  void SetupCellSize(Vec2 size) { mCellSize = size; }
  Vec2 CellSize() const { return mCellSize; }
  void AddReachCellListener(const void* key, std::function<void(int)> l) { OnReachCell.Add(key, std::move(l)); }
  void RemoveReachCellListener(const void* key) { OnReachCell.Remove(key); }
  void AddReachRoundCellListener(const void* key, std::function<void(int)> l) {
    OnReachRoundCell.Add(key, std::move(l));
  }
  void RemoveReachRoundCellListener(const void* key) { OnReachRoundCell.Remove(key); }

  void ScrollBack();
  void ScrollNext();
  void ScrollToCell(int targetId);

  int CurrentId() const;
  float currentFloatId() const;
  int MaxId() const;
  float mVelocityThreshold() const;  // one cell a second
  float mDeltaPosThreshold() const { return 0.01f * mVelocityThreshold(); }
  int CalculateNearestTargetId();
  void Stop(int idStop);
  void KickMove(bool isKickToNext);

  void OnBeginDrag(const PointerEventData&) { onDragEventListener(true); }
  void OnEndDrag(const PointerEventData&) { onDragEventListener(false); }
  void onDragEventListener(bool isDrag);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool Horizontal() const;
  float Along(Vec2 v) const { return Horizontal() ? v.x : v.y; }
  void OnMyReachCell(int id);
  void Hook();
  void GlideStep();
  void CheckRoundCell();

  bool hooked_ = false;
};

}  // namespace ub
