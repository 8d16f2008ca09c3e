#pragma once
// Glyphs that cannot meet, apart: the polygon library sweeps a line across
// its whole input, and along a line of text every glyph shares the same rows,
// so one sweep over the whole text costs the square of its length. Shapes
// whose x ranges (each widened by the reach an offset adds) do not overlap
// cannot touch, and are merged and offset in groups of their own.

#include <cstddef>
#include <vector>

#include "engine/region/polygon_ops.h"

// Groups of shape indices, left to right: each group's widened x ranges form
// one chain of overlaps, and no two groups' ranges overlap.
std::vector<std::vector<std::size_t>> ShapeClusters(const std::vector<DrawingContours>& shapes, long double reach);
