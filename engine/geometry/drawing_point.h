#pragma once
// A drawing point in extended precision: the record every part of the tool
// passes points in (outline geometry, hatch crossings, points read from the host).

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "coordinates need the 80-bit extended long double (64-bit mantissa)");

struct DrawingPoint {
  long double x = 0;
  long double y = 0;
  long double z = 0;
};
