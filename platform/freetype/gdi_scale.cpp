/*
 * Derives the scale of a Windows font whose cell is 200 units. CellHeightInFontUnits measures the
 * cell in font units from the OS/2 table, the horizontal header or the face's own metrics.
 * PixelsPerEmOf turns that cell into the em's share of 200 units. GdiScale keeps that ppem beside
 * unitsPerEm and converts coordinates and advances by rounded division.
 */
#include "platform/freetype/gdi_scale.h"

#include FT_TRUETYPE_TABLES_H

#include "engine/outline/rounded_quotient.h"

namespace {

int PixelsPerEmOf(FT_Face face) {
  const long cell = CellHeightInFontUnits(face);
  // A face without any vertical metrics is scaled as if its cell were its em.
  if (cell <= 0) return kCellHeight;
  // For example, unitsPerEm 2048 and a cell of 2500 give 200 × 2048 / 2500 = 163.84, which rounds
  // to 164.
  return static_cast<int>(RoundedQuotient(static_cast<long long>(kCellHeight) * face->units_per_EM, cell));
}

}  // namespace

long CellHeightInFontUnits(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The sum must be positive, so an OS/2 table whose Windows metrics are both zero falls through
  // to the horizontal header.
  if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
    return static_cast<long>(os2->usWinAscent) + os2->usWinDescent;
  }
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  if (hhea != nullptr) return static_cast<long>(hhea->Ascender) - hhea->Descender;
  return static_cast<long>(face->ascender) - face->descender;
}

GdiScale::GdiScale(FT_Face face) : GdiScale(PixelsPerEmOf(face), face->units_per_EM) {}

GdiScale::GdiScale(int pixelsPerEm, int unitsPerEm) : pixelsPerEm_(pixelsPerEm), unitsPerEm_(unitsPerEm) {}

FT_Pos GdiScale::ToFixed(FT_Pos fontUnits) const {
  // The factor 65536 makes the result 16.16. The product is taken in long long before the
  // division.
  return static_cast<FT_Pos>(RoundedQuotient(static_cast<long long>(fontUnits) * pixelsPerEm_ * 65536, unitsPerEm_));
}

int GdiScale::Advance(FT_Pos fontUnits) const {
  return static_cast<int>(RoundedQuotient(static_cast<long long>(fontUnits) * pixelsPerEm_, unitsPerEm_));
}
