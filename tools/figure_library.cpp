// The geometric families: regular figures and their combinations.
#include "tools/figure_library.h"

#include <algorithm>
#include <cmath>

namespace ub {
namespace {


// A polygon's usual pose: a point or a flat side at the top, as people draw it.
double UprightStart(int n, bool flatTop) { return 90.0 + (flatTop ? 180.0 / n : 0.0); }

DrawnFigure Polygon(Rng& rng) {
  const int n = rng.Int(3, 8);
  DrawnFigure d{"polygon " + std::to_string(n), {}};
  d.figure.Path(RingPoints(n, 1, UprightStart(n, rng.Chance(0.5))), true);
  return d;
}

// A polygon with diagonals: all of them, the long ones, or a fan from one corner.
DrawnFigure Diagonals(Rng& rng) {
  const int n = rng.Int(4, 7);
  const int kind = rng.Int(0, 2);
  std::vector<Pt> ring = RingPoints(n, 1, UprightStart(n, rng.Chance(0.5)));
  DrawnFigure d{"diagonals " + std::to_string(n) + "/" + std::to_string(kind), {}};
  d.figure.Path(ring, true);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      const int gap = std::min(j - i, n - (j - i));
      const bool take = kind == 0 || (kind == 1 && gap == n / 2) || (kind == 2 && i == 0);
      if (take) d.figure.Line(ring[size_t(i)], ring[size_t(j)]);
    }
  }
  return d;
}

// A star polygon {n/k}: every k-th point joined, with any of its outline, dots where its
// lines cross, and spokes from a hub to its points (which put dots on the crossings too).
DrawnFigure Star(Rng& rng) {
  static const std::vector<std::pair<int, int>> kStars = {{5, 2}, {6, 2}, {7, 2}, {7, 3}, {8, 3},
                                                          {8, 2}, {9, 2}, {9, 4}, {10, 3}, {9, 3}, {11, 3}};
  auto [n, k] = rng.Pick(kStars);
  const int options = rng.Int(0, 7);  // bit 0 outline, bit 1 dots at crossings, bit 2 hub
  std::vector<Pt> ring = RingPoints(n, 1, UprightStart(n, false));
  DrawnFigure d{"star " + std::to_string(n) + "/" + std::to_string(k) + " " + std::to_string(options), {}};
  Figure& f = d.figure;
  for (int i = 0; i < n; ++i) f.Line(ring[size_t(i)], ring[size_t((i + k) % n)]);
  if (options & 1) f.Path(ring, true);
  // Spokes would cross the star's lines between dots; with them every crossing is a dot.
  if (options & 4)
    for (Pt p : ring) f.Line({0, 0}, p);
  if (options & 6) f.DotCrossings();
  return d;
}

// A rim, a hub and spokes to every rim point or every other one; maybe a second rim.
DrawnFigure Wheel(Rng& rng) {
  const int n = rng.Int(5, 10);
  const int step = n % 2 == 0 && rng.Chance(0.4) ? 2 : 1;
  const bool inner = rng.Chance(0.4);
  std::vector<Pt> rim = RingPoints(n, 1, UprightStart(n, rng.Chance(0.5)));
  DrawnFigure d{"wheel " + std::to_string(n) + "/" + std::to_string(step) + (inner ? " inner" : ""), {}};
  d.figure.Path(rim, true);
  const Pt hub{0, 0};
  if (inner) {
    std::vector<Pt> ring;
    for (int i = 0; i < n; i += step) ring.push_back(rim[size_t(i)] * 0.5);
    d.figure.Path(ring, true);
  }
  for (int i = 0; i < n; i += step) d.figure.Line(hub, rim[size_t(i)]);
  d.figure.CutEdgesAtPoints();
  return d;
}

