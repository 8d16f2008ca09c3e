#include "platform/win32/renamed_face.h"

#include <algorithm>
#include <array>
#include <bit>

namespace sfnt {
namespace {

using Buffer = std::vector<std::uint8_t>;

// The family, full name, typographic family and WWS family: the names a font
// mapper may find a face by.
constexpr std::array<std::uint32_t, 4> kFamilyNameIds{1, 4, 16, 21};
constexpr std::uint32_t kMacintosh = 1;
constexpr std::size_t kNameHeaderSize = 6;
constexpr std::size_t kNameRecordSize = 12;

constexpr std::uint32_t kHeadTag = 0x68656164;
constexpr std::uint32_t kNameTag = 0x6E616D65;
// 'head' holds at this offset what makes the whole file's checksum this.
constexpr std::size_t kChecksumAdjustmentAt = 8;
constexpr std::uint32_t kFileChecksum = 0xB1B0AFBA;

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kTableRecordSize = 16;

void Put16(Buffer& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}

void Put32(Buffer& b, std::uint32_t v) {
  Put16(b, v >> 16);
  Put16(b, v & 0xFFFF);
}

void Set16(Buffer& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v);
}

void Set32(Buffer& b, std::size_t at, std::uint32_t v) {
  Set16(b, at, v >> 16);
  Set16(b, at + 2, v & 0xFFFF);
}

// The sum of the bytes as big-endian 32-bit words, the last padded with zeros.
std::uint32_t Checksum(Bytes bytes) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < bytes.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = at; i < at + 4; ++i) word = word << 8 | (i < bytes.size() ? bytes[i] : 0);
    sum += word;
  }
  return sum;
}

// The name as a platform stores it: a byte a character on the Macintosh
// (the name is ASCII), UTF-16 big-endian on the others.
Buffer EncodedName(std::u16string_view name, bool bytePerCharacter) {
  Buffer encoded;
  for (const char16_t unit : name) {
    if (bytePerCharacter) {
      encoded.push_back(static_cast<std::uint8_t>(unit));
    } else {
      Put16(encoded, unit);
    }
  }
  return encoded;
}

// The 'name' table with the new name stored after the old strings, which
// stay where they are (a language tag may point into them), and the family
// and full name records pointing at it.
std::optional<Buffer> RenamedNameTable(Bytes name, std::u16string_view family) {
  const auto count = U16(name, 2);
  const auto storage = U16(name, 4);
  if (!count || !storage || *storage > name.size() || kNameHeaderSize + kNameRecordSize * *count > *storage) {
    return std::nullopt;
  }
  Buffer table(name.begin(), name.end());
  const std::array<Buffer, 2> encodings{EncodedName(family, false), EncodedName(family, true)};
  std::array<std::size_t, 2> offsets{};
  for (std::size_t i = 0; i < encodings.size(); ++i) {
    offsets[i] = table.size() - *storage;
    table.insert(table.end(), encodings[i].begin(), encodings[i].end());
  }
  if (table.size() - *storage > 0xFFFF) return std::nullopt;  // string offsets are 16-bit
  for (std::size_t i = 0; i < *count; ++i) {
    const std::size_t record = kNameHeaderSize + kNameRecordSize * i;
    if (std::ranges::find(kFamilyNameIds, U16(name, record + 6).value_or(0)) == kFamilyNameIds.end()) continue;
    const std::size_t encoding = U16(name, record) == kMacintosh ? 1 : 0;
    Set16(table, record + 8, static_cast<std::uint32_t>(encodings[encoding].size()));
    Set16(table, record + 10, static_cast<std::uint32_t>(offsets[encoding]));
  }
  return table;
}

void PadToFourBytes(Buffer& b) { b.resize((b.size() + 3) / 4 * 4, 0); }

// A font file of these tables, in their order, each starting on four bytes,
// its checksums set.
Buffer FontFile(std::uint32_t version, const std::vector<FontFileFace::TableRecord>& tables) {
  const auto count = static_cast<std::uint32_t>(tables.size());
  const std::uint32_t searchTables = std::bit_floor(count);
  Buffer file;
  Put32(file, version);
  Put16(file, count);
  Put16(file, searchTables * kTableRecordSize);
  Put16(file, searchTables == 0 ? 0 : std::bit_width(searchTables) - 1);
  Put16(file, (count - searchTables) * kTableRecordSize);
  file.resize(kFileHeaderSize + kTableRecordSize * count, 0);
  std::optional<std::size_t> headAt;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::size_t at = file.size();
    const std::size_t size = tables[i].bytes.size();
    file.insert(file.end(), tables[i].bytes.begin(), tables[i].bytes.end());
    if (tables[i].tag == kHeadTag && size >= kChecksumAdjustmentAt + 4) {
      headAt = at;
      Set32(file, at + kChecksumAdjustmentAt, 0);  // as the table's checksum is taken
    }
    const std::size_t record = kFileHeaderSize + kTableRecordSize * i;
    Set32(file, record, tables[i].tag);
    Set32(file, record + 4, Checksum(Bytes(file).subspan(at, size)));
    Set32(file, record + 8, static_cast<std::uint32_t>(at));
    Set32(file, record + 12, static_cast<std::uint32_t>(size));
    PadToFourBytes(file);
  }
  if (headAt) Set32(file, *headAt + kChecksumAdjustmentAt, kFileChecksum - Checksum(file));
  return file;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> RenamedFace(const FontFileFace& face, std::u16string_view family) {
  auto tables = face.Tables();
  if (!tables) return std::nullopt;
  const auto name = std::ranges::find(*tables, kNameTag, &FontFileFace::TableRecord::tag);
  if (name == tables->end()) return std::nullopt;
  const std::optional<Buffer> renamed = RenamedNameTable(name->bytes, family);
  if (!renamed) return std::nullopt;
  name->bytes = *renamed;
  return FontFile(face.Version(), *tables);
}

}  // namespace sfnt
