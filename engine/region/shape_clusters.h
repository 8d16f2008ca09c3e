#pragma once
// Glyphs that cannot meet, apart: the polygon library sweeps a line across
// its whole input, so one sweep over a whole text costs far more than one per
// group of glyphs that touch. Shapes whose bounds (each widened by the reach
// an offset adds) do not overlap cannot touch, and are merged and offset in
// groups of their own.

#include <cstddef>
#include <vector>

#include "engine/region/polygon_grid.h"
#include "engine/region/polygon_ops.h"

// Groups of shape indices: each group's widened bounds form one chain of
// overlaps and no two groups' bounds overlap. The groups come by their
// leftmost shape, the shapes of a group by their left edge.
std::vector<std::vector<std::size_t>> ShapeClusters(const std::vector<DrawingContours>& shapes, long double reach);
// The same from each shape's bounds.
std::vector<std::vector<std::size_t>> BoundsClusters(const std::vector<PlaneBounds>& bounds, long double reach);
