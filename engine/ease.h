#pragma once
// Easing curves for tweens: map linear progress to eased progress.
namespace ub {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutElastic) + 1;

// The curve used when a tween sets none. Named once here.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0,1]; t outside is clamped, so 0 -> 0 and 1 -> 1 exactly and a
// finished tween lands on its target. Back and elastic curves leave [0,1] in between.
float Evaluate(Ease ease, float t);

// "Linear", "InSine", ...; "Unknown" for a value outside the enumeration.
const char* EaseName(Ease ease);

}  // namespace ub
