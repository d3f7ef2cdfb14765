#include "menu/menu_shapes_scroller.h"

#include "player/data_manager.h"

namespace ub {

void MenuShapesScroller::SetupPackData(PackData& pData) {
  packData = &pData;
  packState = DataManager::GetPackState(pData.packId);
  SetNCell((pData.nShape() + 1) / 2);
  ResetScroll();
  // Every row is set up afresh: no cell carries the pointer of the pack shown before,
  // or setting it up for another row would hide the new pack's pointer.
  for (Ref<EndLessScrollCell>& ref : poolCell)
    if (auto* cell = dynamic_cast<MenuShapesScrollCell*>(ref.Get())) cell->havePlayBtn = false;
  if (GameObject* pointer = playPointer.Get()) pointer->SetActive(false);
}

EndLessScrollCell& MenuShapesScroller::GenFreshCell() {
  EndLessScrollCell& cell = EndLessScroller::GenFreshCell();
  if (auto* row = dynamic_cast<MenuShapesScrollCell*>(&cell)) {
    if (SegmentGenerator* generator = segmentGenerator.Get()) row->SetupGenerator(*generator);
    row->AddShapeSelectedListener(*this, &MenuShapesScroller::OnShapeSelected);
  }
  return cell;
}

void MenuShapesScroller::SetupCell(EndLessScrollCell& cell, int index) {
  auto* row = dynamic_cast<MenuShapesScrollCell*>(&cell);
  const bool hadPlayBtn = row && row->havePlayBtn;
  EndLessScroller::SetupCell(cell, index);
  GameObject* pointer = playPointer.Get();
  if (!row || !packData || !pointer) return;
  row->SetupShapeIcon(*packData, packState, *pointer);
  // The row that carried the pointer has scrolled away and its cell shows another row.
  if (hadPlayBtn && !row->havePlayBtn) pointer->SetActive(false);
}

}  // namespace ub
