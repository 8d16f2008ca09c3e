/*
 * Reads fields from an in-memory TrueType/OpenType file through the bounds-checked big-endian
 * readers. FontFileFace::Open finds the table directory of one face, either at the file's start or
 * through a collection's offset list. Table and Tables then slice that face's tables out of the
 * same bytes. The free functions each take the table slices they need and read fixed offsets from
 * them. A read that falls short yields nullopt, 0 or an empty span instead of touching memory past
 * the end.
 */
#include "platform/win32/sfnt_tables.h"

namespace sfnt {
namespace {

// The four characters are packed first-to-last into the high-to-low bytes, which is how tags are
// stored in the file. The string's terminating fifth character is ignored.
constexpr std::uint32_t TagValue(const Tag& tag) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(tag[0])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(tag[1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(tag[2])) << 8 |
         static_cast<unsigned char>(tag[3]);
}

// TrueType outlines (1.0 or Apple's 'true') or CFF outlines ('OTTO').
bool IsSingleFontVersion(std::uint32_t version) {
  return version == 0x00010000 || version == TagValue("true") || version == TagValue("OTTO");
}

bool IsUcs4Map(std::uint32_t platform, std::uint32_t encoding) {
  return (platform == 3 && encoding == 10) || (platform == 0 && (encoding == 4 || encoding == 6));
}

// The glyph of a code point in a format 12 subtable, whose groups are sorted
// by their first code point.
std::optional<std::uint16_t> GlyphInSegmentedCoverage(Bytes table, char32_t code) {
  // Anything but a format 12 subtable gives nullopt, so UcsGlyphIndex moves on to its next map.
  if (U16(table, 0) != 12u) return std::nullopt;
  const auto groups = U32(table, 12);
  if (!groups) return std::nullopt;
  std::size_t low = 0;
  std::size_t high = *groups;
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    const std::size_t at = 16 + 12 * mid;
    const auto first = U32(table, at);
    const auto last = U32(table, at + 4);
    const auto glyph = U32(table, at + 8);
    if (!first || !last || !glyph) return std::nullopt;
    // Binary search over the sorted groups. For example, with 3 groups the first probe is group 1,
    // and a code below its first code point narrows the search to group 0.
    if (code < *first) {
      high = mid;
    } else if (code > *last) {
      low = mid + 1;
    } else {
      // The group maps its range consecutively. For first 0x1F600 and glyph 50, code 0x1F602 gives
      // glyph 52.
      const std::uint32_t index = *glyph + (code - *first);
      return index <= 0xFFFF ? static_cast<std::uint16_t>(index) : 0;
    }
  }
  // Coverage was read but the code is in no group, so this is a definite 0 and not nullopt.
  // UcsGlyphIndex therefore stops at the first readable format 12 map.
  return 0;
}

}  // namespace

std::uint16_t UcsGlyphIndex(Bytes cmap, char32_t code) {
  const auto tables = U16(cmap, 2);
  for (std::size_t i = 0; tables && i < *tables; ++i) {
    const std::size_t record = 4 + 8 * i;
    const auto platform = U16(cmap, record);
    const auto encoding = U16(cmap, record + 2);
    const auto offset = U32(cmap, record + 4);
    // A record that cannot be read, or that is not a UCS-4 map, is skipped, not treated as fatal.
    if (!platform || !encoding || !offset || !IsUcs4Map(*platform, *encoding)) continue;
    if (const auto glyph = GlyphInSegmentedCoverage(Rest(cmap, *offset), code)) {
      return *glyph;
    }
  }
  return 0;
}

std::optional<int> DesignAdvance(Bytes hhea, Bytes hmtx, std::uint16_t glyph) {
  const auto metrics = U16(hhea, 34);
  if (!metrics || *metrics == 0) return std::nullopt;
  // Glyphs at or past the full metric count use the last entry. With 3 full metrics, glyph 7 reads
  // entry 2, whose advance is at byte 8.
  const std::size_t entry = glyph < *metrics ? glyph : *metrics - 1;
  const auto advance = U16(hmtx, 4 * entry);
  if (!advance) return std::nullopt;
  return static_cast<int>(*advance);
}

std::optional<int> UnitsPerEm(Bytes head) {
  const auto units = U16(head, 18);
  if (!units || *units == 0) return std::nullopt;
  return static_cast<int>(*units);
}

std::optional<int> CellHeight(Bytes os2, Bytes hhea) {
  const auto winAscent = U16(os2, 74);
  const auto winDescent = U16(os2, 76);
  // With a winAscent of 1900 and a winDescent of 500, the cell is 2400.
  if (winAscent && winDescent && *winAscent + *winDescent > 0) return static_cast<int>(*winAscent + *winDescent);
  const auto ascender = S16(hhea, 4);
  const auto descender = S16(hhea, 6);
  // The descender is negative, so an ascender of 800 and a descender of −200 give 1000.
  if (!ascender || !descender || *ascender - *descender <= 0) return std::nullopt;
  return *ascender - *descender;
}

