/*
 * Builds a name for a replacement file beside its target by appending a random hexadecimal number
 * and ".tmp" to the target's full name.
 */
#include "dxf/output_file.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file) {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  char hex[16];
  // Sixteen hex digits hold any 64-bit value, so the buffer is always large enough.
  char* hexEnd = std::to_chars(hex, std::end(hex), generator(), 16).ptr;
  std::filesystem::path name = file;
  name += "." + std::string(hex, hexEnd) + ".tmp";
  return name;
}
