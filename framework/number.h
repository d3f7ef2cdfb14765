#pragma once
// A non-negative number drawn as a row of digit pictures: sprites 0-9 are the digits, 10
// the group separator. Images are made only for a longer number than ever shown; shorter
// numbers hide the surplus.
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

enum class NumberAlignment { CENTER = 0, LEFT = 1, RIGHT = 2 };

struct NumberRectTransofrm {
  float localRot = 0;  // degrees about z; the UI turns in the plane only
  Vec3 localScale{1, 1, 1};
  Vec2 sizeDelta{45, 80};
};

class Number : public Component {
 public:
  NumberAlignment aligment = NumberAlignment::LEFT;
  Color color = Color::White();
  NumberRectTransofrm digitRectTransform;
  // An image whose look new digits copy (sprite aside); absent: plain images.
  Ref<Image> digitPrefab;
  std::vector<int> digits;
  std::vector<Ref<Image>> digitImages;

  int numberValue() const { return number_; }
  void SetNumberValue(int value);
  const std::vector<SpriteRef>& sprites() const { return sprites_; }
  void SetSprites(std::vector<SpriteRef> sprites);
  float digitSpace() const { return digitSpace_; }
  void SetDigitSpace(float space);
  bool useDot() const { return useDot_; }
  void SetUseDot(bool use);
  bool separateWidth() const { return separateWidth_; }
  void SetSeparateWidth(bool separate);
  RectTransform& digitContainer();

  void UpdateValue();
  void UpdateDigits();
  void UpdateDigitImages();
  void UpdateDigitImagePos();
  void CheckDigitImage();
  void AddDigitImage();
  void SetAllNumberColor(Color c);
  void UpdateDigitSize();

 private:
  std::vector<SpriteRef> sprites_;
  float digitSpace_ = 0;
  bool useDot_ = false;
  bool separateWidth_ = false;
  Ref<GameObject> container_;
  int number_ = 0;
};

}  // namespace ub
