/*
 * A number is shown in three steps that must run in order: UpdateDigits splits it into glyph
 * indices, UpdateDigitImages gives each glyph an image and a size, and UpdateDigitImagePos lines
 * the images up by those sizes. The setters rerun only the steps their change affects. digits and
 * digitImages run in parallel, leftmost first, and images beyond the digit count are kept switched
 * off for later use.
 */
#include "framework/number.h"

#include <algorithm>

namespace ub {
namespace {

constexpr int kSeparatorGlyph = 10;

void CollectImages(GameObject& object, std::vector<Image*>& out) {
  for (const auto& child : object.children()) {
    // A child being destroyed is passed over with its whole subtree, so its images are not taken
    // on as digits.
    if (child->isDestroying()) continue;
    if (Image* image = child->GetComponent<Image>()) out.push_back(image);
    CollectImages(*child, out);
  }
}

}  // namespace

void Number::SetNumberValue(int value) {
  if (value == number_) return;
  // Negative values are shown as 0.
  number_ = std::max(value, 0);
  UpdateValue();
}

void Number::SetSprites(std::vector<SpriteRef> sprites) {
  sprites_ = std::move(sprites);
  UpdateDigitImages();
}

void Number::SetDigitSpace(float space) {
  if (space == digitSpace_) return;
  digitSpace_ = space;
  UpdateDigitImagePos();
}

void Number::SetUseDot(bool use) {
  if (use == useDot_) return;
  useDot_ = use;
  UpdateValue();
}

void Number::SetSeparateWidth(bool separate) {
  if (separate == separateWidth_) return;
  separateWidth_ = separate;
  // Sizes come first because the positions are summed from the image widths.
  UpdateDigitImages();
  UpdateDigitImagePos();
}

RectTransform& Number::digitContainer() {
  // The container is made on first need, and made again if the earlier one is gone.
  if (GameObject* c = container_.Get()) return *c->rectTransform();
  GameObject& c = gameObject().AddChild("DigitContainer");
  RectTransform& rt = *c.rectTransform();
  rt.SetLocalPosition({0, 0, 0});
  rt.SetLocalRotation(0);
  rt.SetLocalScale(1);
  container_ = &c;
  return rt;
}

void Number::UpdateValue() {
  UpdateDigits();
  UpdateDigitImages();
  UpdateDigitImagePos();
}

void Number::UpdateDigits() {
  digits.clear();
  int a = number_;
  // The last digit goes in before the loop, so 0 still yields one glyph.
  digits.insert(digits.begin(), a % 10);
  for (int b = 1; a >= 10; ++b, a /= 10) {
    // The separator goes in only when another digit follows on its left: 1234 becomes 1, 10, 2, 3,
    // 4, while 100 gets none.
    if (b % 3 == 0 && useDot_) digits.insert(digits.begin(), kSeparatorGlyph);
    digits.insert(digits.begin(), (a / 10) % 10);
  }
}

void Number::CheckDigitImage() {
  // Going backwards keeps the remaining indices valid while entries are erased.
  for (size_t i = digitImages.size(); i-- > 0;)
    if (!digitImages[i]) digitImages.erase(digitImages.begin() + long(i));
  std::vector<Image*> found;
  CollectImages(digitContainer().gameObject(), found);
  for (Image* image : found) {
    // Images already under the container but not yet held are taken on at the end of the list, so
    // they are reused before new ones are made.
    const bool held = std::any_of(digitImages.begin(), digitImages.end(), [&](const Ref<Image>& r) { return r.Get() == image; });
    if (!held) digitImages.emplace_back(image);
  }
}

void Number::AddDigitImage() {
  RectTransform& container = digitContainer();
  GameObject& object = container.gameObject().AddChild("digit_" + std::to_string(digitImages.size()));
  Image& image = object.AddComponent<Image>();
  if (const Image* prefab = digitPrefab.Get()) {
    image.sprite = prefab->sprite;
    image.color = prefab->color;
    image.preserveAspect = prefab->preserveAspect;
    image.raycastTarget = prefab->raycastTarget;
  } else {
    // Without a prefab the digits are kept from catching pointer input.
    image.raycastTarget = false;
  }
  RectTransform& rt = *object.rectTransform();
  rt.SetLocalRotation(digitRectTransform.localRot);
  rt.SetLocalScale(digitRectTransform.localScale);
  rt.SetSizeDelta(digitRectTransform.sizeDelta);
  digitImages.emplace_back(&image);
}

void Number::UpdateDigitImages() {
  // Dead references must be dropped first, as the loop below dereferences each entry it uses.
  CheckDigitImage();
  for (size_t i = 0; i < digits.size(); ++i) {
    if (digitImages.size() < i + 1) AddDigitImage();
    Image& image = *digitImages[i];
    const size_t glyph = size_t(digits[i]);
    // The separator is glyph 10, so sprites_ needs an eleventh entry to show it.
    if (glyph < sprites_.size() && sprites_[glyph]) {
      const SpriteRef& sprite = sprites_[glyph];
      image.sprite = sprite;
      RectTransform& rt = *image.gameObject().rectTransform();
      const float h = digitRectTransform.sizeDelta.y;
      if (separateWidth_ && sprite->bitmap.height > 0) {
        // The height is fixed and the width follows the bitmap: with a height of 40, a 30x60
        // sprite becomes 20x40.
        rt.SetSizeDelta({h * float(sprite->bitmap.width) / float(sprite->bitmap.height), h});
        image.preserveAspect = false;
      } else {
        rt.SetSizeDelta(digitRectTransform.sizeDelta);
        image.preserveAspect = true;
      }
      image.gameObject().SetActive(true);
      rt.SetLocalRotation(digitRectTransform.localRot);
      rt.SetLocalScale(digitRectTransform.localScale);
    }
    image.color = color;
  }
  for (size_t i = digits.size(); i < digitImages.size(); ++i)
    if (Image* image = digitImages[i].Get()) image->gameObject().SetActive(false);
}

void Number::UpdateDigitImagePos() {
  const size_t n = std::min(digits.size(), digitImages.size());
  // Returning here also keeps the unsigned n - 1 below from wrapping round.
  if (n == 0) return;
  auto width = [&](size_t i) { return digitImages[i]->gameObject().rectTransform()->sizeDelta().x; };
  float total = digitSpace_ * float(n - 1);
  for (size_t i = 0; i < n; ++i) total += width(i);
  // Three digits 20 wide with a space of 2 total 64; centred, they start at -32 and their middles
  // fall at -22, 0 and 22.
  float start = aligment == NumberAlignment::CENTER ? -total / 2 : aligment == NumberAlignment::RIGHT ? -total : 0;
  for (size_t i = 0; i < n; ++i) {
    RectTransform& rt = *digitImages[i]->gameObject().rectTransform();
    rt.SetAnchoredPosition({start + width(i) / 2, 0});
    start += width(i) + digitSpace_;
  }
}

void Number::SetAllNumberColor(Color c) {
  // The colour is stored too, because UpdateDigitImages applies it to images added later.
  color = c;
  for (const Ref<Image>& r : digitImages)
    if (Image* image = r.Get()) image->color = c;
}

void Number::UpdateDigitSize() {
  // The prefab's size wins over the first sprite's, and with neither the old size stays. Existing
  // images take the new size at the next UpdateDigitImages.
  if (const Image* prefab = digitPrefab.Get()) {
    digitRectTransform.sizeDelta = prefab->gameObject().rectTransform()->sizeDelta();
  } else if (!sprites_.empty() && sprites_[0]) {
    digitRectTransform.sizeDelta = {float(sprites_[0]->bitmap.width), float(sprites_[0]->bitmap.height)};
  }
}

}  // namespace ub
