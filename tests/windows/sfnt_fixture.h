#pragma once
// Small hand-built font tables and files for the readers and writers of
// font file bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace sfnt_fixture {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v >> 16);
  Put16(b, v & 0xFFFF);
}

struct NameRecord {
  std::uint16_t platform, language, id;
  std::u16string text;
};

// A 'name' table of these records, each string in UTF-16 big-endian.
inline Bytes NameTable(const std::vector<NameRecord>& records) {
  Bytes b;
  Put16(b, 0);
  Put16(b, static_cast<std::uint32_t>(records.size()));
  Put16(b, static_cast<std::uint32_t>(6 + 12 * records.size()));
  Bytes storage;
  for (const NameRecord& r : records) {
    Put16(b, r.platform);
    Put16(b, 1);
    Put16(b, r.language);
    Put16(b, r.id);
    Put16(b, static_cast<std::uint32_t>(2 * r.text.size()));
    Put16(b, static_cast<std::uint32_t>(storage.size()));
    for (char16_t unit : r.text) Put16(storage, unit);
  }
  b.insert(b.end(), storage.begin(), storage.end());
  return b;
}

// A font file of one table, alone (at 0) or as a face of a collection whose
// directory starts at `at`.
inline Bytes SingleFont(std::size_t at, const char (&tag)[5], const Bytes& table) {
  Bytes b;
  Put32(b, 0x00010000);
  Put16(b, 1);
  Put16(b, 0);
  Put16(b, 0);
  Put16(b, 0);
  b.insert(b.end(), tag, tag + 4);
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(at + 28));
  Put32(b, static_cast<std::uint32_t>(table.size()));
  b.insert(b.end(), table.begin(), table.end());
  return b;
}

}  // namespace sfnt_fixture
