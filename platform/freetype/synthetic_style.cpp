#include "platform/freetype/synthetic_style.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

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

// Widens every stroke by ppem / 24 of the cell's units in x and in y, the
// strength of FreeType's glyph-slot emboldening, in 16.16 units.
void Embolden(FT_Outline& outline, int pixelsPerEm) {
  const FT_Pos strength = static_cast<FT_Pos>(pixelsPerEm) * 65536 / 24;
  FT_Outline_EmboldenXY(&outline, strength, strength);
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
