#pragma once
// The numbers of one run, derived from the number fields, and the one mapping
// from glyph units into the drawing.

#include <string>

#include "engine/geometry/drawing_contour.h"
#include "engine/geometry/drawing_point.h"
#include "engine/outline/glyph_outline.h"

struct OutlineParams {
  double scale = 1.0;           // drawing units per cell unit; negative turns letters over
  double widthFactor = 1.0;     // negative mirrors left and right
  double obliqueTangent = 0.0;  // shear: x moves by this times the scaled height
  int divisionCount = 5;        // segments per spline piece
  // Drawing units: every contour keeps within this of the font's curves,
  // with few vertices, in place of the division count's segments. 0: the
  // division count.
  double tolerance = 0.0;
  bool arcs = false;  // curves drawn as circular arcs within the tolerance
  // The part of the tolerance the flattening may use; later work on the
  // contours (the region's polygons, arcs) keeps within the rest.
  double flatteningShare = 1.0;
  double x0 = 0.0;              // pen origin of the current glyph
  double y0 = 0.0;
  bool contoursWanted = true;
  bool hatchWanted = false;
  // The hatch reaches every part of the glyph. Otherwise level lines keep
  // version 1.21b's fixed span around the baseline, which a glyph turned in a
  // column leaves.
  bool hatchWholeGlyph = false;
};

// The texts of the height, width-factor, oblique (degrees) and division
// fields and the two check boxes, as the user left them.
struct OutlineFields {
  std::u16string height{};
  std::u16string width{};
  std::u16string oblique{};
  std::u16string division{};
  bool noOutline = false;
  bool hatch = false;
};

// Throws ConversionError for a field that is not a number and ArithmeticError
// naming the field for a height or width factor beyond the range of a double.
// The scale is preliminary: the layout rescales it to the height of the
// reference "A".
OutlineParams DeriveOutlineParams(const OutlineFields& fields);

// Glyph point to drawing point, unrounded extended precision, z = 0.
DrawingPoint PlaceGlyphPoint(GlyphPoint p, const OutlineParams& params);

// Every point of the contour, or of every contour, placed by PlaceGlyphPoint.
DrawingContour PlaceGlyphContour(const GlyphContour& contour, const OutlineParams& params);
DrawingContours PlaceGlyphOutline(const GlyphOutline& outline, const OutlineParams& params);
