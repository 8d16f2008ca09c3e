// Shaping on the GDI glyph source under Wine: the tables GDI gives the
// shaper, and glyphs read by the index shaping picks.

#include <gtest/gtest.h>

#include "platform/win32/gdi_glyph_source.h"
#include "shaping/harfbuzz_shaper.h"

namespace {

constexpr std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
         static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

GdiGlyphSource Mincho() {
  GdiGlyphSource source;
  source.SetFace({u"IPAMincho", false, false});
  return source;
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

}  // namespace
