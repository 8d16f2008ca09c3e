/*
 * Keeps edge directions per contour shape: SlotsFor finds or makes one slot per edge, keyed by the
 * contour's points, and Direction recomputes a slot only when its angle differs.
 */
#include "engine/hatch/direction_memo.h"

#include <limits>

std::size_t DirectionMemo::ContourHash::operator()(const GlyphContour& contour) const {
  std::size_t hash = contour.size();
  for (const GlyphPoint& p : contour) hash = hash * 31 + GlyphPointHash{}(p);
  return hash;
}

std::vector<PolarDirection>& DirectionMemo::SlotsFor(const GlyphContour& contour) {
  const auto [at, isNew] = known_.try_emplace(contour);
  // A new slot's angle is NaN, which equals no angle.
  if (isNew) at->second.assign(contour.size(), {std::numeric_limits<double>::quiet_NaN()});
  return at->second;
}

const PolarDirection& DirectionMemo::Direction(PolarDirection& slot, double angle) {
  // Written as a negated equality, so a requested NaN angle also recomputes every time.
  if (!(slot.angle == angle)) slot = DirectionOf(angle);
  return slot;
}
