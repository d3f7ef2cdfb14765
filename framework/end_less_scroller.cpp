/*
 * Each frame UpdateReuseList turns the scroll offset into a band of row numbers, and
 * UpdateVisibleCells matches that band against the pool. Cells whose row left the band are
 * switched off, then SetupCell gives the uncovered rows to free cells. A cell's active flag is
 * what marks it as in use, and lastMinIdex and lastMaxIdex let an unchanged band be skipped.
 */
#include "framework/end_less_scroller.h"

#include <algorithm>

namespace ub {
namespace {

// Rounds towards zero; far-off values are held in range first, as an int must hold them.
int Trunc(float v) { return static_cast<int>(std::clamp(v, -1e9f, 1e9f)); }

}  // namespace

void EndLessScroller::ResetScroll() {
  // No real band starts at -1, so the next pass cannot take the early return in
  // UpdateVisibleCells.
  lastMinIdex = lastMaxIdex = -1;
  if (GameObject* content = contentRoot.Get()) {
    RectTransform& rt = *content->rectTransform();
    rt.SetAnchoredPosition({rt.anchoredPosition().x, 0});
  }
  for (auto& cell : poolCell)
    if (EndLessScrollCell* c = cell.Get()) c->gameObject().SetActive(false);
}

void EndLessScroller::AddUpdateCellListener(const void* key, std::function<void(EndLessScrollCell&)> listener) {
  OnUpdateCellListener.Add(key, std::move(listener));  // replaces an earlier one of the same key
}

void EndLessScroller::RemoveUpdateCellListener(const void* key) { OnUpdateCellListener.Remove(key); }

void EndLessScroller::UpdateScrollSize() {
  if (GameObject* content = contentRoot.Get())
    SetRectTransformHeight(*content->rectTransform(), cellHeight * float(_nCell) + offsetTop + offsetBot);
}

void EndLessScroller::UpdateReuseList() {
  GameObject* content = contentRoot.Get();
  ScrollRect* scroll = scrollRect.Get();
  // Written as a negation so that a NaN height is refused along with zero and negative ones,
  // before the divisions below.
  if (!content || !scroll || !scroll->viewRect() || !(cellHeight > 0)) return;
  const float d = content->rectTransform()->anchoredPosition().y - offsetTop;
  // With 300-high cells, no top offset, a margin of 0.25, a 900-high viewport and a scroll of 650,
  // the lower end is 1.92, cut to 1, and the upper end is 5.42, cut to 5.
  const int minIndex = std::max(0, Trunc(d / cellHeight - thresholdCellOut));
  const float h = scroll->viewRect()->rect().height;
  const int maxIndex = std::min(Trunc((d + h) / cellHeight + thresholdCellOut), _nCell - 1);
  if (maxIndex >= minIndex) UpdateVisibleCells(minIndex, maxIndex);
}

void EndLessScroller::UpdateVisibleCells(int minIndex, int maxIndex) {
  // This is also why new data for the same rows stays unseen until ResetScroll.
  if (minIndex == lastMinIdex && maxIndex == lastMaxIdex) return;
  needed_.clear();
  for (int row = minIndex; row <= maxIndex; ++row) needed_.push_back(row);
  // Cells that stay in the band keep their row untouched; the others are freed before any
  // free cell is asked for, so the pool grows only to the largest band ever shown.
  for (auto& ref : poolCell) {
    EndLessScrollCell* cell = ref.Get();
    if (!cell || !cell->gameObject().activeSelf()) continue;
    auto it = std::find(needed_.begin(), needed_.end(), cell->visibleIndex);
    // A row is struck off once a cell is found for it, so what remains in needed_ are the rows
    // still without one.
    if (it != needed_.end()) needed_.erase(it);
    else cell->gameObject().SetActive(false);
  }
  for (int row : needed_) SetupCell(GetUnuseCell(), row);
  lastMinIdex = minIndex;
  lastMaxIdex = maxIndex;
}

void EndLessScroller::SetupCell(EndLessScrollCell& cell, int index) {
  // The row and position are set before the listeners run, so they can read visibleIndex from the
  // cell.
  cell.SetupVisibleIndex(index);
  SetupCellPosition(cell.mRectTransform(), index);
  OnUpdateCellListener.Raise(cell);
}

void EndLessScroller::SetupCellPosition(RectTransform& cellTransform, int index) {
  // The half row aims at the cell's middle: row 2 at height 300 with no offset lies at -750.
  cellTransform.SetAnchoredPosition(
      {cellTransform.anchoredPosition().x, -offsetTop - (float(index) + 0.5f) * cellHeight});
}

EndLessScrollCell& EndLessScroller::GetUnuseCell() {
  for (auto& ref : poolCell) {
    EndLessScrollCell* cell = ref.Get();
    if (cell && !cell->gameObject().activeSelf()) {
      cell->gameObject().SetActive(true);
      return *cell;
    }
  }
  return GenFreshCell();
}

// cellPrefab has to return an active cell: nothing here switches it on, and GetUnuseCell takes an
// inactive one as free.
EndLessScrollCell& EndLessScroller::GenFreshCell() {
  EndLessScrollCell& cell = cellPrefab(*cellRoot);
  RectTransform& rt = cell.mRectTransform();
  rt.SetLocalRotation(0);
  rt.SetLocalScale(1);
  // The x of 0 set here lasts, as SetupCellPosition changes only y.
  rt.SetAnchoredPosition({0, 0});
  poolCell.emplace_back(&cell);
  return cell;
}

void EndLessScroller::SetRectTransformHeight(RectTransform& pRect, float pHeight) {
  pRect.SetSize({pRect.size().x, pHeight});
}

}  // namespace ub
