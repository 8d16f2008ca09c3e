#pragma once
// Whether a shape keeps all its pieces when shrunk: an inward offset removes
// strokes thinner than twice its distance, and the user is told which
// characters lost parts or vanished.

#include "engine/region/polygon_ops.h"

enum class OffsetSurvival { kWhole, kPartly, kNone };

// The shape (contours read even-odd) shrunk on its own by delta (< 0): kNone
// when nothing is left, kPartly when a piece of it (an outer contour with its
// holes) has nothing of the result inside it.
OffsetSurvival SurvivalOf(const DrawingContours& shape, long double delta, const OffsetStyle& style,
                          const PolygonGrid& grid);
