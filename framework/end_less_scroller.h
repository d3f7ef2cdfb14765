#pragma once
// A vertical list of any length in a scroll view that keeps alive only the cells of the
// rows in view, plus a margin: cells of rows that leave are switched off and reused for
// rows that come in. Rows are all `cellHeight` tall, numbered from 0 at the top. A
// subclass fills a cell when it is given a row (override SetupCell, call the base first).
//
// Expected layout: `contentRoot` (the scroll view's content) hung from the top of the
// viewport, so its anchored y is 0 at the top and grows while scrolling down; `cellRoot`
// inside it with its top edge at the content's top; cells anchored at the top of
// `cellRoot` with their pivot at their vertical middle.
#include <functional>
#include <vector>

#include "framework/end_less_scroll_cell.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class EndLessScroller : public Component {
 public:
  // Builds one new cell object under the given parent (the cell template).
  using CellTemplate = std::function<EndLessScrollCell&(GameObject& parent)>;

  Listeners<EndLessScrollCell&> OnUpdateCellListener;  // told each time a cell is given a row
  Ref<GameObject> cellRoot;
  CellTemplate cellPrefab;
  float cellHeight = 300;
  Ref<GameObject> contentRoot;
  Ref<ScrollRect> scrollRect;
  float offsetTop = 0;
  float offsetBot = 0;
  float thresholdCellOut = 0.25f;  // rows by which the band is widened at both ends
  std::vector<Ref<EndLessScrollCell>> poolCell;  // every cell made, in order of making
  int lastMinIdex = 0;
  int lastMaxIdex = 0;

  int nCell() const { return _nCell; }
  // Resizes the content only; rows already shown are not refreshed (call ResetScroll).
  void SetNCell(int n) {
    _nCell = n;
    UpdateScrollSize();
  }

  // Back to the top with every cell free; the next frame lays the band out afresh.
  virtual void ResetScroll();
  // The same key added twice is held once.
  virtual void AddUpdateCellListener(const void* key, std::function<void(EndLessScrollCell&)> listener);
  virtual void RemoveUpdateCellListener(const void* key);
  virtual void UpdateScrollSize();
  virtual void UpdateReuseList();
  virtual void UpdateVisibleCells(int minIndex, int maxIndex);
  virtual void SetupCell(EndLessScrollCell& cell, int index);
  virtual void SetupCellPosition(RectTransform& cellTransform, int index);
  virtual EndLessScrollCell& GetUnuseCell();
  virtual EndLessScrollCell& GenFreshCell();
  virtual void SetRectTransformHeight(RectTransform& pRect, float pHeight);

 protected:
  void Update() override { UpdateReuseList(); }

 private:
  int _nCell = 10;
  std::vector<int> needed_;  // kept between passes, so a pass allocates nothing once grown
};

}  // namespace ub
