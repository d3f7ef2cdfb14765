/*
 * Loads a pack into the grid, header and footer, and passes a tapped shape on together with its
 * pack's id. SetupPack has to succeed first, as selections are dropped while packData is null.
 */
#include "menu/menu_shapes_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/pack_resource_loader.h"
#include "player/data_manager.h"

namespace ub {
namespace {

std::string HexOf(Color c) {
  // Clamping keeps each channel to two digits, so six digits and the terminator fit the buffer. A
  // channel of 0.5 gives 127.5, rounded to 128, or 80 in hex.
  auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

}  // namespace

void MenuShapesController::Start() {
  if (MenuShapesScroller* s = scroller.Get()) s->AddShapeSelectedListener(*this, &MenuShapesController::OnShapeSelected);
  if (MenuShapesHeader* h = header.Get()) h->AddBackPressListener(*this, &MenuShapesController::OnBackPress);
}

bool MenuShapesController::SetupPack(int packId) {
  PackData* pack = DataManager::GetPackData(packId);
  // Nothing is changed before this check, so a refusal keeps the previous pack.
  if (!pack || pack->packId != packId || !DataManager::GetPackState(packId)) return false;
  packData = pack;
  // Colours are written into the pack before the scroller receives it.
  SetupPackColor();
  if (MenuShapesScroller* s = scroller.Get()) s->SetupPackData(*pack);
  const Color packColor = PackResourceLoader::GetPackColor(pack->packId);
  if (MenuShapesHeader* h = header.Get()) h->SetupPackTitle(pack->name, packColor);
  // Half the pack's brightness, with its alpha kept.
  if (Image* f = footer.Get()) f->color = Color(packColor.r * 0.5f, packColor.g * 0.5f, packColor.b * 0.5f, packColor.a);
  return true;
}

void MenuShapesController::SetupPackColor() {
  if (!packData) return;
  // Taken by reference, so the new colours land in the pack data itself.
  for (ShapeData& shape : packData->shapeDatas) {
    const ShapeColorGroup group = PackResourceLoader::GetShapeColor(ColorType::C10_Random);
    shape.verticeColor = HexOf(group.dotColor);
    shape.edgeColor = HexOf(group.edgeColor);
    shape.drawColor = HexOf(group.drawEdgeColor);
  }
}

void MenuShapesController::OnShapeSelected(int shapeId) {
  if (packData) OnShapeSelectListener.Raise(packData->packId, shapeId);
}

}  // namespace ub