std::optional<Weight> WeightOf(Bytes os2) {
  constexpr std::uint32_t kItalicBit = 1u << 0;
  constexpr std::uint32_t kBoldBit = 1u << 5;
  const auto weightClass = U16(os2, 4);
  const auto selection = U16(os2, 62);
  if (!weightClass || !selection) return std::nullopt;
  // Bit 5 of the selection field marks bold and bit 0 marks italic. The weight class is passed on
  // as it stands.
  return Weight{static_cast<int>(*weightClass), (*selection & kBoldBit) != 0, (*selection & kItalicBit) != 0};
}

std::optional<std::u16string> FamilyName(Bytes name) {
  constexpr std::uint32_t kWindows = 3;
  constexpr std::uint32_t kFamilyId = 1;
  constexpr std::uint32_t kEnglishUs = 0x0409;
  const auto count = U16(name, 2);
  const auto storage = U16(name, 4);
  if (!count || !storage) return std::nullopt;
  std::optional<std::u16string> found;
  for (std::size_t i = 0; i < *count; ++i) {
    const std::size_t record = 6 + 12 * i;
    const auto platform = U16(name, record);
    const auto language = U16(name, record + 4);
    const auto id = U16(name, record + 6);
    const auto length = U16(name, record + 8);
    const auto offset = U16(name, record + 10);
    // One record that cannot be read ends the scan, keeping whatever was found before it.
    if (!platform || !language || !id || !length || !offset) break;
    if (*platform != kWindows || *id != kFamilyId) continue;
    const Bytes text = Slice(name, *storage + *offset, *length);
    // Once a name is held, only an English (United States) record may replace it. An empty or
    // out-of-range string is skipped.
    if (text.empty() || (found && *language != kEnglishUs)) continue;
    std::u16string family;
    // The bytes are read as big-endian UTF-16 pairs, and a trailing odd byte is dropped.
    for (std::size_t at = 0; at + 1 < text.size(); at += 2) family += static_cast<char16_t>(text[at] << 8 | text[at + 1]);
    found = family;
    if (*language == kEnglishUs) break;
  }
  return found;
}

std::optional<FontFileFace> FontFileFace::Open(Bytes file, int faceIndex) {
  if (faceIndex < 0) return std::nullopt;
  const auto version = U32(file, 0);
  if (!version) return std::nullopt;
  // A file that is not a collection has one face, at index 0, and its directory starts at byte 0.
  if (*version != TagValue("ttcf")) {
    if (faceIndex != 0 || !IsSingleFontVersion(*version)) return std::nullopt;
    return FontFileFace(file, 0);
  }
  const auto faces = U32(file, 8);
  if (!faces || static_cast<std::uint32_t>(faceIndex) >= *faces) return std::nullopt;
  const auto directory = U32(file, 12 + 4 * static_cast<std::size_t>(faceIndex));
  // The directory is accepted only when its table count can be read, so Tables and Table start
  // from a readable count.
  if (!directory || !U16(file, *directory + 4)) return std::nullopt;
  return FontFileFace(file, *directory);
}

// A directory offset past the end reads as version 0.
std::uint32_t FontFileFace::Version() const { return U32(file_, directory_).value_or(0); }

std::optional<std::vector<FontFileFace::TableRecord>> FontFileFace::Tables() const {
  const auto tables = U16(file_, directory_ + 4);
  if (!tables) return std::nullopt;
  std::vector<TableRecord> found;
  for (std::size_t i = 0; i < *tables; ++i) {
    const std::size_t record = directory_ + 12 + 16 * i;
    const auto tag = U32(file_, record);
    const auto offset = U32(file_, record + 8);
    const auto length = U32(file_, record + 12);
    if (!tag || !offset || !length) return std::nullopt;
    const Bytes table = Slice(file_, *offset, *length);
    // A table that runs past the end of the file fails the whole list, not just that one entry.
    if (table.size() != *length) return std::nullopt;
    found.push_back({*tag, table});
  }
  return found;
}

Bytes FontFileFace::Table(const Tag& tag) const {
  const auto tables = U16(file_, directory_ + 4);
  for (std::size_t i = 0; tables && i < *tables; ++i) {
    const std::size_t record = directory_ + 12 + 16 * i;
    if (U32(file_, record) != TagValue(tag)) continue;
    const auto offset = U32(file_, record + 8);
    const auto length = U32(file_, record + 12);
    // The first record with the tag decides the result, even when its bytes cannot be read.
    if (!offset || !length) return {};
    return Slice(file_, *offset, *length);
  }
  return {};
}

}  // namespace sfnt
