#pragma once
// The rule keeper of a game: turns one finger's touches into a chain of dots, takes a
// step only where the board offers a drawable edge, and carries out undo, reset and the
// hint requests with the hinter.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/draw_state.h"
#include "core/shape_data.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {

class ComplexLineShape;
class DrawHinter;
class DrawShapeAudio;
class RectDrag;
class Segment;
class SegmentGenerator;

class DrawProcessor : public Component {
 public:
  static constexpr int32_t PointerIdNone = -123456789;
  static constexpr float kFillStepSeconds = 0.25f;

  Listeners<> OnDrawFinishListener;  // the completion burst has ended

  Ref<DrawShapeAudio> mAudio;
  Ref<SegmentGenerator> segmentGenerator;
  Ref<ComplexLineShape> shape;
  Ref<Segment> drawSegment;  // from the chain's last dot to the finger
  Ref<RectDrag> rectDrag;
  Ref<DrawHinter> hinter;
  Ref<GameObject> dotRoot;  // for a developer command only

  DrawState drawState = DrawState::WaitFirstStep;
  ShapeData shapeData;
  int32_t curPointerId = PointerIdNone;
  std::vector<int> dotChain;
  ShapeData debugShapeData;
  std::string debugShapeJsonData;
  std::vector<int> logFilLIndex;  // the last fill list of a repeated hint request

  int curDotId() const { return dotChain.empty() ? -1 : dotChain.back(); }

  void SetupData(const ShapeData& pShapeData);
  void PlayCreateAnimation(float delay);
  template <class C, class M>
  void AddDrawFinishListener(C& owner, M method) { OnDrawFinishListener.Add(owner, method); }
  void Hint();
  // Whether Hint() would take a request now: not while hinted steps are being filled nor
  // after completion. A hint is paid for only when it is taken.
  bool IsHintAccepted() const;
  void HintTutorial();
  void Undo();
  void Reset();
  std::vector<RectTransform*> allDots() const;

  // Developer commands.
  void SetupDebug() { SetupData(debugShapeData); }
  void SetupDebugByJsonData();
  void ConvertJsonDataToDebugData();
  void LogDebugShapeData() const;
  void ConvertDotPositionToDebugData();

  // The touch at a screen point in the board's layer coordinates (those of DotPos).
  Vec2 ScreenPosToShapeLocalPos(Vec2 pos) const;

 protected:
  void Start() override;

 private:
  void OnPointerDown(int pointerId, Vec2 pos);
  void OnBeginDrag(int pointerId, Vec2 pos);
  void OnDragging(int pointerId, Vec2 pos);
  void OnFinishDrag(int pointerId);
  void OnPointerUp(int pointerId);
  void OnPointerExit(int pointerId);
  void OnCompletedEffectFinish();

  void ProcessFirstInteract(int pointerId, Vec2 pos);
  void SetupContinueDraw(int pointerId, Vec2 pos);
  void CheckFirstDotSelect(int pointerId, Vec2 pos);
  void UpdateDrawing(Vec2 pos);
  void AddNewDotAndEdge(int dot, Segment& edge);
  void OnReachPoint(int dot);
  void OnCompletedFilling();
  void FinishInteractPhase();
  void DoUndo(bool isOneTime);
  void UndoLastStep(bool isOneTime);
  void ResetDrawSegment();
  void StopPulse();
  void ShowDrawSegment(bool visible);
  void DoHint(bool loop);
  Routine DoFillThenHint(std::vector<int> listFillIndex);
  std::optional<ShapeData> ReadDebugJson() const;
};

}  // namespace ub
