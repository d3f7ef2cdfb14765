#pragma once
// The shape list of one pack, the menu's second panel: the grid, a header with the pack's
// name, back and settings, and a footer band in the pack's colour.
#include "core/pack_data.h"
#include "menu/menu_shapes_header.h"
#include "menu/menu_shapes_scroller.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class MenuShapesController : public Component {
 public:
  Listeners<int, int> OnShapeSelectListener;
  Listeners<> OnBackToAllListener;
  Ref<MenuShapesHeader> header;
  Ref<MenuShapesScroller> scroller;
  Ref<Image> footer;
  PackData* packData = nullptr;

  template <class C, class M> void AddShapeSelectListener(C& o, M m) { OnShapeSelectListener.Add(o, m); }
  template <class C, class M> void AddBackToAllListener(C& o, M m) { OnBackToAllListener.Add(o, m); }
  template <class C, class M> void AddSettingClick(C& o, M m) {
    if (MenuShapesHeader* h = header.Get()) h->AddSettingClick(o, m);
  }
  // False when the player has no state for the pack (nothing to show): the caller stays
  // on, or goes back to, the pack list.
  bool SetupPack(int packId);
  void SetupPackColor();
  void OnShapeSelected(int shapeId);
  void OnBackPress() { OnBackToAllListener.Raise(); }

 protected:
  void Start() override;
};

}  // namespace ub
