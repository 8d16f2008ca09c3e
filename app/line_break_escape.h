#pragma once
// A text of several lines as one line of the settings file: a line break
// becomes "\n" (a carriage return "\r") and a backslash "\\". The settings
// mark a value so written, so that a text stored without the mark (every text
// of version 1.21b, and every single-line text) is read exactly as stored,
// backslashes included.

#include <string>
#include <string_view>

bool HasLineBreak(std::u16string_view text);
std::u16string EscapeLineBreaks(std::u16string_view text);
// The inverse of EscapeLineBreaks; a backslash before any other unit, or at
// the end, is kept as it is.
std::u16string UnescapeLineBreaks(std::u16string_view text);
