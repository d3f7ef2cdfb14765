#pragma once
// The menu scene's panels and popups as the scene lays them out: the pack list, the shape
// grid of one pack, the fog between them and the exit popup.
#include "menu/menu_exit_popup.h"
#include "menu/menu_fog.h"
#include "menu/menu_packs_controller.h"
#include "menu/menu_shapes_controller.h"
#include "platform/engine.h"

namespace ub {

// A stretched panel with its header, its list area and one item per pack of the master data.
MenuPacksController& AddPackListPanel(GameObject& root);
// A stretched panel with the header, the endless grid and the footer band.
MenuShapesController& AddShapeGridPanel(GameObject& root);
MenuFog& AddMenuFog(GameObject& root);
MenuExitPopup& AddExitPopup(GameObject& root);

// A vertical list under `panel` between `top` and `bottom` canvas units from its edges:
// the viewport, which clips what it shows and scrolls by drag, fling and wheel, with the
// content anchored at its top.
struct ListArea {
  GameObject& viewport;
  GameObject& content;
  ScrollRect& scroll;
};
ListArea AddListArea(GameObject& panel, float top, float bottom);

}  // namespace ub
