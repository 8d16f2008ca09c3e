#pragma once
// The logical font every glyph is read from: a positive height of 200 (the
// character cell), the default character set, precisions, quality, pitch and
// family, with the face name (cut to what a logical font holds), the weight
// and italic given.

#include <windows.h>

#include <string>

inline constexpr LONG kDrawingFontHeight = 200;

LOGFONTW DrawingFontDescription(const std::u16string& face, LONG weight, bool italic);
