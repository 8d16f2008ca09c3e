/*
 * Turns the plates' shared box and a layout into fixed cell steps, and a plate's index into how
 * far it moves.
 */
#include "batch/sheet_grid.h"

#include <cmath>

#include "engine/fields/number_field.h"

long double SheetGap(std::u16string_view heightText) {
  return heightText.empty() ? 200.0L : std::fabs(ParseFloatField(heightText));
}

// A box 12.3 units wide with a gap of 5 steps 18 across; an empty box steps by the gap alone.
SheetGrid::SheetGrid(const PlateBox& plates, const SheetLayout& layout)
    : columns_(layout.columns),
      stepX_(plates.empty ? layout.gap : std::ceil(plates.maxX - plates.minX) + layout.gap),
      stepY_(plates.empty ? layout.gap : std::ceil(plates.maxY - plates.minY) + layout.gap) {}

// With 3 columns, index 4 is column 1, row 1, so it moves (stepX, -stepY): rows go down as
// negative y.
DrawingPoint SheetGrid::Offset(std::size_t index) const {
  const auto column = static_cast<long double>(index % columns_);
  const auto row = static_cast<long double>(index / columns_);
  return {column * stepX_, -row * stepY_, 0};
}
