/*
 * Fills a logical font at the drawing height for the given face, weight and italic.
 */
#include "platform/win32/drawing_font.h"

LOGFONTW DrawingFontDescription(const std::u16string& face, LONG weight, bool italic) {
  LOGFONTW font{};  // zero: default precisions, quality, pitch and family
  font.lfHeight = kDrawingFontHeight;
  font.lfWeight = weight;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  // The zeroed last unit terminates a face name that has been cut.
  face.copy(reinterpret_cast<char16_t*>(font.lfFaceName), LF_FACESIZE - 1);
  return font;
}
