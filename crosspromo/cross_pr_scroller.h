#pragma once
// The paged list of the promotion popup: one cell per app that has pictures, cells reused
// from one document to the next.
#include <functional>
#include <vector>

#include "crosspromo/cross_pr_cell.h"
#include "framework/scroll_rect_editor_support.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class CrossPrScroller : public Component {
 public:
  struct AppRes {
    int appId = 0;
    SpriteRef bannerSprite, iconSprite;
  };
  // Builds one new cell under the given parent (the cell template).
  using CellTemplate = std::function<CrossPrCell&(GameObject& parent)>;

  CellTemplate cellPrefab;
  Ref<GameObject> contentRoot;
  Ref<ScrollRectEditorSupport> scrollEditor;
  std::vector<AppRes> listAppRes;  // pictures per app; an app without any is not shown
  std::vector<Ref<CrossPrCell>> listCell;

  bool IsAdsAvailable() const { return _IsAdsAvailable; }
  void CreateList(const std::vector<CrossPrAppData>& list);
  // The app of the page in view; none when there is no page or it holds no cell.
  const CrossPrAppData* GetCurrentAppData();
  std::vector<CrossPrAppData> BuildAvailablePrData(const std::vector<CrossPrAppData>& list) const;
  const AppRes* GetAppRes(int appId) const;
  CrossPrCell& GenCell();

 private:
  bool _IsAdsAvailable = false;
};

}  // namespace ub
