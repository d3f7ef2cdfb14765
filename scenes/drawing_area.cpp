/*
 * Builds the playing part of the game screen under one transparent touch area: a segment
 * generator, a board with layers for edges, stroke, dots and hand, and a logic object that holds
 * the hinter, the sounds and the processor. The processor is the hub and is made last, once the
 * parts it points to exist. The caller gets references to parts that belong to the scene's
 * objects, so they are valid only while those objects live.
 */
#include "scenes/drawing_area.h"

#include "framework/swipe_gesture.h"

#include "core/board_metrics.h"
#include "core/draw_shape_audio.h"
#include "scenes/board_templates.h"

namespace ub {
namespace {

constexpr float kTouchMargin = 50;
constexpr float kStrokeWidth = 22;
constexpr float kStrokeAlpha = 0.85f;  // the stroke lets the edge under it show a little
constexpr float kHandSize = 110;

GameObject& Centred(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  RectTransform& rt = *object.rectTransform();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return object;
}

}  // namespace

DrawingArea AddDrawingArea(GameObject& root, Vec2 centre) {
  Engine& engine = root.engine();
  // The margin is added on both sides, so a finger may leave the board area by up to 50 units and
  // still be inside the touch area.
  GameObject& area = Centred(root, "RectDrag", centre,
                             {BoardMetrics::kAreaWidth + 2 * kTouchMargin, BoardMetrics::kAreaHeight + 2 * kTouchMargin});
  area.AddComponent<Image>().color = Color::Clear();  // unseen, but takes the touches
  RectDrag& drag = area.AddComponent<RectDrag>();
  area.AddComponent<SwipeBlocker>();  // a stroke is never a swipe back

  BoardTemplates templates = MakeBoardTemplates(engine.sprites());
  SegmentGenerator& generator = AddSegmentGenerator(area, templates);
  GameObject& boardArea = Centred(area, "BoardArea", {0, 0}, {BoardMetrics::kAreaWidth, BoardMetrics::kAreaHeight});
  ComplexLineShape& board = AddPlayingBoard(boardArea, templates, "Shape");  // the processor's `shape`
  board.dotSize = BoardMetrics::kDotSize;
  board.ratioSize = BoardMetrics::kRatioSize;
  board.edgeStrokeSize = kStrokeWidth;

  // The stroke lies over the edges and under the dots; the hand over everything, in the
  // dots' frame.
  GameObject& strokeLayer = AddBoardLayer(board.gameObject(), "strokeRoot");
  // A new layer comes last, after segmentRoot at 0 and dotRoot at 1. Moving it to 1 pushes the
  // dots to 2, which puts the stroke between the two.
  strokeLayer.transform().SetSiblingIndex(1);
  CanvasGroup& strokeGroup = strokeLayer.AddComponent<CanvasGroup>();
  strokeGroup.alpha = kStrokeAlpha;
  strokeGroup.blocksRaycasts = false;
  GameObject& strokeObject = templates.normalSegment(strokeLayer);
  strokeObject.SetName("DrawSegment");
  Segment* stroke = strokeObject.GetComponent<Segment>();
  // Widens the template's stroke of 20 to 22, the same value the board gets as its edge stroke
  // size.
  if (stroke) stroke->SetupStroke(kStrokeWidth);

  GameObject& hand = Centred(AddBoardLayer(board.gameObject(), "handRoot"), "HandIcon", {0, 0}, {kHandSize, kHandSize});
  // On the 110 unit hand this is the point 33 from the left and about 101 from the bottom, so
  // placing the hand at a dot's position puts that point there.
  hand.rectTransform()->SetPivot({0.3f, 0.92f});  // the fingertip rests on the dot
  Image& handImage = hand.AddComponent<Image>();
  handImage.sprite = engine.sprites().Get(SpriteId::Hand);
  handImage.raycastTarget = false;

  GameObject& logic = area.AddChild("DrawProcessor");
  DrawHinter& hinter = logic.AddChild("Hinter").AddComponent<DrawHinter>();
  hinter.shape = &board;
  hinter.handIcon = &handImage;
  DrawShapeAudio& audio = logic.AddComponent<DrawShapeAudio>();
  audio.audioSource = &logic.AddComponent<AudioSource>();
  audio.connectClip = engine.sounds().Connect();
  audio.completedClip = engine.sounds().Completion();
  audio.hintClip = engine.sounds().Hint();
  DrawProcessor& processor = logic.AddComponent<DrawProcessor>();
  processor.mAudio = &audio;
  processor.segmentGenerator = &generator;
  processor.shape = &board;
  processor.drawSegment = stroke;
  processor.rectDrag = &drag;
  processor.hinter = &hinter;
  processor.dotRoot = board.dotRoot;
  return {processor, board, hinter, drag, handImage};
}

}  // namespace ub
