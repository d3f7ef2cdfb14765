/*
 * Moves the content by giving the scroll view a velocity on each Update while mState is
 * UPDATE_FOCUS. A drag sets IDLE; its release can start the glide or, outside page mode, first
 * wait in WAIT_V_SLOW for a fast fling to slow down. GlideStep asks CalculateNearestTargetId where
 * to go and calls Stop once it is close. Cell ids are read back from the content's position, so id
 * times cell size must match the layout.
 */
#include "framework/scroll_rect_controller.h"

#include <algorithm>
#include <cmath>

namespace ub {

void ScrollRectController::Awake() { Hook(); }

void ScrollRectController::Start() { Hook(); }

// Runs from both Awake and Start, so a scroll view missing at the first call can still be found at
// the second; hooked_ keeps the listeners from being added twice.
void ScrollRectController::Hook() {
  if (hooked_) return;
  if (!mScrollRect) mScrollRect = GetComponent<ScrollRectExtend>();
  ScrollRectExtend* scroll = mScrollRect.Get();
  if (!scroll) return;
  hooked_ = true;
  scroll->OnBeginDragListener.Add(*this, this, [this](const PointerEventData& e) { OnBeginDrag(e); });
  scroll->OnEndDragListener.Add(*this, this, [this](const PointerEventData& e) { OnEndDrag(e); });
  OnReachCell.Add(*this, &ScrollRectController::OnMyReachCell);
  // The cell in place at the start counts as already reported.
  lastRoundCellId = int(std::nearbyint(currentFloatId()));
}

bool ScrollRectController::Horizontal() const {
  const ScrollRectExtend* scroll = mScrollRect.Get();
  return scroll && scroll->horizontal;
}

// The position counted in cells: at x = -360 with cells 240 wide it is 1.5. Later cells are
// reached by moving the content left (x falls) or up (y rises), hence the differing signs.
// Overscroll is clamped to the first or last cell.
float ScrollRectController::currentFloatId() const {
  const ScrollRectExtend* scroll = mScrollRect.Get();
  const RectTransform* content = scroll ? scroll->contentRect() : nullptr;
  if (!content) return 0;
  const Vec2 p = content->anchoredPosition();
  const float f = Horizontal() ? -p.x / mCellSize.x : p.y / mCellSize.y;
  return std::clamp(f, 0.f, float(MaxId()));
}

int ScrollRectController::CurrentId() const {
  // Halves go to the even neighbour (the default rounding mode).
  return std::clamp(int(std::nearbyint(currentFloatId())), 0, MaxId());
}

int ScrollRectController::MaxId() const {
  const ScrollRectExtend* scroll = mScrollRect.Get();
  const RectTransform* content = scroll ? scroll->contentRect() : nullptr;
  const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
  if (!content || !view) return 0;
  const float c = Along(mCellSize);
  if (!(c > 0)) return 0;
  // The margin the layout adds around the cells. A view of 300 with cells of 240 gives 60, so
  // content of 1260 holds (1260 - 60) / 240 = 5 cells and the last id is 4. The added 0.1 keeps a
  // rounding error from losing a cell, and the clamp keeps the conversion to int in range.
  float r = Along(view->size()) - c;
  if (r > 0) r = std::fmod(r, c);
  const float cells = std::clamp((Along(content->size()) - r) / c + 0.1f, -1e6f, 1e6f);
  return std::max(0, int(cells) - 1);
}

float ScrollRectController::mVelocityThreshold() const { return Horizontal() ? mCellSize.x : mCellSize.y; }

// A forced target wins until it is the current cell; then this call also clears it, so asking has
// a side effect.
int ScrollRectController::CalculateNearestTargetId() {
  const int current = CurrentId();
  if (mForceTargetId < 0) return current;
  if (current == mForceTargetId) {
    mForceTargetId = -1;
    return current;
  }
  return mForceTargetId;
}

void ScrollRectController::Stop(int idStop) {
  // IDLE is set before the listeners run, so that one of them can start a new glide with
  // ScrollNext or ScrollToCell.
  mState = FocusState::IDLE;
  OnReachCell.Raise(idStop);
  if (ScrollRectExtend* scroll = mScrollRect.Get()) scroll->StopMovement();
}

void ScrollRectController::KickMove(bool isKickToNext) {
  ScrollRectExtend* scroll = mScrollRect.Get();
  RectTransform* content = scroll ? scroll->contentRect() : nullptr;
  if (!content) return;
  Vec2 p = content->anchoredPosition();
  if (Horizontal()) p.x += isKickToNext ? -Epsinol : Epsinol;
  else p.y += isKickToNext ? Epsinol : -Epsinol;
  scroll->SetContentAnchoredPosition(p);
}

void ScrollRectController::onDragEventListener(bool isDrag) {
  ScrollRectExtend* scroll = mScrollRect.Get();
  if (!scroll) return;
  if (isDrag) {
    mState = FocusState::IDLE;
    mIdPress = CalculateNearestTargetId();
    return;
  }
  const float speed = scroll->velocity.Length();
  if (!isPage) {
    mState = speed > mVelocityThreshold() ? FocusState::WAIT_V_SLOW : FocusState::UPDATE_FOCUS;
    return;
  }
  // Half a cell a second or less is no flick: with cells of 240 the limit is 120.
  if (speed <= 0.5f * mVelocityThreshold()) {
    mState = FocusState::UPDATE_FOCUS;
    return;
  }
  mState = FocusState::IDLE;
  const int id = CalculateNearestTargetId();
  if (id != mIdPress) {  // the drag itself moved to another page
    mForceTargetId = id;
    mState = FocusState::UPDATE_FOCUS;
    KickMove(true);
    return;
  }
  // A flick on the pressed page turns one page, by the sign of the horizontal speed only.
  if (scroll->velocity.x > 0) {
    scroll->StopMovement();
    ScrollBack();
  } else if (scroll->velocity.x < 0) {
    scroll->StopMovement();
    ScrollNext();
  }
}

void ScrollRectController::ScrollBack() {
  const int id = CurrentId();
  if (id <= 0) return;
  mForceTargetId = id - 1;
  // A glide already running, or waiting for the fling to slow, picks up the new target by itself;
  // only an idle view needs starting.
  if (mState == FocusState::IDLE) {
    mState = FocusState::UPDATE_FOCUS;
    KickMove(false);
  }
}

void ScrollRectController::ScrollNext() {
  const int id = CurrentId();
  if (id >= MaxId()) return;
  mForceTargetId = id + 1;
  if (mState == FocusState::IDLE) {
    mState = FocusState::UPDATE_FOCUS;
    KickMove(true);
  }
}

void ScrollRectController::ScrollToCell(int targetId) {
  const int current = CurrentId();
  if (targetId == current) {
    OnMyReachCell(targetId);  // only the arrows: the listeners are not told
    return;
  }
  if (targetId < 0 || targetId > MaxId()) return;
  mForceTargetId = targetId;
  if (mState == FocusState::IDLE) {
    mState = FocusState::UPDATE_FOCUS;
    KickMove(current < targetId);
  }
}

void ScrollRectController::OnMyReachCell(int id) {
  if (GameObject* back = mBackArrow.Get()) back->SetActive(id > 0);
  if (GameObject* next = mNextArrow.Get()) next->SetActive(id < MaxId());
}

void ScrollRectController::GlideStep() {
  ScrollRectExtend* scroll = mScrollRect.Get();
  RectTransform* content = scroll ? scroll->contentRect() : nullptr;
  if (!content) return;
  // The anchored position throughout, as CurrentId reads it.
  Vec2 p = content->anchoredPosition();
  const int id = CalculateNearestTargetId();
  const bool h = Horizontal();
  const float at = h ? p.x : p.y;
  const float target = h ? -mCellSize.x * float(id) : mCellSize.y * float(id);
  // Within 1% of a cell, 2.4 units for a cell of 240, the content is set exactly on the target, so
  // small errors do not add up from glide to glide.
  if (std::abs(target - at) < mDeltaPosThreshold()) {
    Stop(id);
    (h ? p.x : p.y) = target;
    scroll->SetContentAnchoredPosition(p);
    return;
  }
  // The speed shrinks with the distance left: 240 units away gives 3600 a second, 24 units away
  // gives 360.
  if (h) scroll->velocity = {mRatioV * (target - at), 0};
  else scroll->velocity = {0, mRatioV * (target - at)};
  KickMove(h ? target - at < 0 : target - at > 0);
}

void ScrollRectController::CheckRoundCell() {
  const float f = currentFloatId();
  const int id = int(std::nearbyint(f));
  // With the default 0.25 and cells of 240, a cell counts as reached within 60 units. During a
  // forced glide from cell 0 to 3, cells 1 and 2 are passed without a report.
  if (id != lastRoundCellId && std::abs(float(id) - f) < roundCellSize && (mForceTargetId < 0 || id == mForceTargetId)) {
    lastRoundCellId = id;
    OnReachRoundCell.Raise(id);
  }
}

void ScrollRectController::Update() {
  ScrollRectExtend* scroll = mScrollRect.Get();
  if (!scroll) return;
  if (mState == FocusState::UPDATE_FOCUS) GlideStep();
  else if (mState == FocusState::WAIT_V_SLOW && scroll->velocity.Length() < mVelocityThreshold())
    mState = FocusState::UPDATE_FOCUS;
  CheckRoundCell();
}

}  // namespace ub
