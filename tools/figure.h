#pragma once
// A figure while it is being made: points and undirected edges, before edge kinds, dot
// order and the board's scale are settled. Figures are drawn around the origin at about
// unit size and combined; points that land on each other become one dot, and an edge
// that runs through another dot is cut there, so combined figures stay fair.
#include <string>
#include <utility>
#include <vector>

#include "tools/plane_geometry.h"

namespace ub {

struct Figure {
  std::vector<Pt> points;
  std::vector<std::pair<int, int>> edges;  // each pair once, smaller index first

  // The index of a point at p (within a small tolerance), added when there is none.
  int Point(Pt p);
  void Edge(int a, int b);
  // The end point is added first, in its own statement: as two arguments of one call their
  // order was up to the compiler, and the dots' numbering (so every pack) changed with it.
  void Line(Pt a, Pt b) {
    const int to = Point(b);
    Edge(Point(a), to);
  }
  void Path(const std::vector<Pt>& pts, bool closed);
  void Add(const Figure& other);

  // Cuts every edge at the points lying on it (after figures were added together).
  void CutEdgesAtPoints();
  // Puts a dot where two edges cross and cuts both there.
  void DotCrossings();
  void Transform(double scale, double degrees, Pt offset);
  // Half the larger side of the points' box, and its centre.
  double HalfExtent() const;
  Pt BoxCentre() const;
  bool Connected() const;  // every point reached from point 0 along edges
};

}  // namespace ub
