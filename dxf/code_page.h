#pragma once
// The legacy code page of the files the tool writes: the drawing file, where
// only a layer name can need it, and the settings file.

#include <string>
#include <string_view>

// Encodes UTF-16 text in the given code page (932 is Shift-JIS as Windows
// defines it). A character the code page cannot represent, or a lone
// surrogate, becomes '?'. Throws std::runtime_error for a code page this
// system does not know.
std::string EncodeToCodePage(std::u16string_view text, unsigned codePage);

// Decodes text in the given code page into UTF-16. A byte sequence the code
// page does not define, or one cut off at the end, becomes U+FFFD. Throws
// std::runtime_error for a code page this system does not know.
std::u16string DecodeFromCodePage(std::string_view bytes, unsigned codePage);
