#pragma once
// Shows a hint: a hand moves from dot to dot along the next steps of a solution that
// continues the player's stroke, at most HINT_LENGTH steps at a time.
#include <cstdint>
#include <vector>

#include "core/hint_calculator.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class ComplexLineShape;

enum class HintState : int32_t { Idle = 0, Animation = 1 };

class DrawHinter : public Component {
 public:
  static constexpr int HINT_LENGTH = 5;
  static constexpr float kStepSeconds = 0.8f;
  static constexpr float kLoopPauseSeconds = 1;

  HintState hintState = HintState::Idle;
  HintCalculator calculator;
  Ref<ComplexLineShape> shape;
  Ref<Image> handIcon;  // in the frame of the dots; hidden while no hint moves
  std::vector<int> hintResult;
  RoutineHandle hintCoroutine;

  bool isHinting() const { return hintState == HintState::Animation; }

  void SetupShape(const ShapeData& shapeData) { calculator.SetupShape(shapeData); }
  // Searches a continuation of dotChain; on success the hand starts showing it at once.
  bool TryHintFromChain(const std::vector<int>& dotChain, bool loop);
  void StopHint();
  // The solution's dots from its start up to HINT_LENGTH steps past the stroke's last
  // dot, never its final dot: filling them never completes the shape.
  std::vector<int> GetListFill(const std::vector<int>& dotChain) const;

 protected:
  void Awake() override;

 private:
  void ResetAction();
  Routine DoHintFromChain(std::vector<int> dotChain, bool loop);
  void ShowHand(bool visible);
};

}  // namespace ub
