#include "platform/freetype/synthetic_style.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/outline/rounded_quotient.h"

namespace {

constexpr FT_UShort kSemiBoldWeight = 600;

// The shear of the Windows font engine's synthesised italic: x += y / 4
// (about 14 degrees). Windows documents only that the glyph and its cell are
// sheared to the right; the figure is measured under Wine, whose GDI moves
// every point of an unhinted outline right by a quarter of its height above
// the baseline, at the em square as at the drawing size. FreeType's own
// oblique synthesis shears by 0.2126 (12 degrees) instead.
constexpr FT_Fixed kSlantShear = 0x4000;

bool IsBoldFace(FT_Face face) {
  if (face->style_flags & FT_STYLE_FLAG_BOLD) return true;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  return os2 != nullptr && os2->usWeightClass >= kSemiBoldWeight;
}

// GDI emboldens an outline at its rasteriser's precision: 1/64 of a cell
// unit, 1024 in 16.16.
constexpr FT_Pos kFixedPerSubunit = 65536 / 64;

void RoundToSubunits(FT_Outline& outline) {
  for (int i = 0; i < outline.n_points; ++i) {
    outline.points[i].x = static_cast<FT_Pos>(RoundedQuotient(outline.points[i].x, kFixedPerSubunit));
    outline.points[i].y = static_cast<FT_Pos>(RoundedQuotient(outline.points[i].y, kFixedPerSubunit));
  }
}

void SubunitsToFixed(FT_Outline& outline) {
  for (int i = 0; i < outline.n_points; ++i) {
    outline.points[i].x *= kFixedPerSubunit;
    outline.points[i].y *= kFixedPerSubunit;
  }
}

// Widens every stroke as GDI's synthesised bold does: by ppem / 24 of the
// cell's units in x and in y (the em in 1/64 units over 24, truncated), the
// outline growing right and up. Windows documents no figure; measured under
// Wine, whose emboldened unhinted outlines are FreeType's outline emboldening
// at this strength of the outline rounded to 1/64, to within that 1/64. The
// rounding matters: on the exact outline the bisector at a corner between
// short edges turns, and a point lands up to 0.1 unit from GDI's.
void Embolden(FT_Outline& outline, int pixelsPerEm) {
  const FT_Pos strength = static_cast<FT_Pos>(pixelsPerEm) * 64 / 24;
  RoundToSubunits(outline);
  FT_Outline_EmboldenXY(&outline, strength, strength);
  SubunitsToFixed(outline);
}

// Moves every point right by the shear times its height above the baseline.
void Slant(FT_Outline& outline) {
  FT_Matrix shear{0x10000, kSlantShear, 0, 0x10000};
  FT_Outline_Transform(&outline, &shear);
}

}  // namespace

SyntheticStyle SyntheticStyleFor(FT_Face face, bool bold, bool italic) {
  return {bold && !IsBoldFace(face), italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC)};
}

void ApplySyntheticStyle(FT_Outline& outline, SyntheticStyle style, int pixelsPerEm) {
  if (style.embolden) Embolden(outline, pixelsPerEm);
  if (style.slant) Slant(outline);
}
