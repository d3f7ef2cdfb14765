/*
 * Fills one promotion page from an app's data and its sprites, skipping elements that are not
 * wired.
 */
#include "crosspromo/cross_pr_cell.h"

#include "framework/ucolor_utils.h"

namespace ub {

void CrossPrCell::SetupData(const CrossPrAppData& appData) {
  // The page keeps its own copy, so appData() still answers after the caller's list has changed.
  data = appData;
  if (Text* t = title.Get()) {
    t->text = data.title;
    t->color = UColorUtils::TryParseHexString(data.titleColor, Color::Black());
  }
  if (Text* t = infoText.Get()) {
    t->text = data.infoText;
    t->color = UColorUtils::TryParseHexString(data.infoTextColor, Color::Black());
  }
  if (Image* b = bg.Get()) b->color = UColorUtils::TryParseHexString(data.bgColor, Color::White());
  if (Image* b = iconBg.Get()) b->color = UColorUtils::TryParseHexString(data.iconBgColor, Color::White());
}

void CrossPrCell::SetupSprite(SpriteRef bannerSprite, SpriteRef iconSprite) {
  // An empty sprite is assigned too, so the previous app's picture does not stay.
  if (Image* b = banner.Get()) b->sprite = std::move(bannerSprite);
  if (Image* i = icon.Get()) i->sprite = std::move(iconSprite);
}

}  // namespace ub
