// The table readers on small hand-built tables: the cases real fonts seldom
// show (group boundaries, short tables, shared trailing metrics).

#include "platform/win32/sfnt_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/windows/sfnt_fixture.h"

namespace {

using sfnt_fixture::Bytes;
using sfnt_fixture::NameTable;
using sfnt_fixture::Put16;
using sfnt_fixture::Put32;
using sfnt_fixture::SingleFont;

struct Group {
  std::uint32_t first, last, glyph;
};

// A 'cmap' table with one format 12 subtable under the given platform and
// encoding.
Bytes CmapWithGroups(std::uint16_t platform, std::uint16_t encoding, const std::vector<Group>& groups) {
  Bytes b;
  // The header holds version 0 and one encoding record: platform, encoding and the subtable offset
  // 12. That offset is the 4-byte header plus the 8-byte record, so the subtable follows at once.
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, platform);
  Put16(b, encoding);
  Put32(b, 12);
  // The format 12 header holds format, reserved and the total length (16-byte header plus 12 bytes
  // a group). Then come language 0 and the group count.
  Put16(b, 12);
  Put16(b, 0);
  Put32(b, 16 + 12 * static_cast<std::uint32_t>(groups.size()));
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(groups.size()));
  for (const Group& g : groups) {
    Put32(b, g.first);
    Put32(b, g.last);
    Put32(b, g.glyph);
  }
  return b;
}

// 0x2000B is 11 past its group's start, so it maps to glyph 100 + 11 = 111. In the last group
// 0x2F801 gives 0xFFFF, while 0x2F802 would give 0x10000, which does not fit a 16-bit glyph, so
// the cases expect 0 there.
const std::vector<Group> kGroups{{0x20000, 0x2000B, 100}, {0x20BB7, 0x20BB7, 7}, {0x2F800, 0x2F802, 0xFFFE}};

struct LookupCase {
  char32_t code;
  std::uint16_t glyph;
};

class UcsLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(UcsLookup, FindsTheGroupOrNotdef) {
  // Each case builds the table under platform 3, encoding 10 and looks up one code. Codes in no
  // group, such as 0x1FFFF or 0x10FFFF, expect 0.
  EXPECT_EQ(sfnt::UcsGlyphIndex(CmapWithGroups(3, 10, kGroups), GetParam().code), GetParam().glyph);
}

INSTANTIATE_TEST_SUITE_P(Groups, UcsLookup,
                         testing::Values(LookupCase{0x20000, 100}, LookupCase{0x2000B, 111}, LookupCase{0x2000C, 0},
                                         LookupCase{0x1FFFF, 0}, LookupCase{0x20BB7, 7}, LookupCase{0x20BB8, 0},
                                         LookupCase{0x2F801, 0xFFFF}, LookupCase{0x2F802, 0} /* past 16 bits */,
                                         LookupCase{0x10FFFF, 0}));

TEST(UcsLookupTables, OnlyUnicodeFullRepertoireMapsCount) {
  // Platform 0 encoding 4 is read like 3/10. Platform 3 encoding 1 gives 0 with the same groups.
  EXPECT_EQ(sfnt::UcsGlyphIndex(CmapWithGroups(0, 4, kGroups), 0x20BB7), 7);
  EXPECT_EQ(sfnt::UcsGlyphIndex(CmapWithGroups(3, 1, kGroups), 0x20BB7), 0) << "a BMP map is not read";
}

TEST(UcsLookupTables, TruncatedTableReadsAsNoMapping) {
  Bytes cmap = CmapWithGroups(3, 10, kGroups);
  // Cutting 6 bytes leaves the third group without its glyph field. So 0x2F800, inside that group,
  // must give 0 rather than a value read past the end.
  cmap.resize(cmap.size() - 6);  // the last group cut in half
  EXPECT_EQ(sfnt::UcsGlyphIndex(cmap, 0x2F800), 0);
  EXPECT_EQ(sfnt::UcsGlyphIndex({}, 0x20BB7), 0);
}

