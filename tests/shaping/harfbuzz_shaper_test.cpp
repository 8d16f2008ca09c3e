#include "shaping/harfbuzz_shaper.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <unistd.h>

#include "engine/outline/font_error.h"
#include "engine/outline/glyph_outline.h"
#include "engine/layout/line_placement.h"
#include "engine/fields/utf16.h"
#include "platform/freetype/freetype_glyph_source.h"
#include "tests/freetype/installed_fonts.h"

namespace {

// A glyph as hb-shape prints it: index and positions in font units.
struct ToolGlyph {
  std::uint32_t glyph = 0;
  long dx = 0, dy = 0, ax = 0, ay = 0;
};

// One run as the tool is asked to shape it; a turned run is shaped along a
// baseline and laid a quarter turn clockwise into the column.
struct Piece {
  std::string text;
  bool vertical = false;
  bool turned = false;
};

struct ShapeCase {
  const char* name;
  const char* family;
  std::string text;
  LayoutOptions options;
  std::vector<Piece> pieces;
  // Glyphs that must differ from the same characters shaped without the
  // case's options: kerned pairs, proportional widths, vertical forms.
  bool optionsChangeSomething = true;
};

std::string Features(const LayoutOptions& o) {
  const std::string k = o.kerning ? "1" : "0", p = o.proportional ? "1" : "0";
  return "kern=" + k + ",vkrn=" + k + ",palt=" + p + ",vpal=" + p;
}

std::vector<ToolGlyph> HbShape(const InstalledFont& font, const std::string& text, bool vertical,
                               const std::string& features) {
  // One file per process: the cases run side by side, each in a process of its own.
  const std::filesystem::path textFile =
      std::filesystem::path(testing::TempDir()) / ("hb_shape_text_" + std::to_string(getpid()) + ".txt");
  std::ofstream(textFile, std::ios::binary) << text;
  const std::string command = std::string(HB_SHAPE) +
                              " --font-funcs=ot --no-glyph-names --output-format=json --language=ja --direction=" +
                              (vertical ? "ttb" : "ltr") + " --features=" + features +
                              " --face-index=" + std::to_string(font.index) + " '" + font.file.string() +
                              "' --text-file='" + textFile.string() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char chunk[4096];
  while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  static const std::regex glyph(
      R"re(\{"g":(\d+),"cl":\d+,"dx":(-?\d+),"dy":(-?\d+),"ax":(-?\d+),"ay":(-?\d+)\})re");
  std::vector<ToolGlyph> glyphs;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), glyph); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    glyphs.push_back({static_cast<std::uint32_t>(std::stoul(m[1])), std::stol(m[2]), std::stol(m[3]),
                      std::stol(m[4]), std::stol(m[5])});
  }
  EXPECT_FALSE(glyphs.empty()) << out;
  return glyphs;
}

// What the test needs of the face, read with FreeType: its em, the cell scale
// a Windows font of cell height 200 has, the middle of its typographic ascent
// and descent, and the middle of the em box. The em box is the BASE table's
// where the face has one (the Japanese faces set it at their typographic
// ascent and descent, as a test below checks); otherwise it spans the font's
// ascent and descent, the typographic ones where the OS/2 table says to use
// them, else the horizontal header's.
struct FaceFacts {
  double unitsPerEm = 0;
  double pixelsPerEm = 0;
  double typoMiddle = 0;   // font units
  double emBoxMiddle = 0;  // font units
};

constexpr unsigned kUseTypoMetrics = 1u << 7;  // of the OS/2 fsSelection bits
FaceFacts FactsOf(const InstalledFont& font) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  FT_Face face = nullptr;
  EXPECT_EQ(FT_New_Face(library, font.file.c_str(), font.index, &face), 0);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  FaceFacts facts;
  facts.unitsPerEm = face->units_per_EM;
  facts.pixelsPerEm = std::round(200.0 * face->units_per_EM / (os2->usWinAscent + os2->usWinDescent));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  FT_ULong baseLength = 0;
  const bool hasBase = FT_Load_Sfnt_Table(face, FT_MAKE_TAG('B', 'A', 'S', 'E'), 0, nullptr, &baseLength) == 0;
  facts.typoMiddle = (os2->sTypoAscender + os2->sTypoDescender) / 2.0;
  facts.emBoxMiddle = hasBase || (os2->fsSelection & kUseTypoMetrics) != 0 ? facts.typoMiddle
                                                                            : (hhea->Ascender + hhea->Descender) / 2.0;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return facts;
}

struct Origin {
  std::uint32_t glyph;
  double x, y;  // cell units
};

