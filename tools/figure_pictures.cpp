// The picture families: things a player recognises, drawn with straight lines. Details
// stay coarse on purpose: on the board, dots must keep two dot sizes apart.
#include <cmath>

#include "tools/figure_library.h"

namespace ub {
namespace {


// A house: walls, a roof, and any of a cross in the walls, a door and an attic line.
DrawnFigure House(Rng& rng) {
  const double eave = rng.Real(-0.1, 0.2), apex = eave + rng.Real(0.7, 1.0);
  const int options = rng.Int(0, 7);  // bit 0 cross, bit 1 door, bit 2 attic
  const bool cross = options & 1, door = (options & 2) && !cross, attic = options & 4;
  DrawnFigure d{"house " + std::to_string(options), {}};
  Figure& f = d.figure;
  // A door stands in a gap of the floor, so its posts add no odd dots.
  if (door) f.Path({{-0.45, -1}, {-1, -1}, {-1, eave}, {1, eave}, {1, -1}, {0.45, -1}}, false);
  else f.Path({{-1, -1}, {1, -1}, {1, eave}, {-1, eave}}, true);
  f.Path({{-1, eave}, {0, apex}, {1, eave}}, false);
  if (cross) {
    f.Line({-1, -1}, {1, eave});
    f.Line({1, -1}, {-1, eave});
  }
  if (door) f.Path({{-0.45, -1}, {-0.45, -0.1}, {0.45, -0.1}, {0.45, -1}}, false);
  if (attic) f.Line({-0.5, (eave + apex) / 2}, {0.5, (eave + apex) / 2});
  f.CutEdgesAtPoints();
  return d;
}

// An envelope: closed with its flap down, crossed, or open with the flap up.
DrawnFigure Envelope(Rng& rng) {
  const int kind = rng.Int(0, 3);
  const double h = rng.Real(0.55, 0.75);
  DrawnFigure d{"envelope " + std::to_string(kind), {}};
  Figure& f = d.figure;
  f.Path({{-1, -h}, {1, -h}, {1, h}, {-1, h}}, true);
  if (kind == 0) f.Path({{-1, h}, {0, -0.15}, {1, h}}, false);
  if (kind == 1 || kind == 2) {
    f.Line({-1, -h}, {1, h});
    f.Line({1, -h}, {-1, h});
  }
  if (kind == 2) f.Path({{-1, h}, {0, h + 0.7}, {1, h}}, false);
  if (kind == 3) {
    f.Path({{-1, h}, {0, 0.1 - h / 3}, {1, h}}, false);
    f.Path({{-1, -h}, {0, 0.1 - h / 3 - 0.5}, {1, -h}}, false);
  }
  return d;
}

// An arrow pointing right: a broad shaft and a head, a line and a head, or two heads.
DrawnFigure Arrow(Rng& rng) {
  const int kind = rng.Int(0, 2);
  DrawnFigure d{"arrow " + std::to_string(kind), {}};
  Figure& f = d.figure;
  const double shaft = 0.24, head = 0.75;
  if (kind == 0) {
    f.Path({{0.2, shaft}, {-1, shaft}, {-1, -shaft}, {0.2, -shaft}}, false);
    f.Path({{0.2, -head}, {1, 0}, {0.2, head}}, false);
    f.Line({0.2, -head}, {0.2, head});
  } else if (kind == 1) {
    f.Line({-1, 0}, {0.35, 0});
    f.Path({{0.35, head}, {1, 0}, {0.35, -head}}, true);
  } else {
    f.Line({-0.45, 0}, {0.45, 0});
    f.Path({{0.45, head * 0.8}, {1.1, 0}, {0.45, -head * 0.8}}, true);
    f.Path({{-0.45, head * 0.8}, {-1.1, 0}, {-0.45, -head * 0.8}}, true);
  }
  f.CutEdgesAtPoints();
  return d;
}

// A fir tree of stacked triangles on a trunk; each tier's tip touches the next one's base.
DrawnFigure Tree(Rng& rng) {
  const int tiers = rng.Int(2, 3);
  const bool trunk = rng.Chance(0.6);
  DrawnFigure d{"tree " + std::to_string(tiers) + (trunk ? " trunk" : ""), {}};
  Figure& f = d.figure;
  const double height = 1.6 / tiers;
  double base = -0.55;
  for (int t = 0; t < tiers; ++t) {
    const double half = 1.0 - 0.2 * t, top = base + height;
    f.Path({{-half, base}, {half, base}, {0, top}}, true);
    base = top;
  }
  if (trunk) f.Path({{-0.25, -0.55}, {-0.25, -1.1}, {0.25, -1.1}, {0.25, -0.55}}, false);
  f.CutEdgesAtPoints();
  return d;
}

// A sailing boat: a hull, a mast and one or two sails.
DrawnFigure Boat(Rng& rng) {
  const bool two = rng.Chance(0.6), flag = rng.Chance(0.3);
  DrawnFigure d{std::string("boat") + (two ? " two" : "") + (flag ? " flag" : ""), {}};
  Figure& f = d.figure;
  f.Path({{-1, -0.45}, {1, -0.45}, {0.6, -1}, {-0.6, -1}}, true);
  f.Line({0, -0.45}, {0, 1});
  f.Line({0, 1}, {0.7, -0.45});
  if (two) f.Line({0, 1}, {-0.55, -0.45});
  if (flag) f.Path({{0, 1}, {-0.5, 1.2}, {0, 0.55}}, false);
  f.CutEdgesAtPoints();
  return d;
}

// A fish: a diamond body and a tail, maybe with a gill line and a spine.
DrawnFigure Fish(Rng& rng) {
  const int lines = rng.Int(0, 3);  // bit 0 gill, bit 1 spine
  DrawnFigure d{"fish " + std::to_string(lines), {}};
  Figure& f = d.figure;
  f.Path({{1, 0}, {0.05, 0.6}, {-0.5, 0}, {0.05, -0.6}}, true);
  f.Path({{-0.5, 0}, {-1.1, 0.55}, {-1.1, -0.55}}, true);
  if (lines & 1) f.Line({0.05, 0.6}, {0.05, -0.6});
  if (lines & 2) f.Line({1, 0}, {-0.5, 0});
  f.DotCrossings();
  return d;
}

// A kite with its long spar, maybe the cross spar, maybe a tail.
DrawnFigure Kite(Rng& rng) {
  const bool cross = rng.Chance(0.4), tail = rng.Chance(0.6);
  DrawnFigure d{std::string("kite") + (cross ? " cross" : "") + (tail ? " tail" : ""), {}};
  Figure& f = d.figure;
  f.Path({{0, 1}, {0.65, 0.3}, {0, -0.8}, {-0.65, 0.3}}, true);
  f.Line({0, 1}, {0, -0.8});
  if (cross) f.Line({-0.65, 0.3}, {0.65, 0.3});
  if (tail) f.Line({0, -0.8}, {0.4, -1.2});
  f.DotCrossings();
  return d;
}

// A cut gem: table, crown, girdle and the facets down to its point.
DrawnFigure Gem(Rng& rng) {
  const int kind = rng.Int(0, 2);
  DrawnFigure d{"gem " + std::to_string(kind), {}};
  Figure& f = d.figure;
  const Pt tl{-0.45, 0.6}, tr{0.45, 0.6}, gl{-1, 0.15}, gr{1, 0.15}, bottom{0, -1};
  f.Path({tl, tr, gr, bottom, gl}, true);
  f.Line(gl, gr);
  if (kind >= 1) {
    f.Line(tl, bottom);
    f.Line(tr, bottom);
  }
  if (kind == 2) f.DotCrossings();
  return d;
}

// A see-through cube (two squares and their corners joined) or a triangular prism.
DrawnFigure Solid(Rng& rng) {
  const int kind = rng.Int(0, 2);
  DrawnFigure d{"solid " + std::to_string(kind), {}};
  Figure& f = d.figure;
  if (kind < 2) {
    const std::vector<Pt> front = {{-1, -1}, {0.35, -1}, {0.35, 0.35}, {-1, 0.35}};
    std::vector<Pt> back;
    for (Pt p : front) back.push_back(p + Pt{0.65, 0.65});
    f.Path(front, true);
    f.Path(back, true);
    for (size_t i = 0; i < 4; ++i) f.Line(front[i], back[i]);
    if (kind == 1) f.DotCrossings();
  } else {
    const std::vector<Pt> a = {{-1, -0.8}, {0.2, -0.8}, {-0.4, 0.45}}, b = {{-0.2, -0.3}, {1, -0.3}, {0.4, 0.95}};
    f.Path(a, true);
    f.Path(b, true);
    for (size_t i = 0; i < 3; ++i) f.Line(a[i], b[i]);
  }
  return d;
}

// A rocket: body, nose, fins.
DrawnFigure Rocket(Rng& rng) {
  const bool window = rng.Chance(0.4);
  DrawnFigure d{std::string("rocket") + (window ? " band" : ""), {}};
  Figure& f = d.figure;
  f.Path({{-0.3, -0.6}, {0.3, -0.6}, {0.3, 0.45}, {0, 1.15}, {-0.3, 0.45}}, true);
  f.Line({-0.3, 0.45}, {0.3, 0.45});
  f.Path({{-0.3, -0.1}, {-0.8, -0.95}, {-0.3, -0.6}}, false);
  f.Path({{0.3, -0.1}, {0.8, -0.95}, {0.3, -0.6}}, false);
  if (window) f.Line({-0.3, -0.1}, {0.3, -0.1});
  f.CutEdgesAtPoints();
  return d;
}

// A heart, maybe with a line down its middle.
DrawnFigure Heart(Rng& rng) {
  const bool middle = rng.Chance(0.5);
  DrawnFigure d{std::string("heart") + (middle ? " middle" : ""), {}};
  Figure& f = d.figure;
  f.Path({{0, -1}, {-1, 0.1}, {-0.8, 0.75}, {-0.3, 0.9}, {0, 0.45}, {0.3, 0.9}, {0.8, 0.75}, {1, 0.1}}, true);
  if (middle) f.Line({0, 0.45}, {0, -1});
  return d;
}

// A butterfly: a body and four wings.
DrawnFigure Butterfly(Rng& rng) {
  const bool feelers = rng.Chance(0.5);
  DrawnFigure d{std::string("butterfly") + (feelers ? " feelers" : ""), {}};
  Figure& f = d.figure;
  const Pt top{0, 0.55}, mid{0, 0}, low{0, -0.6};
  f.Path({top, mid, low}, false);
  for (double s : {-1.0, 1.0}) {
    f.Path({top, {s * 1, 0.85}, {s * 0.85, 0.05}, mid}, false);
    f.Path({mid, {s * 0.75, -0.55}, {s * 0.35, -1}, low}, false);
    if (feelers) f.Line(top, {s * 0.45, 1.1});
  }
  return d;
}

// A bow tie or an hourglass: two triangles meeting at a point, maybe barred across.
DrawnFigure Bowtie(Rng& rng) {
  const bool bar = rng.Chance(0.5), tall = rng.Chance(0.4);
  DrawnFigure d{std::string("bowtie") + (bar ? " bar" : "") + (tall ? " tall" : ""), {}};
  Figure& f = d.figure;
  f.Path({{-1, 0.7}, {1, -0.7}, {1, 0.7}, {-1, -0.7}}, true);
  f.Line({-1, 0.7}, {-1, -0.7});
  if (bar) f.Line({-1, 0}, {1, 0});
  f.DotCrossings();
  if (tall) f.Transform(1, 90, {0, 0});
  return d;
}

// A tent with its door flaps, or a pyramid seen from a corner.
DrawnFigure Tent(Rng& rng) {
  const bool pyramid = rng.Chance(0.5);
  DrawnFigure d{pyramid ? "pyramid" : "tent", {}};
  Figure& f = d.figure;
  if (pyramid) {
    const Pt apex{0.1, 1}, l{-1, -0.55}, front{0.15, -0.95}, r{1, -0.35}, back{-0.1, -0.05};
    f.Path({l, front, r, back}, true);
    for (Pt p : {l, front, r, back}) f.Line(apex, p);
    f.DotCrossings();
  } else {
    f.Path({{-1, -0.8}, {1, -0.8}, {0, 1}}, true);
    f.Line({0, 1}, {-0.35, -0.8});
    f.Line({0, 1}, {0.35, -0.8});
    f.CutEdgesAtPoints();
  }
  return d;
}

// A crown: a band and two or three peaks.
DrawnFigure Crown(Rng& rng) {
  const int peaks = rng.Int(2, 3);
  DrawnFigure d{"crown " + std::to_string(peaks), {}};
  Figure& f = d.figure;
  f.Path({{-1, -0.9}, {1, -0.9}, {1, -0.35}, {-1, -0.35}}, true);
  std::vector<Pt> top = {{-1, -0.35}};
  for (int i = 0; i < peaks; ++i) {
    const double x = -1 + 2.0 * i / (peaks - 1);
    top.push_back({x, 0.9});
    if (i + 1 < peaks) top.push_back({x + 1.0 / (peaks - 1), 0.2});
  }
  top.push_back({1, -0.35});
  f.Path(top, false);
  f.CutEdgesAtPoints();
  return d;
}

// A mug with a handle on its side.
DrawnFigure Cup(Rng& rng) {
  const bool saucer = rng.Chance(0.4);
  DrawnFigure d{std::string("cup") + (saucer ? " saucer" : ""), {}};
  Figure& f = d.figure;
  f.Path({{-0.6, -0.8}, {0.5, -0.8}, {0.5, 0.8}, {-0.6, 0.8}}, true);
  f.Path({{0.5, 0.45}, {1.05, 0.45}, {1.05, -0.25}, {0.5, -0.25}}, false);
  if (saucer) f.Path({{-0.6, -0.8}, {-1, -1.15}, {0.9, -1.15}, {0.5, -0.8}}, false);
  f.CutEdgesAtPoints();
  return d;
}

// A flag on its pole, square or swallow-tailed.
DrawnFigure Flag(Rng& rng) {
  const bool tail = rng.Chance(0.5);
  DrawnFigure d{std::string("flag") + (tail ? " tail" : ""), {}};
  Figure& f = d.figure;
  f.Line({0, -1}, {0, 1});
  if (tail) f.Path({{0, 1}, {1, 1}, {0.55, 0.65}, {1, 0.3}, {0, 0.3}}, false);
  else f.Path({{0, 1}, {1, 1}, {1, 0.3}, {0, 0.3}}, false);
  f.CutEdgesAtPoints();
  return d;
}

// Two mountains over a valley, maybe with a path down from the pass.
DrawnFigure Mountains(Rng& rng) {
  const bool path = rng.Chance(0.5);
  DrawnFigure d{std::string("mountains") + (path ? " path" : ""), {}};
  Figure& f = d.figure;
  f.Path({{-1, -0.6}, {-0.45, 0.5}, {-0.05, -0.05}, {0.4, 0.85}, {1, -0.6}}, true);
  if (path) f.Line({-0.05, -0.05}, {-0.05, -0.6});
  f.CutEdgesAtPoints();
  return d;
}

// A cat's head: ears in its outline, maybe whiskers across.
DrawnFigure Cat(Rng& rng) {
  const bool whiskers = rng.Chance(0.6);
  DrawnFigure d{std::string("cat") + (whiskers ? " whiskers" : ""), {}};
  Figure& f = d.figure;
  f.Path({{-0.7, -0.7}, {0.7, -0.7}, {0.7, 0.5}, {0.45, 1.1}, {0.2, 0.5}, {-0.2, 0.5}, {-0.45, 1.1}, {-0.7, 0.5}},
         true);
  if (whiskers) f.Line({-0.7, -0.1}, {0.7, -0.1});
  f.CutEdgesAtPoints();
  return d;
}

}  // namespace

const std::vector<FigureFamily>& PictureFamilies() {
  static const std::vector<FigureFamily> kFamilies = {
      {"house", House},   {"envelope", Envelope}, {"arrow", Arrow}, {"tree", Tree},
      {"boat", Boat},     {"fish", Fish},         {"kite", Kite},   {"gem", Gem},
      {"solid", Solid},   {"rocket", Rocket},     {"heart", Heart}, {"butterfly", Butterfly},
      {"bowtie", Bowtie}, {"tent", Tent},         {"crown", Crown}, {"cup", Cup},
      {"flag", Flag},     {"mountains", Mountains}, {"cat", Cat}};
  return kFamilies;
}

}  // namespace ub
