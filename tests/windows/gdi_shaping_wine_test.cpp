// Shaping on the GDI glyph source under Wine: the tables GDI gives the
// shaper, glyphs read by the index shaping picks, and the defaults a column
// takes on a face without vertical metrics.

#include <gtest/gtest.h>

#include "platform/win32/gdi_glyph_source.h"
#include "shaping/harfbuzz_shaper.h"

namespace {

constexpr std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
         static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

GdiGlyphSource Face(const char16_t* family) {
  GdiGlyphSource source;
  source.SetFace({family, false, false});
  return source;
}

GdiGlyphSource Mincho() { return Face(u"IPAMincho"); }

int BigEndian16(const std::vector<std::uint8_t>& table, std::size_t at) {
  const int value = table.at(at) << 8 | table.at(at + 1);
  return value >= 0x8000 ? value - 0x10000 : value;
}

TEST(GdiShaping, TablesComeByTheirTagAsTheFileHasThem) {
  const GdiGlyphSource glyphs = Mincho();
  const std::vector<std::uint8_t> head = glyphs.FaceTable(Tag("head"));
  ASSERT_EQ(head.size(), 54u);
  // The head table's magic number, big-endian at offset 12.
  EXPECT_EQ((std::vector<std::uint8_t>{head.begin() + 12, head.begin() + 16}),
            (std::vector<std::uint8_t>{0x5F, 0x0F, 0x3C, 0xF5}));
  EXPECT_TRUE(glyphs.FaceTable(Tag("zzzz")).empty());
  EXPECT_GT(glyphs.PixelsPerEm(), 0);
}

TEST(GdiShaping, AColumnTakesTheVerticalFormWhichGdiReadsByIndex) {
  GdiGlyphSource glyphs = Mincho();
  HarfBuzzShaper shaper(glyphs);
  for (const char32_t c : {U'「', U'ー', U'ゃ', U'。'}) {
    const char32_t text[] = {c, 0};
    const ShapedGlyph across = shaper.Shape(text, RunDirection::kLeftToRight, {}).at(0);
    const ShapedGlyph down = shaper.Shape(text, RunDirection::kTopToBottom, {}).at(0);
    EXPECT_EQ(glyphs.GlyphIndexOutline(across.glyph), glyphs.NativeOutline(c)) << static_cast<int>(c);
    EXPECT_NE(down.glyph, across.glyph) << static_cast<int>(c);
    const std::vector<std::uint8_t> vertical = glyphs.GlyphIndexOutline(down.glyph);
    EXPECT_FALSE(vertical.empty());
    EXPECT_NE(vertical, glyphs.NativeOutline(c));
  }
}

// A face without vertical metrics (no vhea, vmtx or VORG): a column takes the
// font's defaults from the tables GDI gives, every glyph advancing by the
// ascent and descent of the horizontal header, its origin centred on the
// column across it.
TEST(GdiShaping, AColumnOnAFaceWithoutVerticalMetricsTakesTheFontsDefaults) {
  GdiGlyphSource glyphs = Face(u"DejaVu Sans");
  for (const std::uint32_t tag : {Tag("vhea"), Tag("vmtx"), Tag("VORG")}) ASSERT_TRUE(glyphs.FaceTable(tag).empty());
  const std::vector<std::uint8_t> hhea = glyphs.FaceTable(Tag("hhea"));
  const std::vector<std::uint8_t> head = glyphs.FaceTable(Tag("head"));
  ASSERT_GE(hhea.size(), 8u);
  ASSERT_GE(head.size(), 20u);
  const double cellUnitsPerFontUnit = static_cast<double>(glyphs.PixelsPerEm()) / BigEndian16(head, 18);
  const double columnAdvance = (BigEndian16(hhea, 4) - BigEndian16(hhea, 6)) * cellUnitsPerFontUnit;
  HarfBuzzShaper shaper(glyphs);
  for (const char32_t c : {U'Ω', U'«', U'Å'}) {
    const char32_t text[] = {c, 0};
    const ShapedGlyph across = shaper.Shape(text, RunDirection::kLeftToRight, {}).at(0);
    const ShapedGlyph down = shaper.Shape(text, RunDirection::kTopToBottom, {}).at(0);
    EXPECT_EQ(down.glyph, across.glyph) << static_cast<int>(c);
    EXPECT_DOUBLE_EQ(down.advance.y, -columnAdvance) << static_cast<int>(c);
    EXPECT_EQ(down.advance.x, 0) << static_cast<int>(c);
    // Half the advance, in whole font units.
    EXPECT_NEAR(down.offset.x, -across.advance.x / 2, cellUnitsPerFontUnit) << static_cast<int>(c);
    EXPECT_LT(down.offset.y, 0) << static_cast<int>(c);
  }
}

}  // namespace
