#pragma once
// The frame of a hatch direction: the drawing turned so that hatch lines at
// an angle become horizontal there. The generator lays its scan lines, edges
// and vertex tests out in this frame and turns the crossings back.

#include <string_view>

#include "engine/geometry/drawing_point.h"

// The hatch angle field: a number of degrees within the range of a double,
// or ConversionError; an empty field gives 0, as an empty oblique field does.
long double ParseHatchAngle(std::u16string_view text);

struct HatchFrame {
  long double cos = 1;
  long double sin = 0;
  // At 0 degrees the frame is the drawing itself and nothing is turned.
  bool turned = false;
};

// The angle in degrees, counter-clockwise from the drawing's +x axis; any
// finite value. Angles 180 degrees apart give the same frame, and a multiple
// of 90 degrees gives exact axis directions.
HatchFrame MakeHatchFrame(long double degrees);

// Drawing point into the frame: x along the hatch lines, y across them.
DrawingPoint IntoFrame(const HatchFrame& frame, const DrawingPoint& p);

// Frame point back into the drawing.
DrawingPoint OutOfFrame(const HatchFrame& frame, const DrawingPoint& q);
