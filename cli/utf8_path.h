#pragma once
// A path typed as UTF-8. Built from a plain string, a path on Windows would
// read the bytes in the ANSI code page.

#include <filesystem>
#include <string>

inline std::filesystem::path Utf8Path(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