// 'hhea' with two full metrics, 'hmtx' with two more left side bearings.
Bytes Hhea(std::uint16_t metrics) {
  // numberOfHMetrics sits at offset 34, after 34 zero bytes, making the table 36 bytes.
  Bytes b(34, 0);
  Put16(b, metrics);
  return b;
}
// The big-endian pairs are advance 1000 with bearing 0 and advance 2048 with bearing 0. Then come
// bare bearings 5 and 6 for glyphs 2 and 3.
const Bytes kHmtx{0x03, 0xE8, 0, 0, 0x08, 0x00, 0, 0, 0, 5, 0, 6};

TEST(DesignAdvance, TrailingGlyphsShareTheLastFullMetric) {
  EXPECT_EQ(sfnt::DesignAdvance(Hhea(2), kHmtx, 0), 1000);
  EXPECT_EQ(sfnt::DesignAdvance(Hhea(2), kHmtx, 1), 2048);
  // Glyph 3 lies past the two full metrics, so it takes the last advance, 2048.
  EXPECT_EQ(sfnt::DesignAdvance(Hhea(2), kHmtx, 3), 2048);
}

TEST(DesignAdvance, ShortTablesHaveNoAdvance) {
  // A 34-byte hhea ends before the count. A count of 0 has no metric to share. A count of 5 needs
  // 20 bytes of hmtx, but there are only 8.
  EXPECT_EQ(sfnt::DesignAdvance(Bytes(34, 0), kHmtx, 0), std::nullopt);
  EXPECT_EQ(sfnt::DesignAdvance(Hhea(0), kHmtx, 0), std::nullopt);
  EXPECT_EQ(sfnt::DesignAdvance(Hhea(5), Bytes(8, 0), 4), std::nullopt);
}

// 'head' with the em at its offset 18.
Bytes Head(std::uint16_t unitsPerEm) {
  Bytes b(18, 0);
  Put16(b, unitsPerEm);
  b.resize(54, 0);
  return b;
}

TEST(UnitsPerEm, ReadsTheEmAndRefusesZeroOrAShortTable) {
  EXPECT_EQ(sfnt::UnitsPerEm(Head(2048)), 2048);
  EXPECT_EQ(sfnt::UnitsPerEm(Head(0)), std::nullopt);
  // 19 bytes ends one byte short of the two-byte em field at 18.
  EXPECT_EQ(sfnt::UnitsPerEm(Bytes(19, 0)), std::nullopt);
}

// 'OS/2' with the Windows ascent and descent at offsets 74 and 76; 'hhea'
// with the ascender and (signed) descender at offsets 4 and 6.
Bytes Os2Cell(std::uint16_t winAscent, std::uint16_t winDescent) {
  Bytes b(74, 0);
  Put16(b, winAscent);
  Put16(b, winDescent);
  return b;
}
Bytes HheaCell(std::int16_t ascender, std::int16_t descender) {
  Bytes b(4, 0);
  // The signed values are stored as their two's-complement bits, and the table is padded to 36
  // bytes.
  Put16(b, static_cast<std::uint16_t>(ascender));
  Put16(b, static_cast<std::uint16_t>(descender));
  b.resize(36, 0);
  return b;
}

struct CellCase {
  const char* name;
  Bytes os2, hhea;
  std::optional<int> cell;
};

// gtest prints this name for a failing parameter instead of the raw bytes.
void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

class CellHeight : public testing::TestWithParam<CellCase> {};

