#pragma once
// The legacy code page of the drawing file: the only text that can need it is
// a layer name, which may hold Japanese characters.

#include <string>
#include <string_view>

// Encodes UTF-16 text in the given code page (932 is Shift-JIS as Windows
// defines it). A character the code page cannot represent, or a lone
// surrogate, becomes '?'. Throws std::runtime_error for a code page this
// system does not know.
std::string EncodeToCodePage(std::u16string_view text, unsigned codePage);
