#pragma once
// Contour edges as the hatch generator tests them: in drawing units and
// lengthened by 0.00001 at both ends, so that both edges meeting at a vertex
// on a scan line report a crossing there.

#include <vector>

#include "engine/geometry/drawing_point.h"
#include "engine/hatch/direction_memo.h"
#include "engine/hatch/hatch_frame.h"
#include "engine/outline/glyph_outline.h"
#include "engine/outline/outline_params.h"

struct ExtendedEdge {
  DrawingPoint start;
  DrawingPoint end;
};

// The edge from a to b, extended along its own direction; `slot` keeps the
// direction for the next drawing of this edge.
ExtendedEdge ExtendEdge(const DrawingPoint& a, const DrawingPoint& b, PolarDirection& slot);

// Edge i runs from point i to point i + 1; the last closes the contour. The
// points are placed in the drawing and then taken into the frame.
std::vector<ExtendedEdge> ExtendedEdges(const GlyphContour& contour, const OutlineParams& params,
                                        const HatchFrame& frame, DirectionMemo& directions);
