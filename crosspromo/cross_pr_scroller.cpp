/*
 * Fills a pool of cells from the apps of a promotion document, keeping only apps that have
 * pictures. CreateList filters through BuildAvailablePrData, grows the pool with GenCell, binds
 * data and sprites to the leading cells and parks the rest. GetCurrentAppData goes the other way,
 * from the page in view back to the app its cell was given.
 */
#include "crosspromo/cross_pr_scroller.h"

namespace ub {

const CrossPrScroller::AppRes* CrossPrScroller::GetAppRes(int appId) const {
  for (const AppRes& res : listAppRes)
    if (res.appId == appId) return &res;
  return nullptr;
}

std::vector<CrossPrAppData> CrossPrScroller::BuildAvailablePrData(const std::vector<CrossPrAppData>& list) const {
  std::vector<CrossPrAppData> out;
  for (const CrossPrAppData& app : list)
    if (GetAppRes(app.appId)) out.push_back(app);
  return out;
}

CrossPrCell& CrossPrScroller::GenCell() {
  CrossPrCell& cell = cellPrefab(*contentRoot);
  Transform& t = cell.transform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalScale(1);
  t.SetLocalRotation(0);
  listCell.emplace_back(&cell);
  return cell;
}

void CrossPrScroller::CreateList(const std::vector<CrossPrAppData>& list) {
  const std::vector<CrossPrAppData> shown = BuildAvailablePrData(list);
  _IsAdsAvailable = !shown.empty();
  // Cells destroyed since the last call leave empty references; they must go first, because both
  // loops below dereference each entry.
  std::erase_if(listCell, [](const Ref<CrossPrCell>& c) { return !c; });
  for (size_t j = 0; j < shown.size(); ++j) {
    while (listCell.size() <= j) GenCell();
    CrossPrCell& cell = *listCell[j];
    cell.transform().SetParent(&contentRoot->transform(), false);
    cell.transform().SetSiblingIndex(int(j));
    cell.gameObject().SetActive(true);
    cell.SetupData(shown[j]);
    // Not null: the filter above kept only apps that GetAppRes finds.
    const AppRes& res = *GetAppRes(shown[j].appId);
    cell.SetupSprite(res.bannerSprite, res.iconSprite);
  }
  // With 5 cells and 3 apps, cells 3 and 4 go inactive and leave the content root, ready for a
  // longer list.
  for (size_t j = shown.size(); j < listCell.size(); ++j) {
    CrossPrCell& cell = *listCell[j];
    cell.gameObject().SetActive(false);
    cell.transform().SetParent(&transform(), false);
  }
  if (ScrollRectEditorSupport* editor = scrollEditor.Get()) editor->SetupAll(false);
}

const CrossPrAppData* CrossPrScroller::GetCurrentAppData() {
  ScrollRectEditorSupport* editor = scrollEditor.Get();
  GameObject* page = editor ? editor->GetCurrentSelectedChild() : nullptr;
  CrossPrCell* cell = page ? page->GetComponent<CrossPrCell>() : nullptr;
  return cell ? &cell->appData() : nullptr;
}

}  // namespace ub