TEST_P(CellHeight, WindowsMetricsFirstThenTheHorizontalHeader) {
  EXPECT_EQ(sfnt::CellHeight(GetParam().os2, GetParam().hhea), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CellHeight,
    testing::Values(CellCase{"DejaVu", Os2Cell(1901, 483), HheaCell(1901, -483), 2384},
                    CellCase{"IpaMincho", Os2Cell(1802, 455), HheaCell(1802, -246), 2257},
                    CellCase{"WindowsMetricsZero", Os2Cell(0, 0), HheaCell(1700, -300), 2000},
                    CellCase{"Os2TooShort", Bytes(76, 0), HheaCell(1700, -300), 2000},
                    CellCase{"NoOs2", Bytes{}, HheaCell(900, -124), 1024},
                    CellCase{"NeitherGivesAHeight", Os2Cell(0, 0), HheaCell(0, 0), std::nullopt},
                    CellCase{"NoTables", Bytes{}, Bytes{}, std::nullopt}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(FamilyName, PrefersUsEnglishOfTheWindowsNames) {
  // The US English family (id 1, language 0x0409) comes last yet wins over the Japanese one. The
  // Mac record and the id 2 record are passed over.
  const Bytes name = NameTable({{1, 0, 1, u"MacName"}, {3, 0x0411, 1, u"IPA明朝"}, {3, 0x0409, 2, u"Regular"},
                                {3, 0x0409, 1, u"IPAMincho"}});
  EXPECT_EQ(sfnt::FamilyName(name), u"IPAMincho");
}

TEST(FamilyName, TakesAnotherLanguageWithoutEnglishAndNothingWithoutWindowsNames) {
  EXPECT_EQ(sfnt::FamilyName(NameTable({{3, 0x0411, 1, u"IPA明朝"}})), u"IPA明朝");
  EXPECT_EQ(sfnt::FamilyName(NameTable({{1, 0, 1, u"MacName"}})), std::nullopt);
  Bytes cut = NameTable({{3, 0x0409, 1, u"IPAMincho"}});
  // The string is 9 units, 18 bytes, so dropping 4 leaves its length reaching past the table.
  cut.resize(cut.size() - 4);
  EXPECT_EQ(sfnt::FamilyName(cut), std::nullopt) << "the string runs past the table";
}

Bytes Os2(std::uint16_t weight, std::uint16_t selection) {
  // usWeightClass is at offset 4 and fsSelection at 62, padded to 78 bytes.
  Bytes b(4, 0);
  Put16(b, weight);
  b.resize(62, 0);
  Put16(b, selection);
  b.resize(78, 0);
  return b;
}

TEST(FontFileFace, ReadsTheTablesOfASingleFont) {
  // With the directory at 0, the table lands at 28: the 12-byte header plus one 16-byte record.
  // fsSelection 0x20 reads as bold, not italic.
  const Bytes file = SingleFont(0, "OS/2", Os2(700, 0x20));
  const auto face = sfnt::FontFileFace::Open(file, 0);
  ASSERT_TRUE(face);
  const auto weight = sfnt::WeightOf(face->Table("OS/2"));
  ASSERT_TRUE(weight);
  EXPECT_EQ(weight->weightClass, 700);
  EXPECT_TRUE(weight->bold);
  EXPECT_FALSE(weight->italic);
  EXPECT_TRUE(face->Table("name").empty());
  // A lone font has only face 0.
  EXPECT_FALSE(sfnt::FontFileFace::Open(file, 1));
}

TEST(FontFileFace, FindsTheFaceOfACollection) {
  // Built for a directory at 20, so its table offset is 48, counted from the file's start.
  // fsSelection 0x01 reads as italic.
  const Bytes second = SingleFont(20, "OS/2", Os2(400, 0x01));
  Bytes file;
  file.insert(file.end(), {'t', 't', 'c', 'f'});
  Put32(file, 0x00010000);
  // The collection header is 20 bytes (tag, version, count 2, two offsets), so face 1 begins right
  // after it.
  Put32(file, 2);
  Put32(file, 0);   // face 0 would start at 0, which is the collection header
  Put32(file, 20);  // face 1
  file.insert(file.end(), second.begin(), second.end());
  const auto face = sfnt::FontFileFace::Open(file, 1);
  ASSERT_TRUE(face);
  const auto weight = sfnt::WeightOf(face->Table("OS/2"));
  ASSERT_TRUE(weight);
  EXPECT_EQ(weight->weightClass, 400);
  EXPECT_TRUE(weight->italic);
  EXPECT_FALSE(sfnt::FontFileFace::Open(file, 2));
  // Index 2 is past the count, and -1 is refused.
  EXPECT_FALSE(sfnt::FontFileFace::Open(file, -1));
}

TEST(FontFileFace, NoFontAtAll) {
  const std::string text = "plain text, not a font";
  EXPECT_FALSE(sfnt::FontFileFace::Open(Bytes(text.begin(), text.end()), 0));
  EXPECT_FALSE(sfnt::FontFileFace::Open(Bytes{1, 2}, 0));
}

}  // namespace
