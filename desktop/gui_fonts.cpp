/*
 * Builds the font descriptions the windows use, scaled to a window's DPI: a small Shift-JIS font
 * for labels and the text field's font from a chosen face, weight and slant. FaceStyleOf turns a
 * chosen LOGFONTW back into that FaceStyle.
 */
#include "desktop/gui_fonts.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kTextFieldPixels = 37;

void SetFace(LOGFONTW& description, const std::u16string& face) {
  // One unit is kept for the null: LF_FACESIZE is 32, so a 40-unit name keeps its first 31 units.
  const std::size_t units = std::min(face.size(), static_cast<std::size_t>(LF_FACESIZE - 1));
  std::copy_n(face.begin(), units, description.lfFaceName);
  description.lfFaceName[units] = L'\0';
}

}  // namespace

OwnedFont CreateSmallFont(int designPixels, const DpiScale& scale) {
  LOGFONTW description{};
  description.lfHeight = -scale.Pixels(designPixels);  // negative: the character height without internal leading
  description.lfCharSet = SHIFTJIS_CHARSET;
  SetFace(description, u"ＭＳ Ｐゴシック");
  return CreateOwnedFont(description);
}

LOGFONTW TextFieldFont(const FaceStyle& font, const DpiScale& scale) {
  LOGFONTW description{};
  description.lfHeight = -scale.Pixels(kTextFieldPixels);
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfPitchAndFamily = FIXED_PITCH;
  SetFace(description, font.face);
  return description;
}

// Bold means a weight of at least FW_BOLD (700), so a chosen semibold weight of 600 reads back as
// not bold.
FaceStyle FaceStyleOf(const LOGFONTW& font) {
  return {reinterpret_cast<const char16_t*>(font.lfFaceName), font.lfWeight >= FW_BOLD, font.lfItalic != 0};
}

OwnedFont CreateOwnedFont(const LOGFONTW& description) {
  OwnedFont font(CreateFontIndirectW(&description));
  if (!font) throw std::runtime_error("Cannot create a font");
  return font;
}
