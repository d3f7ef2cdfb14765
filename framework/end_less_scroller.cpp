#include "framework/end_less_scroller.h"

#include <algorithm>

namespace ub {

void EndLessScroller::ResetScroll() {
  lastMinIdex = -1;
  lastMaxIdex = -1;
  if (GameObject* content = contentRoot.Get()) {
    RectTransform& rt = *content->rectTransform();
    rt.SetAnchoredPosition({rt.anchoredPosition().x, 0});
  }
  for (Ref<EndLessScrollCell>& cell : poolCell)
    if (EndLessScrollCell* c = cell.Get()) c->gameObject().SetActive(false);
}

void EndLessScroller::UpdateScrollSize() {
  if (GameObject* content = contentRoot.Get())
    SetRectTransformHeight(*content->rectTransform(), cellHeight * float(nCell_) + offsetTop + offsetBot);
}

void EndLessScroller::UpdateReuseList() {
  GameObject* content = contentRoot.Get();
  GameObject* view = viewport.Get();
  if (!content || !view || cellHeight <= 0) return;
  const float d = content->rectTransform()->anchoredPosition().y - offsetTop;
  const int minIndex = std::max(0, int(d / cellHeight - thresholdCellOut));
  const float h = view->rectTransform()->rect().height;
  const int maxIndex = std::min(int((d + h) / cellHeight + thresholdCellOut), nCell_ - 1);
  if (maxIndex >= minIndex) UpdateVisibleCells(minIndex, maxIndex);
}

void EndLessScroller::UpdateVisibleCells(int minIndex, int maxIndex) {
  if (minIndex == lastMinIdex && maxIndex == lastMaxIdex) return;
  needed_.clear();
  for (int i = minIndex; i <= maxIndex; ++i) needed_.push_back(i);
  for (Ref<EndLessScrollCell>& ref : poolCell) {
    EndLessScrollCell* cell = ref.Get();
    if (!cell || !cell->gameObject().activeSelf()) continue;
    auto it = std::find(needed_.begin(), needed_.end(), cell->visibleIndex);
    if (it != needed_.end()) needed_.erase(it);
    else cell->gameObject().SetActive(false);
  }
  for (int row : needed_) SetupCell(GetUnuseCell(), row);
  lastMinIdex = minIndex;
  lastMaxIdex = maxIndex;
}

void EndLessScroller::SetupCell(EndLessScrollCell& cell, int index) {
  cell.SetupVisibleIndex(index);
  SetupCellPosition(cell.mRectTransform(), index);
  OnUpdateCellListener.Raise(cell);
}

void EndLessScroller::SetupCellPosition(RectTransform& cellTransform, int index) {
  cellTransform.SetAnchoredPosition(
      {cellTransform.anchoredPosition().x, -offsetTop - (float(index) + 0.5f) * cellHeight});
}

EndLessScrollCell& EndLessScroller::GetUnuseCell() {
  for (Ref<EndLessScrollCell>& ref : poolCell) {
    EndLessScrollCell* cell = ref.Get();
    if (cell && !cell->gameObject().activeSelf()) {
      cell->gameObject().SetActive(true);
      return *cell;
    }
  }
  return GenFreshCell();
}

EndLessScrollCell& EndLessScroller::GenFreshCell() {
  EndLessScrollCell& cell = cellPrefab(*cellRoot);
  Transform& t = cell.transform();
  t.SetLocalRotation(0);
  t.SetLocalScale(1.f);
  cell.mRectTransform().SetAnchoredPosition({0, 0});
  poolCell.emplace_back(&cell);
  return cell;
}

void EndLessScroller::SetRectTransformHeight(RectTransform& pRect, float pHeight) {
  pRect.SetSizeDelta({pRect.sizeDelta().x, pHeight});
}

}  // namespace ub
