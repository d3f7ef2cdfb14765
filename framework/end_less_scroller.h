#pragma once
// A vertical list of any length that keeps alive only the cells of the rows in view (plus
// a margin), reusing the cells of rows that leave for rows that come. Subclasses fill a
// cell when it is given a row.
#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class EndLessScrollCell : public Component {
 public:
  int visibleIndex = 0;  // the row shown; meaningful while the cell is active
  RectTransform& mRectTransform() { return rectTransform(); }
  virtual void SetupVisibleIndex(int index) { visibleIndex = index; }
};

class EndLessScroller : public Component {
 public:
  Listeners<EndLessScrollCell&> OnUpdateCellListener;
  Ref<GameObject> cellRoot;
  // Makes a new cell under the given parent: the template of the subclass's cell type.
  std::function<EndLessScrollCell&(GameObject& parent)> cellPrefab;
  float cellHeight = 300;
  Ref<GameObject> contentRoot;  // its anchored y is the scroll offset
  Ref<GameObject> viewport;     // only its height is read
  float offsetTop = 0;
  float offsetBot = 0;
  float thresholdCellOut = 0.25f;
  std::vector<Ref<EndLessScrollCell>> poolCell;
  int lastMinIdex = 0;
  int lastMaxIdex = 0;

  int nCell() const { return nCell_; }
  void SetNCell(int n) {
    nCell_ = n;
    UpdateScrollSize();
  }
  virtual void ResetScroll();
  virtual void UpdateScrollSize();
  virtual void UpdateReuseList();
  virtual void UpdateVisibleCells(int minIndex, int maxIndex);
  virtual void SetupCell(EndLessScrollCell& cell, int index);
  virtual void SetupCellPosition(RectTransform& cellTransform, int index);
  virtual EndLessScrollCell& GetUnuseCell();
  virtual EndLessScrollCell& GenFreshCell();
  static void SetRectTransformHeight(RectTransform& pRect, float pHeight);

 protected:
  void Update() override { UpdateReuseList(); }

 private:
  int nCell_ = 10;
  std::vector<int> needed_;
};

}  // namespace ub
