#pragma once
// The fonts of the windows: the small Japanese UI font and the text field's
// font in the chosen face.

#include <windows.h>

#include "engine/outline/glyph_source.h"
#include "desktop/dpi_scale.h"
#include "platform/win32/win32_handles.h"

// The character height of the small font at 96 DPI.
inline constexpr int kSmallFontPixels = 12;

// The small font of labels, fields and buttons: "ＭＳ Ｐゴシック", Shift-JIS,
// with a character height of the given pixels at 96 DPI, scaled.
OwnedFont CreateSmallFont(int designPixels, const DpiScale& scale);

// The text field's font: the face and style at a character height of 37
// pixels at 96 DPI, scaled; fixed pitch, default character set.
LOGFONTW TextFieldFont(const FaceStyle& font, const DpiScale& scale);
FaceStyle FaceStyleOf(const LOGFONTW& font);

// Throws when the font cannot be created.
OwnedFont CreateOwnedFont(const LOGFONTW& description);
