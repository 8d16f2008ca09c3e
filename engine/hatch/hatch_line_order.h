#pragma once
// Ordering the crossings of one scan line along it, by distance from the
// line's start, with the result of an exchange sort: for each position, every
// later entry strictly nearer than the one now there is swapped in. That sort
// is version 1.21b's, kept because its order of crossings at equal distances
// decides which lines are drawn in its drawings.

#include <vector>

#include "engine/geometry/drawing_point.h"

class AlongLineOrder {
 public:
  // `points` in storing order. O(m log m) when every group of equal
  // distances holds identical points (then any order within a group gives
  // the same sequence); otherwise the exchange sort itself runs, since it
  // alone decides how such a group comes out.
  void Sort(std::vector<DrawingPoint>& points, const DrawingPoint& lineStart);

 private:
  struct Keyed {
    long double distance;
    DrawingPoint point;
  };

  void KeyByDistance(const std::vector<DrawingPoint>& points, const DrawingPoint& lineStart);
  bool HasAmbiguousTie() const;
  void ExchangeSort();

  std::vector<Keyed> keyed_;  // kept between lines to spare an allocation per line
};
