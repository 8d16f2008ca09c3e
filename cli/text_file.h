#pragma once
// The text to letter read from a file: UTF-8, several lines allowed.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

// Larger than any text the layout could use: 255 units a line.
inline constexpr std::uintmax_t kMaxTextFileBytes = 64 * 1024;

// The file's text without a leading byte-order mark and without the one
// newline that ends its last line; "-" reads standard input, and a pipe or a
// terminal is read as a stream. Throws std::runtime_error naming the file
// when it is missing, unreadable, not a regular file, a pipe or a terminal,
// larger than the limit or not UTF-8.
std::string ReadTextFile(const std::filesystem::path& file, std::istream& standardInput);
