#pragma once
// The hatch generator's steps over a band of scan lines, so that a glyph's
// crossings need never be held for all its lines at once: a contour's passes
// over the band's lines, and the band's lines drawn from the crossings.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/drawing/drawing_sink.h"
#include "engine/hatch/hatch.h"
#include "engine/hatch/hatch_edges.h"
#include "engine/hatch/hatch_frame.h"
#include "engine/hatch/hatch_scan_lines.h"

// Lines first ... end - 1 of a family.
struct LineBand {
  std::int32_t first = 0;
  std::int32_t end = 0;
};

// Crossings closer than this in both x and y are crossings at one vertex.
inline constexpr long double kVertexCoincidence = 0.00001L;

bool CoincidentCrossings(const DrawingPoint& a, const DrawingPoint& b);

// Whether a crossing coincides with the last crossing stored before its pass.
using PriorTest = std::function<bool(const DrawingPoint&)>;

// Appends the crossings the contour keeps on the band's lines, line by line
// and on each line edge by edge, with the band's line numbers. `last` is the
// contour's latest kept crossing, carried from band to band; while it is
// empty and a pass has kept nothing yet, `priorCoincides` stands for the
// comparison with the crossing stored before the pass (the previous-edge
// rule reaching back into earlier contours).
void ScanContourBand(std::span<const ExtendedEdge> edges, const ScanLineFamily& family, LineBand band,
                     const PriorTest& priorCoincides, std::optional<DrawingPoint>& last,
                     std::vector<HatchCrossing>& out);

// Draws the band's lines from `entries` (its crossings in storing order, in
// frame coordinates): lines in order, pairs along each line from its start,
// each turned back into the drawing.
void DrawBandLines(std::span<const HatchCrossing> entries, const ScanLineFamily& family, LineBand band,
                   const HatchFrame& frame, std::u16string_view layer, DrawingSink& sink);
