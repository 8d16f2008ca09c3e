/*
 * Reads the bytes a character at a time, as one byte or as a lead and trail pair, and stops at the
 * first byte where that reading fails.
 */
#include "batch/shift_jis_bytes.h"

namespace {

bool IsLead(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

bool IsTrail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

bool IsSingle(unsigned char byte) { return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF); }

}  // namespace

std::size_t FirstNonShiftJis(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (IsSingle(byte)) continue;
    if (!IsLead(byte) || i + 1 == bytes.size() || !IsTrail(static_cast<unsigned char>(bytes[i + 1]))) return i;
    // Skips the trail byte, whose values overlap those of single bytes, so that it is never read
    // as the start of a character.
    ++i;
  }
  return std::string_view::npos;
}
