#include "engine/outline/outline_params.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"

namespace {

// pi / 180 at extended precision.
constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

double ObliqueTangent(std::u16string_view degreesText) {
  const long double a = ParseFloatField(degreesText) * kRadiansPerDegree;
  return static_cast<double>(std::sin(a) / std::cos(a));
}

// A number beyond the range of a double would put infinities into the drawing.
double InDoubleRange(long double value, const char* field, std::u16string_view text) {
  if (!(std::fabs(value) <= std::numeric_limits<double>::max())) {
    throw ArithmeticError("the " + std::string(field) + " " + Utf16ToUtf8(text) + " is out of range");
  }
  return static_cast<double>(value);
}

}  // namespace

OutlineParams DeriveOutlineParams(const OutlineFields& fields) {
  OutlineParams params;
  // An empty height field counts as the cell height itself.
  if (!fields.height.empty()) {
    params.scale = InDoubleRange(ParseFloatField(fields.height) / 200, "height", fields.height);
  }
  if (!fields.width.empty()) {
    params.widthFactor = InDoubleRange(ParseFloatField(fields.width), "width factor", fields.width);
    // Upside-down lettering is turned, not mirrored: undo the mirror of the negative scale.
    if (params.scale < 0) params.widthFactor = -params.widthFactor;
  }
  if (!fields.oblique.empty()) params.obliqueTangent = ObliqueTangent(fields.oblique);
  if (!fields.division.empty()) params.divisionCount = ParseIntegerField(fields.division);
  params.contoursWanted = !fields.noOutline;
  params.hatchWanted = fields.hatch;
  return params;
}

DrawingPoint PlaceGlyphPoint(GlyphPoint p, const OutlineParams& params) {
  const long double s = params.scale;
  // The shear term is rounded to a double before it is added, as the layout defines it.
  const double e = static_cast<double>((p.y * s) * params.obliqueTangent);
  DrawingPoint out;
  out.x = ((p.x * s) * params.widthFactor + e) + params.x0;
  out.y = p.y * s + params.y0;
  return out;
}

DrawingContour PlaceGlyphContour(const GlyphContour& contour, const OutlineParams& params) {
  DrawingContour vertices;
  vertices.reserve(contour.size());
  for (GlyphPoint p : contour) vertices.push_back(PlaceGlyphPoint(p, params));
  return vertices;
}

DrawingContours PlaceGlyphOutline(const GlyphOutline& outline, const OutlineParams& params) {
  DrawingContours contours;
  contours.reserve(outline.size());
  for (const GlyphContour& contour : outline) contours.push_back(PlaceGlyphContour(contour, params));
  return contours;
}