// The glyph origins the tool's positions give, piece after piece down the
// column or along the line.
std::vector<Origin> ToolOrigins(const ShapeCase& c, const InstalledFont& font, const FaceFacts& facts,
                                const std::string& features) {
  std::vector<Origin> origins;
  double penX = 0, penY = 0;  // font units
  const double k = facts.pixelsPerEm / facts.unitsPerEm;
  for (const Piece& piece : c.pieces) {
    for (const ToolGlyph& g : HbShape(font, piece.text, piece.vertical, features)) {
      if (piece.turned) {
        origins.push_back({g.glyph, (penX + g.dy - facts.emBoxMiddle) * k, (penY - g.dx) * k});
        penX += g.ay;
        penY -= g.ax;
      } else {
        origins.push_back({g.glyph, (penX + g.dx) * k, (penY + g.dy) * k});
        penX += g.ax;
        penY += g.ay;
      }
    }
  }
  return origins;
}

class AgainstHbShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(AgainstHbShape, GlyphsAndOriginsAreTheToolsWithinAMillionthOfTheHeight) {
  const ShapeCase& c = GetParam();
  const InstalledFont font = FindInstalledFont(c.family);
  FreeTypeGlyphSource glyphs;
  glyphs.SetFontFile(font.file, font.index, false, false);
  HarfBuzzShaper shaper(glyphs);
  const FaceFacts facts = FactsOf(font);
  // A millionth of the letter height: the drawing scales cell units by height / r.
  const double tolerance = 1e-6 * MeasureReferenceHeight(glyphs, U'A', 5);

  const OutlineParams unscaled;  // scale 1: drawing units are cell units
  const PlacedLine line = PlaceShaped(Utf8ToUtf16(c.text), unscaled, shaper, c.options);
  const std::vector<Origin> expected = ToolOrigins(c, font, facts, Features(c.options));
  ASSERT_EQ(line.glyphs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("glyph " + std::to_string(i));
    EXPECT_EQ(line.glyphs[i].glyph, expected[i].glyph);
    EXPECT_NEAR(line.glyphs[i].x0, expected[i].x, tolerance);
    EXPECT_NEAR(line.glyphs[i].y0, expected[i].y, tolerance);
  }

  // The options matter for this text: without them (and along a baseline)
  // the tool gives other glyphs or positions.
  const ShapeCase plain{c.name, c.family, c.text, {}, {{c.text}}};
  const std::vector<Origin> without = ToolOrigins(plain, font, facts, Features({}));
  bool differs = without.size() != expected.size();
  for (std::size_t i = 0; !differs && i < expected.size(); ++i) {
    differs = without[i].glyph != expected[i].glyph || std::fabs(without[i].x - expected[i].x) > tolerance ||
              std::fabs(without[i].y - expected[i].y) > tolerance;
  }
  EXPECT_EQ(differs, c.optionsChangeSomething);
}

LayoutOptions Kerned() { return {.kerning = true}; }
LayoutOptions Proportional() { return {.kerning = true, .proportional = true}; }
LayoutOptions Vertical() { return {.vertical = true}; }

