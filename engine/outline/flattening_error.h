#pragma once
// How far a glyph's flattened outline strays from its curves, in drawing units:
// the tolerance the lettering is already drawn to, which the round joins of an
// offset are cut to as well.

#include <cstdint>
#include <span>

#include "engine/outline/outline_params.h"

// The largest distance between a curve piece of the native outline and the
// straight segments it becomes at the run's division count, once placed in
// the drawing. A piece cut into n equal parameter steps strays at most
// |B''| / (8 n^2); for a quadratic B'' is the constant 2 (P0 - 2 P1 + P2), for
// a cubic at most 6 times the larger second difference of its control points.
// 0 for an outline of straight lines only. Under a tolerance, the part of it
// the flattening keeps to.
long double FlatteningError(std::span<const std::uint8_t> buffer, const OutlineParams& params);
