/*
 * Memoises DirectionOf for each exact angle value in an unordered map.
 */
#include "engine/direction_memo.h"

const PolarDirection& DirectionMemo::Of(double angle) {
  const auto [at, isNew] = known_.try_emplace(angle);
  // References into an unordered_map survive later insertions, so a direction handed out stays
  // valid.
  if (isNew) at->second = DirectionOf(angle);
  return at->second;
}
