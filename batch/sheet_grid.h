#pragma once
// The cells of a sheet: left to right, top to bottom, a given number to a
// row, every cell the box that holds each plate, and a gap between cells.

#include <cstddef>
#include <string_view>

#include "batch/plate_box.h"
#include "engine/geometry/drawing_point.h"

struct SheetLayout {
  std::size_t columns = 1;  // plates to a row of the sheet
  long double gap = 0;      // between neighbouring cells, in drawing units
};

// The gap a sheet leaves without one given: the letters' height, whichever
// way they are turned (the 200-unit cell's for a blank height).
long double SheetGap(std::u16string_view heightText);

class SheetGrid {
 public:
  // The cell's width and height are the plates' box rounded up to whole
  // units, so that with a gap of whole units (or halves, quarters ...) every
  // plate moves by a distance the drawing's decimals carry exactly.
  SheetGrid(const PlateBox& plates, const SheetLayout& layout);
  // How far the plate with this index (from 0) moves to reach its cell;
  // the first plate stays where it is.
  DrawingPoint Offset(std::size_t index) const;

 private:
  std::size_t columns_;
  long double stepX_;
  long double stepY_;
};
