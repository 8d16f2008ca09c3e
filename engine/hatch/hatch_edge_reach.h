#pragma once
// Which scan lines each extended contour edge can cross: a conservative
// filter so that a pass tests only the edges that may reach its line. The
// exact crossing test still decides.

#include <span>

#include "engine/hatch/hatch_edges.h"
#include "engine/hatch/hatch_scan_lines.h"
#include "engine/hatch/index_buckets.h"

struct LineBand;

// For every scan line of the band (key 0 for its first line), the numbers of
// the edges whose extended Y range (widened by a rounding margin) holds the
// line's Y, in edge order.
IndexBuckets EdgesByScanLine(std::span<const ExtendedEdge> edges, const ScanLineFamily& family, LineBand band);

// The lines first ... end - 1 of the family that the edges can reach at all.
LineBand ReachedBand(std::span<const ExtendedEdge> edges, const ScanLineFamily& family);
