#include "engine/outline_params.h"

#include <cmath>

#include "engine/number_field.h"

namespace {

// pi / 180 at extended precision.
constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

double ObliqueTangent(std::u16string_view degreesText) {
  const long double a = ParseFloatField(degreesText) * kRadiansPerDegree;
  return static_cast<double>(std::sin(a) / std::cos(a));
}

}  // namespace

OutlineParams DeriveOutlineParams(const OutlineFields& fields) {
  OutlineParams params;
  // An empty height field counts as the cell height itself.
  params.scale = fields.height.empty() ? 1.0 : static_cast<double>(ParseFloatField(fields.height) / 200);
  if (!fields.width.empty()) {
    params.widthFactor = static_cast<double>(ParseFloatField(fields.width));
    // Upside-down lettering is turned, not mirrored: undo the mirror of the negative scale.
    if (params.scale < 0) params.widthFactor = -params.widthFactor;
  }
  if (!fields.oblique.empty()) params.obliqueTangent = ObliqueTangent(fields.oblique);
  if (!fields.division.empty()) params.divisionCount = ParseIntegerField(fields.division);
  params.contoursWanted = !fields.noOutline;
  params.hatchWanted = fields.hatch;
  return params;
}

TAcadPoint PlaceGlyphPoint(GlyphPoint p, const OutlineParams& params) {
  const long double s = params.scale;
  // The shear term is rounded to a double before it is added, as the layout defines it.
  const double e = static_cast<double>((p.y * s) * params.obliqueTangent);
  TAcadPoint out;
  out.x = ((p.x * s) * params.widthFactor + e) + params.x0;
  out.y = p.y * s + params.y0;
  return out;
}