// A spider's web: rings of the same polygon joined by spokes, with or without a hub.
DrawnFigure Web(Rng& rng) {
  const int n = rng.Int(4, 8);
  const int rings = rng.Int(2, 3);
  const bool hub = rng.Chance(0.5), threads = n >= 6 && rng.Chance(0.4);  // narrow cells only
  const double start = UprightStart(n, rng.Chance(0.5));
  DrawnFigure d{"web " + std::to_string(n) + "x" + std::to_string(rings) + (hub ? " hub" : "") + (threads ? " threads" : ""), {}};
  for (int r = 1; r <= rings; ++r) d.figure.Path(RingPoints(n, double(r) / rings, start), true);
  const std::vector<Pt> rim = RingPoints(n, 1, start), first = RingPoints(n, 1.0 / rings, start);
  for (int i = 0; i < n; ++i) d.figure.Line(hub ? Pt{0, 0} : first[size_t(i)], rim[size_t(i)]);
  d.figure.CutEdgesAtPoints();
  if (threads) {
    // Threads across every other cell of the outer ring, the way a spider braces its web.
    const std::vector<Pt> inner = RingPoints(n, double(rings - 1) / rings, start);
    for (int i = 0; i < n; i += 2) d.figure.Line(inner[size_t(i)], rim[size_t((i + 1) % n)]);
  }
  return d;
}

// Two polygons, one inside the other, joined straight across or in a zig-zag.
DrawnFigure Nested(Rng& rng) {
  const int n = rng.Int(3, 8);
  const bool twist = rng.Chance(0.6);
  const bool hub = rng.Chance(0.3);
  if (n <= 4 && rng.Chance(0.5)) {
    // Three rings, each turned against the one outside it, joined in zig-zags.
    DrawnFigure d{"nested " + std::to_string(n) + " three" + (hub ? " hub" : ""), {}};
    const double start = UprightStart(n, false);
    std::vector<std::vector<Pt>> rings;
    for (int r = 0; r < 3; ++r) rings.push_back(RingPoints(n, std::pow(0.56, r), start + r * 180.0 / n));
    for (int r = 0; r < 3; ++r) d.figure.Path(rings[size_t(r)], true);
    for (int r = 0; r < 2; ++r)
      for (int i = 0; i < n; ++i) {
        d.figure.Line(rings[size_t(r + 1)][size_t(i)], rings[size_t(r)][size_t(i)]);
        d.figure.Line(rings[size_t(r + 1)][size_t(i)], rings[size_t(r)][size_t((i + 1) % n)]);
      }
    if (hub)
      for (Pt p : rings[2]) d.figure.Line({0, 0}, p);
    return d;
  }
  const double start = UprightStart(n, false), inner = rng.Real(0.45, 0.6);
  std::vector<Pt> out = RingPoints(n, 1, start), in = RingPoints(n, inner, start + (twist ? 180.0 / n : 0));
  DrawnFigure d{"nested " + std::to_string(n) + (twist ? " twist" : "") + (hub ? " hub" : ""), {}};
  d.figure.Path(out, true);
  d.figure.Path(in, true);
  for (int i = 0; i < n; ++i) {
    d.figure.Line(in[size_t(i)], out[size_t(i)]);
    if (twist) d.figure.Line(in[size_t(i)], out[size_t((i + 1) % n)]);
    if (hub) d.figure.Line({0, 0}, in[size_t(i)]);
  }
  return d;
}

// Overlapping copies of one polygon turned about the centre: a hexagram, an octagram...
// with any of dots where they cross, a ring through their points, and spokes from a hub
// to the crossings nearest it.
DrawnFigure Rosette(Rng& rng) {
  static const std::vector<std::pair<int, int>> kKinds = {{3, 2}, {4, 2}, {3, 3}, {5, 2}, {4, 3}};
  auto [n, copies] = rng.Pick(kKinds);
  const int options = rng.Int(0, 7);  // bit 0 dots at crossings, bit 1 ring, bit 2 hub
  DrawnFigure d{"rosette " + std::to_string(n) + "x" + std::to_string(copies) + " " + std::to_string(options), {}};
  Figure& f = d.figure;
  for (int c = 0; c < copies; ++c) f.Path(RingPoints(n, 1, 90.0 + 360.0 * c / (n * copies)), true);
  if (options & 2) f.Path(RingPoints(n * copies, 1, 90.0), true);
  if (options & 1) f.DotCrossings();
  if (options & 4) {
    double nearest = 1e9;
    for (Pt p : f.points) nearest = std::min(nearest, p.Length());
    const std::vector<Pt> points = f.points;
    for (Pt p : points)
      if (p.Length() < nearest + 1e-6) f.Line({0, 0}, p);
    f.DotCrossings();
  }
  return d;
}

