#pragma once
// The cosine and sine of edge directions, computed once per distinct angle of
// a run. The same glyph drawn again has mostly the same edge angles; an angle
// is looked up by its exact value, so a reused direction is bit for bit the
// one DirectionOf would give.

#include <unordered_map>

#include "engine/plane_geometry.h"

class DirectionMemo {
 public:
  const PolarDirection& Of(double angle);

 private:
  std::unordered_map<double, PolarDirection> known_;
};
