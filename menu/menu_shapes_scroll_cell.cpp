/*
 * Fills a row's two icons from the pack and the player's progress, and passes their taps on.
 * Progress is a single count n: indices below n are completed, n itself is playable and the rest
 * are locked. SetupShapeIcon reads visibleIndex, so the row number must be set before it runs.
 */
#include "menu/menu_shapes_scroll_cell.h"

namespace ub {

void MenuShapesScrollCell::Start() {
  if (MenuShapesIcon* i = leftIcon.Get()) i->AddSelectListener(*this, &MenuShapesScrollCell::OnIconSelected);
  if (MenuShapesIcon* i = rightIcon.Get()) i->AddSelectListener(*this, &MenuShapesScrollCell::OnIconSelected);
}

// A row out of view gives its drawn shapes back to the shared pools.
void MenuShapesScrollCell::OnDisable() {
  if (MenuShapesIcon* i = leftIcon.Get()) i->HideSegment();
  if (MenuShapesIcon* i = rightIcon.Get()) i->HideSegment();
}

void MenuShapesScrollCell::SetupShapeIcon(PackData& packData, const PackState* packState, GameObject& playPointer) {
  const int n = packState ? packState->nCompletedShape() : 0;
  const int nShape = packData.nShape();
  const int left = 2 * visibleIndex;
  const int right = left + 1;
  // With n = 3, row 1 draws shape 2 whole and makes shape 3 playable, while row 2 locks 4 and 5.
  // Without a pack state n is 0, so shape 0 is the playable one.
  auto setup = [&](MenuShapesIcon& icon, int index) {
    const ShapeData& shape = packData.shapeDatas[size_t(index)];
    if (index < n && segmentGenerator) icon.Setup(shape, *segmentGenerator, index);
    else icon.Setup(shape, index, index == n, playPointer);
  };
  if (MenuShapesIcon* i = leftIcon.Get(); i && left < nShape) setup(*i, left);
  // An odd count leaves the last row half full: with 5 shapes, row 2 has shape 4 on the left and
  // nothing on the right. The icon is switched on again in the other case because the cell may
  // have been such a last row before.
  if (MenuShapesIcon* i = rightIcon.Get()) {
    if (right < nShape) {
      i->gameObject().SetActive(true);
      setup(*i, right);
    } else {
      i->HideSegment();
      i->gameObject().SetActive(false);
    }
  }
  havePlayBtn = left == n || right == n;
}

}  // namespace ub