INSTANTIATE_TEST_SUITE_P(
    Texts, AgainstHbShape,
    testing::Values(
        ShapeCase{"KernedLatin", "DejaVu Sans", "AVATAR To Wa.", Kerned(), {{"AVATAR To Wa."}}},
        ShapeCase{"KernedLatinSerif", "DejaVu Serif", "AVATAR To Wa.", Kerned(), {{"AVATAR To Wa."}}},
        ShapeCase{"ProportionalJapanese", "Noto Sans CJK JP", "「ほら、ここです。」", Proportional(),
                  {{"「ほら、ここです。」"}}},
        ShapeCase{"VerticalJapanese", "IPAMincho", "「縦書き」、ちょっとーっ。", Vertical(),
                  {{"「縦書き」、ちょっとーっ。", true}}},
        ShapeCase{"VerticalProportional", "Noto Sans CJK JP", "「ほら、ここです。」",
                  {.proportional = true, .vertical = true}, {{"「ほら、ここです。」", true}}},
        ShapeCase{"VerticalHalfWidthDigits", "IPAGothic", "第12号、No.5", Vertical(),
                  {{"第", true}, {"12", false, true}, {"号、", true}, {"No.5", false, true}}},
        // No vertical metrics (vhea, vmtx, VORG): the font's default advance and
        // origins, from its horizontal ascent and descent and each glyph's box.
        ShapeCase{"VerticalWithoutVerticalMetrics", "DejaVu Sans", "«Ωμέγα»—Å No.5", Vertical(),
                  {{"«Ωμέγα»—Å", true}, {" No.5", false, true}}},
        // Fixed-width Japanese glyphs have no pairs to kern: kerning changes nothing.
        ShapeCase{"KerningLeavesFullWidthAlone", "IPAMincho", "日本語", Kerned(), {{"日本語"}}, false}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Japanese faces set their ideographic em box as their typographic ascent and descent.
TEST(HarfBuzzShaper, TheEmBoxMiddleIsTheTypographicMiddleOfAJapaneseFace) {
  for (const char* family : {"IPAMincho", "IPAGothic", "Noto Sans CJK JP"}) {
    const InstalledFont font = FindInstalledFont(family);
    FreeTypeGlyphSource glyphs;
    glyphs.SetFontFile(font.file, font.index, false, false);
    const FaceFacts facts = FactsOf(font);
    EXPECT_NEAR(HarfBuzzShaper(glyphs).EmBoxMiddle(),
                facts.typoMiddle * facts.pixelsPerEm / facts.unitsPerEm, 1e-9)
        << family;
  }
}

// A source that gives the face's tables only one by one, as GDI does, and
// counts the copies asked of it.
class TablesOnly final : public GlyphSource {
 public:
  explicit TablesOnly(const GlyphSource& source) : source_(source) {}
  void SetFace(const FaceStyle&) override {}
  std::vector<std::uint8_t> NativeOutline(char32_t) override { return {}; }
  int AdvanceWidth(char32_t) override { return 0; }
  std::vector<std::uint8_t> FaceTable(std::uint32_t tag) const override {
    ++copies_[tag];
    return source_.FaceTable(tag);
  }
  int PixelsPerEm() const override { return source_.PixelsPerEm(); }
  const std::map<std::uint32_t, int>& Copies() const { return copies_; }

 private:
  const GlyphSource& source_;
  mutable std::map<std::uint32_t, int> copies_;
};

constexpr std::uint32_t Tag(const char (&name)[5]) {
  return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
         static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

std::string TagName(std::uint32_t tag) {
  return {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
          static_cast<char>(tag)};
}

// A line of text costs a copy of each table it needs, once, and none of the
// glyph outlines, the largest tables of a face, which only a column's
// origins need.
TEST(HarfBuzzShaper, TablesAreCopiedOnceAndTheOutlinesOnlyForAColumn) {
  const InstalledFont font = FindInstalledFont("IPAMincho");
  FreeTypeGlyphSource glyphs;
  glyphs.SetFontFile(font.file, font.index, false, false);
  const TablesOnly copies(glyphs);
  HarfBuzzShaper shaper(copies);
  const ShapingFeatures kerned{.kerning = true};
  for (int line = 0; line < 3; ++line) shaper.Shape(U"AVATAR 「東京」", RunDirection::kLeftToRight, kerned);
  for (const auto& [tag, count] : copies.Copies()) EXPECT_EQ(count, 1) << TagName(tag);
  EXPECT_TRUE(copies.Copies().contains(Tag("cmap")));
  EXPECT_FALSE(copies.Copies().contains(Tag("glyf")));
  EXPECT_FALSE(copies.Copies().contains(Tag("loca")));
  shaper.Shape(U"「縦書き」", RunDirection::kTopToBottom, kerned);
  EXPECT_EQ(copies.Copies().at(Tag("glyf")), 1);
}

TEST(HarfBuzzShaper, TablesCopiedOneByOneShapeAsTheFileReadInPlace) {
  // The monospaced face is the sixth of its collection, its Latin advances not the first face's.
  for (const char* family : {"DejaVu Sans", "IPAMincho", "Noto Sans Mono CJK JP"}) {
    const InstalledFont font = FindInstalledFont(family);
    FreeTypeGlyphSource glyphs;
    glyphs.SetFontFile(font.file, font.index, false, false);
    ASSERT_FALSE(glyphs.FaceFile().bytes.empty()) << family;
    const TablesOnly copies(glyphs);
    HarfBuzzShaper inPlace(glyphs), copied(copies);
    EXPECT_EQ(inPlace.EmBoxMiddle(), copied.EmBoxMiddle()) << family;
    const std::u32string text = U"AVATAR 「縦書き」Ωμ";
    for (const RunDirection direction : {RunDirection::kLeftToRight, RunDirection::kTopToBottom}) {
      const ShapingFeatures kerned{.kerning = true};
      EXPECT_EQ(inPlace.Shape(text, direction, kerned), copied.Shape(text, direction, kerned)) << family;
    }
  }
}

TEST(HarfBuzzShaper, AFaceWithoutTablesIsRefused) {
  FreeTypeGlyphSource noFace;  // no face chosen: no tables
  EXPECT_THROW(HarfBuzzShaper{noFace}, FontError);
}

}  // namespace
