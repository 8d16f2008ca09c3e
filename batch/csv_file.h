#pragma once
// A list file read whole, as its bytes: a list of plates fits in memory many
// times over; anything larger than the limit is not one.

#include <cstdint>
#include <filesystem>
#include <string>

inline constexpr std::uintmax_t kMaxCsvBytes = 16 * 1024 * 1024;

// Throws BatchError naming the file when it is missing, unreadable, not a
// regular file or larger than the limit.
std::string ReadCsvFile(const std::filesystem::path& file);
