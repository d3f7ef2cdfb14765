/*
 * Builds the pieces a line puzzle board is made of. MakeBoardTemplates packs the look of the dot,
 * its effect and the segments into factory functions, and AddSegmentGenerator hands the dot and
 * segment ones to a generator, which can then make parts on demand. The board helpers add a root
 * with two stretched layers, segments first, for those parts to land on. The playing board also
 * takes the dot effect; the thumbnail does without it.
 */
#include "scenes/board_templates.h"

#include "core/arrow_segment.h"
#include "core/double_segment.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ub {
namespace {

constexpr float kDotSide = 50;
constexpr float kStroke = 20;
// A drawn edge fills the whole rectangle and an idle one its thin picture, so drawn
// edges read a little wider; the double line needs room for two strokes and a gap.
constexpr int32_t kLineExtra = 4;
constexpr int32_t kDoubleLineExtra = 12;
constexpr Color kIdleEdgeColor{0.62f, 0.65f, 0.72f, 0.5f};  // grey, half transparent
constexpr Color kRingColor{1, 1, 1, 0.45f};           // lighter than any dot colour
constexpr Color kChevronOnIdle{0.96f, 0.97f, 1, 0.9f};  // light on the grey line
constexpr Color kChevronOnDrawn{0.05f, 0.06f, 0.1f, 0.8f};  // dark on the edge colour

// Anchored at the parent's centre, so a position given later counts from there. Boards pass a zero
// size because they are stretched right after.
GameObject& Element(GameObject& parent, const std::string& name, Vec2 size) {
  GameObject& o = parent.AddChild(name);
  RectTransform& rt = *o.rectTransform();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  return o;
}

// Whether it takes hits is a required argument, because one picture with it left on would catch
// the touches meant for what lies under it.
Image& AddPicture(GameObject& o, SpriteRef sprite, Color color, bool takesHits) {
  Image& image = o.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.raycastTarget = takesHits;
  return image;
}

// The common part of every segment: a sliced line, idle thin, drawn full, taking no hits
// so touches reach the dots and the drawing area.
template <class S>
S& AddSegment(GameObject& o, SpriteRef line, int32_t extra) {
  // The idle colour goes on the picture as well as the segment, so a fresh segment looks idle
  // before its own code first runs.
  Image& image = AddPicture(o, line, kIdleEdgeColor, false);
  image.type = Image::Type::Sliced;
  // S must offer mImage, idleColor, antiAliasSize and SetupStroke; the sprites are left to the
  // caller, as DoubleSegment names them differently.
  S& segment = o.AddComponent<S>();
  segment.mImage = &image;
  segment.idleColor = kIdleEdgeColor;
  segment.antiAliasSize = extra;
  segment.SetupStroke(kStroke);
  return segment;
}

template <class Board>
Board& AddBoard(GameObject& parent, const std::string& name) {
  GameObject& root = Element(parent, name, {0, 0});
  root.rectTransform()->Stretch();
  // Drawn first, so the dots lie over the ends of their segments.
  GameObject& segments = AddBoardLayer(root, "segmentRoot");
  GameObject& dots = AddBoardLayer(root, "dotRoot");
  Board& board = root.AddComponent<Board>();
  board.segmentRoot = &segments;
  board.dotRoot = &dots;
  return board;
}

}  // namespace

GameObject& AddBoardLayer(GameObject& board, const std::string& name) {
  GameObject& layer = board.AddChild(name);
  layer.rectTransform()->Stretch();
  return layer;
}

// The sprites are looked up once here and each factory keeps its own references, so the templates
// do not need the library afterwards and parts made from one set share the same pictures.
BoardTemplates MakeBoardTemplates(SpriteLibrary& sprites) {
  BoardTemplates t;
  SpriteRef circle = sprites.Get(SpriteId::Circle), ring = sprites.Get(SpriteId::Ring);
  SpriteRef thin = sprites.Get(SpriteId::ThinLine), full = sprites.Get(SpriteId::Capsule);
  SpriteRef twin = sprites.Get(SpriteId::DoubleLine), chevron = sprites.Get(SpriteId::BoldChevron);

  // Only the circle takes hits; the rim is a stretched child, so it follows the dot when a board
  // resizes it.
  t.dot = [circle, ring](GameObject& parent) -> GameObject& {
    GameObject& o = Element(parent, "dot", {kDotSide, kDotSide});
    AddPicture(o, circle, Color::White(), true);
    GameObject& rim = o.AddChild("ring");
    rim.rectTransform()->Stretch();
    AddPicture(rim, ring, kRingColor, false);
    return o;
  };
  t.dotEffect = [ring](GameObject& parent) -> GameObject& {
    GameObject& o = Element(parent, "dot_eff", {kDotSide, kDotSide});
    AddPicture(o, ring, Color::White(), false);
    return o;
  };
  t.normalSegment = [thin, full](GameObject& parent) -> GameObject& {
    GameObject& o = Element(parent, "segment", {0, 0});
    Segment& s = AddSegment<Segment>(o, thin, kLineExtra);
    s.idleSprite = thin;
    s.fillSprite = full;
    return o;
  };
  t.arrowSegment = [thin, full, chevron](GameObject& parent) -> GameObject& {
    GameObject& o = Element(parent, "arrow_segment", {0, 0});
    ArrowSegment& s = AddSegment<ArrowSegment>(o, thin, kLineExtra);
    s.idleSprite = thin;
    s.fillSprite = full;
    s.chevronSprite = chevron;
    s.chevronIdleColor = kChevronOnIdle;
    s.chevronFillColor = kChevronOnDrawn;
    return o;
  };
  // Starts as the twin line, with the same capsule as the other kinds for its full picture.
  t.repeatSegment = [twin, full](GameObject& parent) -> GameObject& {
    GameObject& o = Element(parent, "repeat_segment", {0, 0});
    DoubleSegment& s = AddSegment<DoubleSegment>(o, twin, kDoubleLineExtra);
    s.segmentSprite = twin;
    s.fullSegmentSprite = full;
    return o;
  };
  return t;
}

SegmentGenerator& AddSegmentGenerator(GameObject& parent, const BoardTemplates& templates, const std::string& name) {
  GameObject& o = Element(parent, name, {0, 0});
  SegmentGenerator& generator = o.AddComponent<SegmentGenerator>();
  generator.dotPrefab = templates.dot;
  // The last two fields of each entry start empty. A new segment type needs its entry here as well
  // as a template.
  generator.listPools = {{SegmentType::Normal, templates.normalSegment, {}, {}},
                         {SegmentType::Arrow, templates.arrowSegment, {}, {}},
                         {SegmentType::Repeat, templates.repeatSegment, {}, {}}};
  return generator;
}

ComplexLineShape& AddPlayingBoard(GameObject& parent, const BoardTemplates& templates, const std::string& name) {
  ComplexLineShape& board = AddBoard<ComplexLineShape>(parent, name);
  board.dotEffectPrefab = templates.dotEffect;
  return board;
}

StrokeShape& AddThumbnailBoard(GameObject& parent, const std::string& name) {
  return AddBoard<StrokeShape>(parent, name);
}

}  // namespace ub
