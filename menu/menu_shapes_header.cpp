/*
 * Writes the pack's name and tints the band with its colour, keeping the band's own alpha; without
 * bg it tints an Image on the same object.
 */
#include "menu/menu_shapes_header.h"

namespace ub {

void MenuShapesHeader::SetupPackTitle(const std::string& pName, Color color) {
  if (Text* t = packName.Get()) t->text = pName;
  Image* band = bg.Get();
  if (!band) band = GetComponent<Image>();
  if (band) band->color = Color(color.r, color.g, color.b, band->color.a);
}

}  // namespace ub