// A grid of square cells with a pattern of diagonals.
DrawnFigure Grid(Rng& rng) {
  const int cols = rng.Int(2, 4), rows = rng.Int(2, 4);
  const int pattern = rng.Int(0, 6);
  DrawnFigure d{"grid " + std::to_string(cols) + "x" + std::to_string(rows) + " " + std::to_string(pattern), {}};
  auto at = [&](int c, int r) { return Pt{c - cols / 2.0, r - rows / 2.0} * (2.0 / std::max(cols, rows)); };
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      if (c < cols) d.figure.Line(at(c, r), at(c + 1, r));
      if (r < rows) d.figure.Line(at(c, r), at(c, r + 1));
    }
  // 1 every cell "/", 2 alternating "/" and "\", 3 a cross in every cell, 4 crosses in a
  // checkerboard, 5 crosses round the border, 6 a diamond through the sides' middles (on a
  // square grid of even size; crosses round the border otherwise)
  const bool diamond = pattern == 6 && cols == rows && cols % 2 == 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const bool checker = (r + c) % 2 == 0;
      const bool border = (pattern == 5 || (pattern == 6 && !diamond)) &&
                          (r == 0 || c == 0 || r == rows - 1 || c == cols - 1);
      const bool rising = diamond && (c - r == cols / 2 || r - c == rows / 2);
      const bool falling = diamond && (c + r == cols / 2 - 1 || c + r == cols / 2 + rows - 1);
      const bool slash = pattern == 1 || (pattern == 2 && checker) || pattern == 3 || (pattern == 4 && checker) ||
                         border || rising;
      const bool back = (pattern == 2 && !checker) || pattern == 3 || (pattern == 4 && checker) || border || falling;
      if (slash) d.figure.Line(at(c, r), at(c + 1, r + 1));
      if (back) d.figure.Line(at(c + 1, r), at(c, r + 1));
    }
  return d;
}

// A patch of the triangular lattice: a big triangle cut into small ones, or a hexagon.
DrawnFigure Triangles(Rng& rng) {
  const bool hexagon = rng.Chance(0.35);
  const int side = hexagon ? 2 : rng.Int(2, 4);
  DrawnFigure d{std::string(hexagon ? "hexagon" : "triangle") + " lattice " + std::to_string(side), {}};
  const Pt u{1, 0}, v{0.5, std::sqrt(3.0) / 2};
  auto lattice = [&](int i, int j) { return u * i + v * j; };
  auto inside = [&](int i, int j) {
    if (hexagon) return std::abs(i) <= side && std::abs(j) <= side && std::abs(i + j) <= side;
    return i >= 0 && j >= 0 && i + j <= side;
  };
  const int lo = hexagon ? -side : 0;
  for (int i = lo; i <= side; ++i)
    for (int j = lo; j <= side; ++j) {
      if (!inside(i, j)) continue;
      if (inside(i + 1, j)) d.figure.Line(lattice(i, j), lattice(i + 1, j));
      if (inside(i, j + 1)) d.figure.Line(lattice(i, j), lattice(i, j + 1));
      if (inside(i + 1, j - 1)) d.figure.Line(lattice(i, j), lattice(i + 1, j - 1));
    }
  return d;
}

