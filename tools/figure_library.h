#pragma once
// The figures the generator draws from: geometric families (polygons, stars, wheels,
// webs, nested and overlapping figures, lattices) and pictures (houses, envelopes,
// arrows and other things), each with its own random choices. A figure comes out around
// the origin at about unit size; the generator fits it to the board.
#include <string>
#include <vector>

#include "tools/figure.h"
#include "tools/rng.h"

namespace ub {

struct DrawnFigure {
  std::string label;  // family and choices, e.g. "star 7/2": two shapes with one label are the same figure
  Figure figure;
};

using FigureMaker = DrawnFigure (*)(Rng&);

struct FigureFamily {
  const char* name;
  FigureMaker make;
};

const std::vector<FigureFamily>& GeometricFamilies();
const std::vector<FigureFamily>& PictureFamilies();
// Both lists; nullptr for a name neither has.
const FigureFamily* FindFigureFamily(const std::string& name);

// Points on a circle: n of them, the first at `startDegrees`, counter-clockwise.
std::vector<Pt> RingPoints(int n, double radius, double startDegrees);

}  // namespace ub
