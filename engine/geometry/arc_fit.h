#pragma once
// Circular arcs fitted to a closed polyline: where consecutive segments follow
// a curve, one arc spans as many of them as the tolerance allows, so that a
// finely flattened curve becomes a few arcs.

#include <span>
#include <vector>

#include "engine/geometry/bulge_vertex.h"
#include "engine/geometry/drawing_contour.h"

// `arcAllowed[i]` says whether the segment ending at vertex i (from vertex
// i - 1, or from the last vertex for i = 0) may be part of an arc; the others
// stay straight segments of their own. Every arc lies within `tolerance` of
// the segments it replaces, both ways: no point of the arc is further from
// them, and no point of them is further from the arc. Arcs start and end on
// vertices of the polyline, so neighbours meet without a gap, and the vertices
// keep the polyline's direction. Bulges are kept to six decimals, as the
// drawing file holds them, so the arc checked is the arc written.
BulgeContour FitArcs(std::span<const DrawingPoint> polyline, const std::vector<bool>& arcAllowed,
                     long double tolerance);

// The bulges' precision in the drawing file.
inline constexpr long double kBulgeStep = 1e-6L;
