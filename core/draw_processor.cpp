/*
 * Runs the game as a state machine over drawState, with dotChain as the record of the stroke.
 * Pointer events lead through ProcessFirstInteract and UpdateDrawing to AddNewDotAndEdge, which
 * the hint's fill routine uses too. The chain and the board's passes have to change together: a
 * step adds a dot and fills its edge, an undo erases the edge and removes the dot. curPointerId
 * names the finger that owns the stroke, and events from other fingers are ignored. After the last
 * edge the board plays its burst, and its end is passed on to the finish listeners.
 */
#include "core/draw_processor.h"

#include <algorithm>

#include "core/complex_line_shape.h"
#include "core/draw_hinter.h"
#include "core/draw_shape_audio.h"
#include "core/level_json.h"
#include "core/rect_drag.h"
#include "core/segment.h"
#include "core/segment_generator.h"
#include "framework/ucolor_utils.h"

namespace ub {
namespace {

Color ParsedOr(const std::string& text, Color preset) {
  UColorUtils::ParseHexString(text, preset);  // leaves the preset when the text is no colour
  return preset;
}

}  // namespace

void DrawProcessor::Start() {
  // The hinter, the audio and the stroke segment are not listed as required; each use of them
  // checks for null.
  RequireWired({{"shape", bool(shape)}, {"segmentGenerator", bool(segmentGenerator)}, {"rectDrag", bool(rectDrag)}});
  if (RectDrag* drag = rectDrag.Get()) {
    drag->AddPointerDownListener(*this, &DrawProcessor::OnPointerDown);
    drag->AddBeginDragListener(*this, &DrawProcessor::OnBeginDrag);
    drag->AddDraggingListener(*this, &DrawProcessor::OnDragging);
    drag->AddFinishDragListener(*this, &DrawProcessor::OnFinishDrag);
    drag->AddPointerUpListener(*this, &DrawProcessor::OnPointerUp);
    drag->AddPointerExitListener(*this, &DrawProcessor::OnPointerExit);
  }
  if (ComplexLineShape* board = shape.Get()) board->AddCompletedEffectListener(*this, &DrawProcessor::OnCompletedEffectFinish);
}

void DrawProcessor::SetupData(const ShapeData& pShapeData) {
  shapeData = pShapeData;
  // The hinter searches its own calculator, so it must get the same shape as the board or its
  // paths would not match the edges.
  if (DrawHinter* h = hinter.Get()) h->SetupShape(shapeData);
  const Color dotColor = ParsedOr(shapeData.verticeColor, Color(0, 1, 1, 1));
  const Color edgeColor = ParsedOr(shapeData.edgeColor, Color(0, 0, 1, 1));
  ComplexLineShape* board = shape.Get();
  SegmentGenerator* generator = segmentGenerator.Get();
  if (board && generator) board->SetupShape(shapeData, *generator, dotColor, edgeColor);
  // Without a stored colour the stroke lies a quarter of the way from edge to dot colour. With
  // both presets, (0, 0, 1, 1) and (0, 1, 1, 1), that is (0, 0.25, 1, 1).
  const Color drawColor = ParsedOr(shapeData.drawColor, edgeColor + (dotColor - edgeColor) * 0.25f);
  if (Segment* stroke = drawSegment.Get()) {
    stroke->SetupColor(drawColor);
    stroke->Fill();
  }
  ShowDrawSegment(false);
}

void DrawProcessor::PlayCreateAnimation(float delay) {
  if (ComplexLineShape* board = shape.Get()) board->PlayCreateAnimation(delay);
}

std::vector<RectTransform*> DrawProcessor::allDots() const {
  ComplexLineShape* board = shape.Get();
  return board ? board->allDots() : std::vector<RectTransform*>{};
}

Vec2 DrawProcessor::ScreenPosToShapeLocalPos(Vec2 pos) const {
  // The UI's world space is screen pixels, so the board's own inverse transform undoes
  // the canvas scale, the board's placement and its rotation in one step.
  ComplexLineShape* board = shape.Get();
  if (!board) return pos;
  GameObject* layer = board->dotRoot ? board->dotRoot.Get() : &board->gameObject();
  return layer->transform().InverseTransformPoint(pos);
}

// --- Pointer events: one finger owns the stroke ---

void DrawProcessor::OnPointerDown(int pointerId, Vec2 pos) {
  // A second finger is ignored while the first owns the stroke.
  if (curPointerId == PointerIdNone) ProcessFirstInteract(pointerId, pos);
}

void DrawProcessor::OnBeginDrag(int pointerId, Vec2 pos) {
  if (pointerId == curPointerId && drawState == DrawState::Drawing) UpdateDrawing(pos);
}

void DrawProcessor::OnDragging(int pointerId, Vec2 pos) {
  // The state is tested besides the id, and completion resets both, so a finger still down after
  // the last edge draws nothing more.
  if (pointerId == curPointerId && drawState == DrawState::Drawing) UpdateDrawing(pos);
}

void DrawProcessor::OnFinishDrag(int pointerId) {
  if (pointerId == curPointerId && drawState == DrawState::Drawing) FinishInteractPhase();
}

// Lifting, leaving the area and ending a drag all finish the stroke. Whichever comes first clears
// curPointerId, and the others then do nothing.
void DrawProcessor::OnPointerUp(int pointerId) { OnFinishDrag(pointerId); }

void DrawProcessor::OnPointerExit(int pointerId) { OnFinishDrag(pointerId); }

void DrawProcessor::OnCompletedEffectFinish() { OnDrawFinishListener.Raise(); }

// --- Strokes ---

void DrawProcessor::ProcessFirstInteract(int pointerId, Vec2 pos) {
  ComplexLineShape* board = shape.Get();
  if (!board) return;
  if (drawState == DrawState::Hinting) {
    // Only a touch on a dot interrupts a hint, and the same touch then goes on to start or
    // continue the stroke below.
    if (board->GetDotTouched(pos, ScreenPosToShapeLocalPos(pos)) < 0) return;  // the hint goes on
    if (DrawHinter* h = hinter.Get()) h->StopHint();
    drawState = dotChain.empty() ? DrawState::WaitFirstStep : DrawState::WaitOnDot;
  }
  if (drawState == DrawState::WaitOnDot) {
    SetupContinueDraw(pointerId, pos);
  } else if (drawState == DrawState::WaitFirstStep) {
    CheckFirstDotSelect(pointerId, pos);
  }
}

// The finger may land anywhere: the stroke still runs from the chain's last dot. UpdateDrawing is
// called at once, so landing on a dot with a drawable edge already takes that step.
void DrawProcessor::SetupContinueDraw(int pointerId, Vec2 pos) {
  curPointerId = pointerId;
  drawState = DrawState::Drawing;
  ShowDrawSegment(true);
  UpdateDrawing(pos);
}

void DrawProcessor::CheckFirstDotSelect(int pointerId, Vec2 pos) {
  ComplexLineShape* board = shape.Get();
  const Vec2 local = ScreenPosToShapeLocalPos(pos);
  const int dot = board->GetDotTouched(pos, local);
  if (dot < 0) return;
  curPointerId = pointerId;
  drawState = DrawState::Drawing;
  // Replaces the chain, which may still hold the lone dot of an earlier touch that drew no edge.
  dotChain = {dot};
  ShowDrawSegment(true);
  if (Segment* stroke = drawSegment.Get()) stroke->SetupPoint(board->DotPos(dot), local);
  OnReachPoint(dot);
}

// Takes at most one step per event. A touched dot without a drawable edge from the current one is
// treated like empty space: the stroke's end just follows the finger.
void DrawProcessor::UpdateDrawing(Vec2 pos) {
  ComplexLineShape* board = shape.Get();
  Segment* stroke = drawSegment.Get();
  if (!board) return;
  const Vec2 local = ScreenPosToShapeLocalPos(pos);
  const int dot = board->GetDotTouched(pos, local);
  if (dot >= 0) {
    if (Segment* edge = board->FindDrawableEdge(curDotId(), dot)) {
      if (stroke) stroke->SetupPoint(board->DotPos(dot), local);
      AddNewDotAndEdge(dot, *edge);
      return;
    }
  }
  if (stroke) stroke->UpdateEndPoint(local);
}

// The edge must join the chain's last dot to `dot` and have a pass left; callers get it from
// FindDrawableEdge. The last edge returns before OnReachPoint, so no new pulse starts on top of
// the completion burst.
void DrawProcessor::AddNewDotAndEdge(int dot, Segment& edge) {
  if (DrawHinter* h = hinter.Get()) h->StopHint();
  dotChain.push_back(dot);
  ComplexLineShape* board = shape.Get();
  board->FillEdge(edge);
  if (board->IsCompletedFilling()) {
    OnCompletedFilling();
    return;
  }
  OnReachPoint(dot);
}

void DrawProcessor::OnReachPoint(int dot) {
  if (ComplexLineShape* board = shape.Get()) board->ReachDotEffect(dot);
  // The number passed is the count of steps so far: 0 for the first dot, 1 after the first edge.
  if (DrawShapeAudio* audio = mAudio.Get()) audio->OnConnect(int(dotChain.size()) - 1);
}

void DrawProcessor::OnCompletedFilling() {
  drawState = DrawState::Finished;
  ShowDrawSegment(false);
  // Releases the finger here, since its later events no longer pass the checks that lead to
  // FinishInteractPhase.
  curPointerId = PointerIdNone;
  Log::Error("Completed Filling");
  if (ComplexLineShape* board = shape.Get()) board->CompletedEffect();
  if (DrawShapeAudio* audio = mAudio.Get()) audio->OnCompleted();
}

void DrawProcessor::FinishInteractPhase() {
  if (drawState == DrawState::Drawing) {
    // Two dots mean at least one drawn edge, so the stroke can be continued. A lone dot drew
    // nothing: it stays in the chain, but the next touch may choose another start.
    if (dotChain.size() >= 2) {
      drawState = DrawState::WaitOnDot;
    } else {
      drawState = DrawState::WaitFirstStep;
      StopPulse();
    }
  }
  ShowDrawSegment(false);
  curPointerId = PointerIdNone;
}

// --- Undo and reset ---

void DrawProcessor::DoUndo(bool isOneTime) {
  // Refuses while a finger draws, a hint shows, hinted steps are being filled or the shape is
  // complete.
  if (drawState != DrawState::WaitOnDot) {
    Log::Error("Cannot undo");
    return;
  }
  UndoLastStep(isOneTime);
}

// One step back whatever the state; the hint's roll-back uses it too.
void DrawProcessor::UndoLastStep(bool isOneTime) {
  if (dotChain.empty()) return;
  // A lone dot has no edge to erase, so it is simply forgotten and the game waits for a new start.
  if (dotChain.size() == 1) {
    dotChain.clear();
    drawState = DrawState::WaitFirstStep;
    StopPulse();
    return;
  }
  ComplexLineShape* board = shape.Get();
  if (!board) return;
  const size_t n = dotChain.size();
  // Must run before the pop: the edge is known only by the last two dots of the chain.
  board->EraseEdge(dotChain[n - 2], dotChain[n - 1]);
  dotChain.pop_back();
  // A single undo moves the pulse to the new last dot; within a series the pulse just stops.
  if (isOneTime) {
    board->ReachDotEffect(curDotId());
  } else {
    StopPulse();
  }
  ResetDrawSegment();
}

void DrawProcessor::Undo() {
  // Undoing the only edge also removes its start. From {3, 5} the first call leaves {3} with the
  // state still WaitOnDot, so the second passes the check and empties the chain.
  if (dotChain.size() == 2) {
    DoUndo(false);
    DoUndo(false);
  } else {
    DoUndo(true);
  }
}

void DrawProcessor::Reset() {
  // The count is taken beforehand because the chain shrinks, and it also ends the loop when DoUndo
  // refuses. Three dots take three calls: two erase an edge, the last drops the first dot.
  for (size_t steps = dotChain.size(); steps > 0; --steps) DoUndo(false);
}

// Gives the stroke zero length at the last dot, so it does not keep its old course when it is
// shown again.
void DrawProcessor::ResetDrawSegment() {
  Segment* stroke = drawSegment.Get();
  ComplexLineShape* board = shape.Get();
  if (!stroke || !board || dotChain.empty()) return;
  const Vec2 at = board->DotPos(curDotId());
  stroke->SetupPoint(at, at);
}

void DrawProcessor::StopPulse() {
  if (ComplexLineShape* board = shape.Get()) board->StopReachedDotAnimation();
}

void DrawProcessor::ShowDrawSegment(bool visible) {
  if (Segment* stroke = drawSegment.Get()) stroke->gameObject().SetActive(visible);
}

// --- Hints ---

bool DrawProcessor::IsHintAccepted() const {
  return drawState != DrawState::HintFilling && drawState != DrawState::Finished && hinter.Get();
}

// The first request shows the hand; a repeated one draws the steps for the player and then hints
// onward. A stroke in progress is ended first, so the finger no longer owns it.
void DrawProcessor::Hint() {
  if (!IsHintAccepted()) return;
  if (drawState == DrawState::Drawing) FinishInteractPhase();
  DrawHinter* h = hinter.Get();
  if (!h) return;
  if (!h->isHinting()) {
    DoHint(false);
    return;
  }
  std::vector<int> fill = h->GetListFill(dotChain);
  logFilLIndex = fill;
  h->StopHint();
  // A longer list means there is a step to draw. With 9 dots drawn on a path of 10 the list also
  // has 9, as it leaves out the final dot, so the hand shows the last step again.
  if (fill.size() > dotChain.size()) {
    StartRoutine(DoFillThenHint(std::move(fill)));
  } else {
    Log::Error("Continue hint because result blank : " + std::to_string(fill.size()));
    DoHint(false);
  }
}

// With loop set, the hand repeats its walk until the hint is stopped.
void DrawProcessor::HintTutorial() {
  if (drawState == DrawState::Drawing) FinishInteractPhase();
  DoHint(true);
}

void DrawProcessor::DoHint(bool loop) {
  drawState = DrawState::Hinting;
  DrawHinter* h = hinter.Get();
  if (!h) return;
  // A stroke that cannot be completed is rolled back to its longest beginning that can.
  while (!h->TryHintFromChain(dotChain, loop)) {
    if (dotChain.empty()) {
      Log::Error("Error: cannot move");
      break;
    }
    // UndoLastStep is called directly because DoUndo would refuse in the Hinting state.
    UndoLastStep(false);
  }
  if (!loop) {
    if (DrawShapeAudio* audio = mAudio.Get()) audio->OnHint();
  }
}

// The list is taken by value because it must outlive the waits. In the HintFilling state touches
// start no stroke and further hint requests are refused.
Routine DrawProcessor::DoFillThenHint(std::vector<int> listFillIndex) {
  drawState = DrawState::HintFilling;
  // An empty chain takes the path's first dot without an edge, so the loop has a dot to step from.
  // For {2, 5, 6} the chain becomes {2} and filling begins at 5.
  if (dotChain.empty() && !listFillIndex.empty()) dotChain.push_back(listFillIndex.front());
  for (size_t i = dotChain.size(); i < listFillIndex.size(); ++i) {
    const int dot = listFillIndex[i];
    // Looked up again after every wait: the board may have gone with its scene meanwhile.
    ComplexLineShape* board = shape.Get();
    if (!board) co_return;
    Segment* edge = board->FindDrawableEdge(curDotId(), dot);
    if (!edge) {
      Log::Error("Not exist dot " + std::to_string(dot));
      continue;
    }
    // The list has to stop short of the shape's last edge: a completion here would set Finished,
    // and the assignment after the loop would overwrite it.
    AddNewDotAndEdge(dot, *edge);
    ResetDrawSegment();
    co_await WaitSeconds{kFillStepSeconds};
  }
  co_await NextFrame{};
  drawState = DrawState::WaitOnDot;
  DoHint(false);
}

// --- Developer commands ---

std::optional<ShapeData> DrawProcessor::ReadDebugJson() const {
  std::optional<Json> j = ParseJson(debugShapeJsonData);
  ShapeData read;
  if (!j || !FromJson(*j, read)) {
    Log::Error("DrawProcessor: the debug shape is not a shape in its stored form");
    return std::nullopt;
  }
  return read;
}

void DrawProcessor::SetupDebugByJsonData() {
  if (std::optional<ShapeData> read = ReadDebugJson()) SetupData(*read);
}

void DrawProcessor::ConvertJsonDataToDebugData() {
  // Text that cannot be read leaves the previous debug shape in place.
  if (std::optional<ShapeData> read = ReadDebugJson()) debugShapeData = std::move(*read);
}

void DrawProcessor::LogDebugShapeData() const { Log::Info(DumpJson(ToJson(debugShapeData))); }

// Replaces only the vertices. Edges and colours stay, so the order of the children has to match
// the dot ids the edges use.
void DrawProcessor::ConvertDotPositionToDebugData() {
  GameObject* root = dotRoot.Get();
  if (!root) return;
  debugShapeData.vertices.clear();
  for (const auto& child : root->children()) {
    Log::Info("dot + " + child->name());
    debugShapeData.vertices.push_back(child->transform().localPosition().xy());
  }
}

}  // namespace ub
