/*
 * Shows a coin balance as text, set at once or counted up by a tween, and punches the icon when a
 * coin lands. The count's tween is found through the address of `countKey_`, and both setters end
 * a running one before they write.
 */
#include "game/in_game_coin_status.h"

#include <cmath>
#include <string>

namespace ub {

void InGameCoinStatus::ShowNumber(int n) {
  if (Text* text = numberText.Get()) text->text = std::to_string(n);
}

void InGameCoinStatus::SetCoinNumber(int pCoinNumber) {
  // Ending the count runs its completion, which writes the old total, so the new number must be
  // written after it.
  if (counting_) KillTweens(gameObject(), &countKey_, true);
  ShowNumber(pCoinNumber);
}

void InGameCoinStatus::CountCoinNumber(int from, int to, float duration, std::function<void()> done) {
  if (counting_) KillTweens(gameObject(), &countKey_, true);
  counting_ = true;
  ShowNumber(from);
  Ref<InGameCoinStatus> self(this);
  DoValue(
      gameObject(), float(from), float(to), duration,
      [self](float v) {
        if (InGameCoinStatus* me = self.Get()) me->ShowNumber(int(std::lround(v)));
      },
      &countKey_)
      .OnComplete([self, to, done = std::move(done)] {
        if (InGameCoinStatus* me = self.Get()) {
          me->counting_ = false;
          me->ShowNumber(to);
        }
        if (done) done();
      });
}

void InGameCoinStatus::CoinCollect() {
  Image* icon = coinIcon.Get();
  if (!icon) return;
  Transform& t = icon->transform();
  // A coin landing mid-punch would otherwise start the next punch from a swollen icon.
  KillTweens(t);
  t.SetLocalScale(1);
  DoPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.1f, 1, 1);
}

Vec3 InGameCoinStatus::coinPos() const {
  const Image* icon = coinIcon.Get();
  return icon ? icon->transform().position() : transform().position();
}

}  // namespace ub