// Hexagonal cells: a row, a triangle, a rhombus or a flower of seven.
DrawnFigure Honeycomb(Rng& rng) {
  static const std::vector<std::vector<std::pair<int, int>>> kLayouts = {
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {0, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {-1, 0}},
      {{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};
  const int layout = rng.Int(0, int(kLayouts.size()) - 1);
  DrawnFigure d{"honeycomb " + std::to_string(layout), {}};
  const Pt u{std::sqrt(3.0), 0}, v{std::sqrt(3.0) / 2, 1.5};
  for (auto [i, j] : kLayouts[size_t(layout)]) {
    std::vector<Pt> cell = RingPoints(6, 1, 90);
    for (Pt& p : cell) p = p + u * i + v * j;
    d.figure.Path(cell, true);
  }
  return d;
}

// A polygon with a petal or a ray on every side.
DrawnFigure Flower(Rng& rng) {
  const int n = rng.Int(4, 8);
  const int kind = rng.Int(0, 2);  // 0 pointed rays, 1 rhombus petals, 2 rays with a hub
  // Well inside the line between two tips, so the petals read as points.
  const double inner = std::cos(3.14159265358979 / n) * rng.Real(0.55, 0.75);
  const double start = UprightStart(n, false);
  std::vector<Pt> core = RingPoints(n, inner, start), tips = RingPoints(n, 1, start + 180.0 / n);
  DrawnFigure d{"flower " + std::to_string(n) + " " + std::to_string(kind), {}};
  d.figure.Path(core, true);
  for (int i = 0; i < n; ++i) {
    const Pt a = core[size_t(i)], b = core[size_t((i + 1) % n)];
    d.figure.Line(a, tips[size_t(i)]);
    d.figure.Line(b, tips[size_t(i)]);
    if (kind == 1) d.figure.Line({0, 0}, a);
    if (kind == 2) d.figure.Line({0, 0}, tips[size_t(i)]);
  }
  d.figure.CutEdgesAtPoints();
  return d;
}

// A row of panels between two rails, braced in a zig-zag like a bridge.
DrawnFigure Truss(Rng& rng) {
  const int panels = rng.Int(3, 5);
  const bool verticals = rng.Chance(0.5), arched = rng.Chance(0.3);
  DrawnFigure d{"truss " + std::to_string(panels) + (verticals ? " v" : "") + (arched ? " arch" : ""), {}};
  const double w = 2.0 / panels, h = rng.Real(0.45, 0.7) * 2;
  auto bottom = [&](int i) { return Pt{-1 + w * i, -h / 2}; };
  auto top = [&](int i) {
    const double x = -1 + w * i;
    return Pt{x, h / 2 + (arched ? 0.35 * (1 - x * x) : 0)};
  };
  for (int i = 0; i < panels; ++i) {
    d.figure.Line(bottom(i), bottom(i + 1));
    d.figure.Line(top(i), top(i + 1));
    d.figure.Line(i % 2 == 0 ? bottom(i) : top(i), i % 2 == 0 ? top(i + 1) : bottom(i + 1));
  }
  for (int i = 0; i <= panels; ++i)
    if (verticals || i == 0 || i == panels) d.figure.Line(bottom(i), top(i));
  return d;
}

// Rhombi or squares in a row, each touching the next at a corner or overlapping it.
DrawnFigure Chain(Rng& rng) {
  const int links = rng.Int(2, 4);
  const bool overlap = rng.Chance(0.5);
  const int n = rng.Chance(0.5) ? 4 : 6;
  DrawnFigure d{"chain " + std::to_string(links) + "x" + std::to_string(n) + (overlap ? " overlap" : ""), {}};
  const double step = overlap ? 1.4 : 2.0;
  for (int i = 0; i < links; ++i) {
    std::vector<Pt> cell = RingPoints(n, 1, 0);
    for (Pt& p : cell) p = p + Pt{(i - (links - 1) / 2.0) * step, 0};
    d.figure.Path(cell, true);
  }
  // Overlapping cells meet where they cross; touching ones at their corners.
  if (overlap) d.figure.DotCrossings();
  d.figure.CutEdgesAtPoints();
  return d;
}

// A mandala: an outer ring, a turned inner ring joined to it in a zig-zag, and spokes
// from a hub to the inner ring (to every point, or every other one).
DrawnFigure Mandala(Rng& rng) {
  const int n = rng.Int(6, 9);
  const int step = n % 2 == 0 && rng.Chance(0.5) ? 2 : 1;
  const bool tips = rng.Chance(0.35);
  const double start = UprightStart(n, false), inner = rng.Real(0.55, 0.65);
  std::vector<Pt> out = RingPoints(n, 1, start), in = RingPoints(n, inner, start + 180.0 / n);
  DrawnFigure d{"mandala " + std::to_string(n) + "/" + std::to_string(step) + (tips ? " tips" : ""), {}};
  Figure& f = d.figure;
  if (!tips) f.Path(out, true);
  f.Path(in, true);
  for (int i = 0; i < n; ++i) {
    f.Line(in[size_t(i)], out[size_t(i)]);
    f.Line(in[size_t(i)], out[size_t((i + 1) % n)]);
    if (i % step == 0) f.Line({0, 0}, in[size_t(i)]);
  }
  return d;
}

// A square grid with its corners cut off, so its outline is an octagon, and crosses in
// every cell, in the middle ones, or in a checkerboard.
DrawnFigure Octagrid(Rng& rng) {
  const int size = rng.Int(3, 4), pattern = rng.Int(0, 2);
  DrawnFigure d{"octagrid " + std::to_string(size) + " " + std::to_string(pattern), {}};
  Figure& f = d.figure;
  const double h = size / 2.0;
  auto at = [&](int c, int r) { return Pt{c - h, r - h} * (1 / h); };
  auto corner = [&](int c, int r) { return (c == 0 || c == size) && (r == 0 || r == size); };
  for (int r = 0; r <= size; ++r)
    for (int c = 0; c <= size; ++c) {
      if (corner(c, r)) continue;
      if (c < size && !corner(c + 1, r)) f.Line(at(c, r), at(c + 1, r));
      if (r < size && !corner(c, r + 1)) f.Line(at(c, r), at(c, r + 1));
    }
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const bool cornerCell = (c == 0 || c == size - 1) && (r == 0 || r == size - 1);
      if (cornerCell) {
        // The cut: a diagonal across the corner cell, away from the missing corner.
        const int cx = c == 0 ? 0 : size, cy = r == 0 ? 0 : size;
        f.Line(at(cx == 0 ? 1 : size - 1, cy), at(cx, cy == 0 ? 1 : size - 1));
        continue;
      }
      const bool middle = c > 0 && r > 0 && c < size - 1 && r < size - 1;
      const bool cross = pattern == 0 || (pattern == 1 && middle) || (pattern == 2 && (r + c) % 2 == 0);
      if (!cross) continue;
      f.Line(at(c, r), at(c + 1, r + 1));
      f.Line(at(c + 1, r), at(c, r + 1));
    }
  return d;
}

// A star of two triangles with dots where they cross, inside a hexagon through its tips;
// maybe with spokes from a hub, or more points between the tips.
DrawnFigure Hexstar(Rng& rng) {
  const int option = rng.Int(0, 3);  // bit 0 hub, bit 1 points between the tips
  DrawnFigure d{"hexstar " + std::to_string(option), {}};
  Figure& f = d.figure;
  const std::vector<Pt> tips = RingPoints(6, 1, 90);
  f.Path({tips[0], tips[2], tips[4]}, true);
  f.Path({tips[1], tips[3], tips[5]}, true);
  f.Path(tips, true);
  f.DotCrossings();
  const std::vector<Pt> inner = RingPoints(6, 1 / std::sqrt(3.0), 60);
  if (option & 1)
    for (Pt p : inner) f.Line({0, 0}, p);
  if (option & 2) {
    // Points between the tips, a little farther out, joined to the two tips beside them:
    // a star of twelve points around the six.
    const std::vector<Pt> outer = RingPoints(6, 1.25, 60);
    for (size_t i = 0; i < 6; ++i) {
      f.Line(outer[i], tips[i]);
      f.Line(outer[i], tips[(i + 5) % 6]);
    }
  }
  return d;
}

}  // namespace

std::vector<Pt> RingPoints(int n, double radius, double startDegrees) {
  std::vector<Pt> pts;
  for (int i = 0; i < n; ++i) pts.push_back(Pt::Polar(radius, startDegrees + 360.0 * i / n));
  return pts;
}

const std::vector<FigureFamily>& GeometricFamilies() {
  static const std::vector<FigureFamily> kFamilies = {
      {"polygon", Polygon}, {"diagonals", Diagonals}, {"star", Star},     {"wheel", Wheel},
      {"web", Web},         {"nested", Nested},       {"rosette", Rosette}, {"grid", Grid},
      {"triangles", Triangles}, {"honeycomb", Honeycomb}, {"flower", Flower}, {"truss", Truss},
      {"chain", Chain}, {"mandala", Mandala},
      {"octagrid", Octagrid}, {"hexstar", Hexstar}};
  return kFamilies;
}

const FigureFamily* FindFigureFamily(const std::string& name) {
  for (const auto* list : {&GeometricFamilies(), &PictureFamilies()})
    for (const FigureFamily& f : *list)
      if (name == f.name) return &f;
  return nullptr;
}

}  // namespace ub
