#pragma once
// The coin counter: an icon that punches as coins land on it and the balance as text,
// which can count up to a new total.
#include <functional>

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ub {

class InGameCoinStatus : public Component {
 public:
  Ref<Image> coinIcon;
  Ref<Text> numberText;

  // Plain decimal text. Ends a running count first, so a balance changed meanwhile (a
  // hint bought) is not overwritten by the count's old total.
  void SetCoinNumber(int pCoinNumber);
  // Counts from `from` to `to` over `duration` seconds, then calls `done` (also when the
  // count is cut short by SetCoinNumber).
  void CountCoinNumber(int from, int to, float duration, std::function<void()> done = {});
  bool isCounting() const { return counting_; }
  void CoinCollect();
  // Where flying coins aim: the icon's world position.
  Vec3 coinPos() const;

 private:
  void ShowNumber(int n);
  bool counting_ = false;
  int countKey_ = 0;  // the count tween's target, so it can be found and ended
};

}  // namespace ub
