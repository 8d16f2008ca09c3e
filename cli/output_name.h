#pragma once
// The default output file name for a text: a plain name in the current folder.

#include <string>

// The text with separators, control and reserved characters replaced, blanks
// and dots trimmed from its ends, at most 64 characters, then ".dxf".
std::string DefaultOutputName(const std::u16string& text);
