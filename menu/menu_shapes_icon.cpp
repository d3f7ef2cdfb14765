/*
 * Shows one shape as completed, playable or locked, and raises its id to the listeners on a tap.
 * The two Setup overloads set the same button, number, lock and line background, because an icon
 * is reused for other shapes as rows scroll and must keep nothing from the shape before.
 */
#include "menu/menu_shapes_icon.h"

#include <string>

#include "core/pack_resource_loader.h"
#include "framework/ucolor_utils.h"

namespace ub {

void MenuShapesIcon::Start() {
  if (Button* b = button.Get()) b->OnClick.Add(*this, &MenuShapesIcon::OnClick);
}

void MenuShapesIcon::OnClick() { OnSelectListener.Raise(mId); }

// Clears the board before switching it off, so a hidden board keeps no drawn shape; the Setup for
// completed shapes switches it on again.
void MenuShapesIcon::HideSegment() {
  if (StrokeShape* board = shape.Get()) {
    board->ClearAllObject();
    board->gameObject().SetActive(false);
  }
}

void MenuShapesIcon::Setup(const ShapeData& shapeData, int index, bool isCanOpen, GameObject& playPointer) {
  mId = shapeData.shapeId;
  if (Button* b = button.Get()) b->SetInteractable(isCanOpen);
  // Indices count from 0 and labels from 1, so index 0 reads "1".
  if (Text* t = indexNumber.Get()) t->text = std::to_string(index + 1);
  HideSegment();
  if (Image* i = lockIcon.Get()) i->gameObject().SetActive(!isCanOpen);
  if (Image* i = lineBg.Get()) i->gameObject().SetActive(!isCanOpen);
  if (isCanOpen) {
    playPointer.SetActive(true);
    // There is one pointer for the whole grid: taking it as a child here moves it away from the
    // icon that had it.
    playPointer.transform().SetParent(&transform(), true);
    // The lock is already hidden at this point, but its transform still marks the spot for the
    // pointer.
    if (Image* i = lockIcon.Get()) playPointer.transform().SetPosition(i->transform().position());
    return;
  }
  if (Image* i = lineBg.Get()) {
    // When no background comes back, the image keeps the sprite it had.
    if (SpriteRef sprite = PackResourceLoader::GetRandomShapeLockBg()) i->sprite = sprite;
  }
}

void MenuShapesIcon::Setup(const ShapeData& shapeData, SegmentGenerator& generator, int index) {
  mId = shapeData.shapeId;
  if (Button* b = button.Get()) b->SetInteractable(true);
  if (Image* i = lineBg.Get()) i->gameObject().SetActive(false);
  if (Image* i = lockIcon.Get()) i->gameObject().SetActive(false);
  if (Text* t = indexNumber.Get()) t->text = std::to_string(index + 1);
  StrokeShape* board = shape.Get();
  if (!board) return;
  board->gameObject().SetActive(true);
  board->SetVisible(true);
  // Colours are accepted with or without the leading mark: "FF0000" becomes "#FF0000" and
  // "#FF0000" stays as it is.
  const auto withHash = [](const std::string& s) { return !s.empty() && s[0] == '#' ? s : "#" + s; };
  const Color dotColor = UColorUtils::TryParseHexString(withHash(shapeData.verticeColor), Color(0, 1, 1, 1));
  const Color edgeColor = UColorUtils::TryParseHexString(withHash(shapeData.edgeColor), Color(0, 0, 1, 1));
  board->SetupShape(shapeData, generator, dotColor, edgeColor);
  board->FillAllEdge();
}

}  // namespace ub
