// The GDI glyph source under Wine, on the IPA and DejaVu faces that Wine
// finds through fontconfig.

#include "platform/win32/gdi_glyph_source.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/outline/font_error.h"
#include "engine/outline/native_outline.h"
#include "engine/fields/utf16.h"
#include "platform/win32/drawing_font.h"
#include "platform/win32/win32_handles.h"
#include "tests/support/native_records.h"

namespace {

// Linux files as Wine's drive Z: shows them.
const std::filesystem::path kIpaMinchoFile = "Z:/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
const std::filesystem::path kDejaVuSansBoldFile = "Z:/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::filesystem::path kDejaVuSansFile = "Z:/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kDejaVuSerifFile = "Z:/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// The full-width advance of the IPA faces at the 200 cell, an em of 2048
// font units at the faces' ppem, as the FreeType glyph source gives it: the
// Mincho faces' cell is taller than the Gothic ones'.
constexpr int kMinchoFullWidth = 181;
constexpr int kGothicFullWidth = 186;

GdiGlyphSource SourceWithFace(const char16_t* face, bool bold = false, bool italic = false) {
  GdiGlyphSource source;
  source.SetFace({face, bold, italic});
  return source;
}

struct Extent {
  double left, right, top;
};

Extent ExtentOf(const std::vector<std::uint8_t>& buffer) {
  const std::vector<RawPoint> points = AllPoints(buffer);
  Extent extent{1e9, -1e9, -1e9};
  for (const auto& [x, y] : points) {
    extent.left = std::min(extent.left, native::FixedToDouble(x));
    extent.right = std::max(extent.right, native::FixedToDouble(x));
    extent.top = std::max(extent.top, native::FixedToDouble(y));
  }
  return extent;
}

// ---- The four IPA faces, by their English and Japanese names

struct FaceCase {
  const char16_t* face;
  int fullWidth;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << Utf16ToUtf8(c.face); }

class IpaFace : public testing::TestWithParam<FaceCase> {};

TEST_P(IpaFace, CapitalAIsAWellFormedQuadraticOutlineInTheCell) {
  GdiGlyphSource source = SourceWithFace(GetParam().face);
  const std::vector<std::uint8_t> outline = source.NativeOutline(U'A');
  const std::vector<NativeContour> contours = SplitNativeOutline(outline);
  ASSERT_EQ(contours.size(), 2u) << "the A and its counter";
  const Extent a = ExtentOf(outline);
  EXPECT_GT(a.top, 100.0);
  EXPECT_LT(a.top, 170.0);
  const int advance = source.AdvanceWidth(U'A');
  EXPECT_GT(a.right - a.left, 0.8 * advance);
  EXPECT_LT(a.right - a.left, 1.05 * advance);
}

TEST_P(IpaFace, KanjiHasTheFullWidthAdvance) {
  GdiGlyphSource source = SourceWithFace(GetParam().face);
  EXPECT_FALSE(source.NativeOutline(U'漢').empty());
  EXPECT_EQ(source.AdvanceWidth(U'漢'), GetParam().fullWidth);
}

TEST_P(IpaFace, SpaceHasAnAdvanceButNoOutline) {
  GdiGlyphSource source = SourceWithFace(GetParam().face);
  EXPECT_TRUE(source.NativeOutline(U' ').empty());
  EXPECT_GT(source.AdvanceWidth(U' '), 0);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapaneseNames, IpaFace,
                         testing::Values(FaceCase{u"IPAMincho", kMinchoFullWidth},
                                         FaceCase{u"IPAPMincho", kMinchoFullWidth},
                                         FaceCase{u"IPAGothic", kGothicFullWidth},
                                         FaceCase{u"IPAPGothic", kGothicFullWidth},
                                         FaceCase{u"IPA明朝", kMinchoFullWidth}));

// ---- One scale for outlines and advances

// The face at an em of its own font units: GDI's unhinted outline and
// advance there are the design coordinates and advance.
class DesignSizeFont {
 public:
  DesignSizeFont(const char16_t* face, bool bold) : dc_(CreateCompatibleDC(nullptr)) {
    LOGFONTW description = DrawingFontDescription(face, bold ? FW_BOLD : FW_DONTCARE, false);
    description.lfHeight = -kUnitsPerEm;
    font_.reset(CreateFontIndirectW(&description));
    SelectObject(dc_.get(), font_.get());
  }
  ~DesignSizeFont() { SelectObject(dc_.get(), GetStockObject(SYSTEM_FONT)); }

  std::vector<RawPoint> Points(char32_t code) const { return AllPoints(Outline(code, GGO_NATIVE | GGO_UNHINTED)); }

  int Advance(char32_t code) const {
    GLYPHMETRICS metrics{};
    Outline(code, GGO_METRICS | GGO_UNHINTED, &metrics);
    return metrics.gmCellIncX;
  }

  // The faces below all have an em of 2048 font units.
  static constexpr int kUnitsPerEm = 2048;

 private:
  std::vector<std::uint8_t> Outline(char32_t code, UINT format, GLYPHMETRICS* metrics = nullptr) const {
    constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS ignored;
    metrics = metrics ? metrics : &ignored;
    const UINT character = static_cast<UINT>(code);
    const DWORD size = GetGlyphOutlineW(dc_.get(), character, format, metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR || size == 0) return {};
    std::vector<std::uint8_t> buffer(size);
    GetGlyphOutlineW(dc_.get(), character, format, metrics, size, buffer.data(), &kIdentity);
    return buffer;
  }

  OwnedDc dc_;
  OwnedFont font_;
};

struct ScaleCase {
  const char16_t* face;
  bool bold;
  int pixelsPerEm;  // round(200 × 2048 / (usWinAscent + usWinDescent)) of the face's tables
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << Utf16ToUtf8(c.face) << (c.bold ? " bold" : ""); }

class EmScale : public testing::TestWithParam<ScaleCase> {};

// GDI keeps its unhinted outlines on a 1/64 grid, and Wine reads that grid's
// fractions as 63rds: points may lie up to 1/32 of a unit from the exact
// scale. One ppem more (DejaVu: 173 from tmHeight − tmInternalLeading) would
// move the top of "W" by 0.7.
TEST_P(EmScale, OutlinesAndAdvancesAreTheDesignAtTheFacesPpem) {
  const ScaleCase& c = GetParam();
  GdiGlyphSource source = SourceWithFace(c.face, c.bold);
  const DesignSizeFont design(c.face, c.bold);
  const double scale = static_cast<double>(c.pixelsPerEm) / DesignSizeFont::kUnitsPerEm;
  for (char32_t code : std::u32string_view(U"Wa&g@8")) {
    const std::vector<RawPoint> drawn = AllPoints(source.NativeOutline(code));
    const std::vector<RawPoint> expected = design.Points(code);
    ASSERT_EQ(drawn.size(), expected.size()) << static_cast<char>(code);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NEAR(native::FixedToDouble(drawn[i].first), native::FixedToDouble(expected[i].first) * scale, 1.0 / 32)
          << static_cast<char>(code) << " point " << i;
      EXPECT_NEAR(native::FixedToDouble(drawn[i].second), native::FixedToDouble(expected[i].second) * scale, 1.0 / 32)
          << static_cast<char>(code) << " point " << i;
    }
    EXPECT_EQ(source.AdvanceWidth(code), std::lround(design.Advance(code) * scale)) << static_cast<char>(code);
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, EmScale,
                         testing::Values(ScaleCase{u"IPAMincho", false, 181}, ScaleCase{u"IPAPGothic", false, 186},
                                         ScaleCase{u"DejaVu Sans", false, 172}, ScaleCase{u"DejaVu Serif", false, 172},
                                         ScaleCase{u"DejaVu Sans", true, 172}));

// ---- Beyond the Basic Multilingual Plane

TEST(Supplementary, IdeographDrawsItsOwnGlyph) {
  GdiGlyphSource source = SourceWithFace(u"IPAMincho");
  const std::vector<std::uint8_t> outline = source.NativeOutline(U'\U0002000B');
  EXPECT_FALSE(SplitNativeOutline(outline).empty());
  // Cut to 16 bits the code would read U+000B, which has no outline, and
  // .notdef differs from a real ideograph.
  EXPECT_NE(outline, source.NativeOutline(U'\u000B'));
  EXPECT_NE(outline, source.NativeOutline(U'\U00020BB7')) << "U+20BB7 is not in IPAMincho: .notdef";
  EXPECT_EQ(source.AdvanceWidth(U'\U0002000B'), kMinchoFullWidth);
}

TEST(Supplementary, MissingCharacterIsNotdefNotItsLow16Bits) {
  GdiGlyphSource source = SourceWithFace(u"IPAMincho");
  // U+10041 cut to 16 bits would be "A"; the face lacks it, so it is .notdef
  // like the unassigned U+0378.
  EXPECT_NE(source.NativeOutline(U'\U00010041'), source.NativeOutline(U'A'));
  EXPECT_EQ(source.NativeOutline(U'\U00010041'), source.NativeOutline(U'\u0378'));
  EXPECT_EQ(source.AdvanceWidth(U'\U00010041'), source.AdvanceWidth(U'\u0378'));
}

// ---- Style

TEST(Style, SynthesisedBoldWidensStrokesAndTheAdvanceByOne) {
  GdiGlyphSource regular = SourceWithFace(u"IPAMincho");
  GdiGlyphSource bold = SourceWithFace(u"IPAMincho", true);
  const Extent plain = ExtentOf(regular.NativeOutline(U'l'));
  const Extent heavy = ExtentOf(bold.NativeOutline(U'l'));
  EXPECT_GT(heavy.right - heavy.left, plain.right - plain.left + 1.0);
  EXPECT_EQ(bold.AdvanceWidth(U'漢'), kMinchoFullWidth + 1);
}

TEST(Style, BoldMemberOfTheFamilyIsUsedWithoutSynthesis) {
  GdiGlyphSource bold = SourceWithFace(u"DejaVu Sans", true);
  GdiGlyphSource boldFile;
  boldFile.SetFontFile(kDejaVuSansBoldFile, 0, false, false);
  EXPECT_EQ(bold.NativeOutline(U'a'), boldFile.NativeOutline(U'a'));
  EXPECT_EQ(bold.AdvanceWidth(U'a'), boldFile.AdvanceWidth(U'a'));
}

TEST(Style, ItalicLeansTheApexRight) {
  GdiGlyphSource upright = SourceWithFace(u"IPAGothic");
  GdiGlyphSource italic = SourceWithFace(u"IPAGothic", false, true);
  EXPECT_GT(ExtentOf(italic.NativeOutline(U'I')).right, ExtentOf(upright.NativeOutline(U'I')).right + 10.0);
  EXPECT_EQ(italic.AdvanceWidth(U'I'), upright.AdvanceWidth(U'I'));
}

// ---- Faces GDI substitutes, and font files

TEST(FaceChoice, MadeUpFaceIsSubstitutedAndSaysSo) {
  GdiGlyphSource substituted = SourceWithFace(u"Sorvane No Such Face");
  EXPECT_FALSE(substituted.UsedFaceMatchesRequest());
  EXPECT_EQ(substituted.UsedFaceDescription().find("Sorvane No Such Face"), std::string::npos);
  EXPECT_FALSE(substituted.NativeOutline(U'A').empty()) << "the substitute still draws";
  for (const char16_t* face : {u"IPAMincho", u"IPA明朝", u"DejaVu Sans"}) {
    EXPECT_TRUE(SourceWithFace(face).UsedFaceMatchesRequest()) << Utf16ToUtf8(face);
  }
  EXPECT_EQ(SourceWithFace(u"IPAMincho", true).UsedFaceDescription(), "IPAMincho, synthetic bold");
}

TEST(FontFile, GivesTheSameGlyphsAsTheInstalledFace) {
  GdiGlyphSource installed = SourceWithFace(u"IPAMincho");
  GdiGlyphSource fromFile;
  fromFile.SetFontFile(kIpaMinchoFile, 0, false, false);
  for (char32_t code : {U'A', U'g', U'漢', U'\U0002000B'}) {
    EXPECT_EQ(fromFile.NativeOutline(code), installed.NativeOutline(code)) << static_cast<unsigned>(code);
    EXPECT_EQ(fromFile.AdvanceWidth(code), installed.AdvanceWidth(code)) << static_cast<unsigned>(code);
  }
}

// A regular font file in bold or italic while the styled faces of its family
// are installed (the DejaVu families' are): the style is synthesised from the
// file's own face, as for a family that has no styled faces.
struct FileStyleCase {
  const char16_t* family;
  std::filesystem::path file;
  bool bold;
  bool italic;
};

void PrintTo(const FileStyleCase& c, std::ostream* out) {
  *out << Utf16ToUtf8(c.family) << (c.bold ? " bold" : "") << (c.italic ? " italic" : "");
}

class FontFileStyle : public testing::TestWithParam<FileStyleCase> {};

TEST_P(FontFileStyle, IsSynthesisedFromTheFilesFaceNotTakenFromTheInstalledOne) {
  const FileStyleCase& c = GetParam();
  GdiGlyphSource regular;
  regular.SetFontFile(c.file, 0, false, false);
  GdiGlyphSource styled;
  styled.SetFontFile(c.file, 0, c.bold, c.italic);
  GdiGlyphSource installed = SourceWithFace(c.family, c.bold, c.italic);
  EXPECT_EQ(styled.UsedFaceDescription(), Utf16ToUtf8(c.family) + (c.bold ? ", synthetic bold" : ""));
  for (char32_t code : std::u32string_view(U"aW&")) {
    const std::vector<std::uint8_t> outline = styled.NativeOutline(code);
    EXPECT_NE(outline, installed.NativeOutline(code))
        << static_cast<char>(code) << ": the installed styled face";
    // Synthesised bold widens a character by one unit.
    EXPECT_EQ(styled.AdvanceWidth(code), regular.AdvanceWidth(code) + (c.bold ? 1 : 0)) << static_cast<char>(code);
    if (c.bold) continue;
    // Synthesised italic moves every point right by a quarter of its height.
    const std::vector<RawPoint> upright = AllPoints(regular.NativeOutline(code));
    const std::vector<RawPoint> leaning = AllPoints(outline);
    ASSERT_EQ(leaning.size(), upright.size()) << static_cast<char>(code);
    for (std::size_t i = 0; i < upright.size(); ++i) {
      const double x = native::FixedToDouble(upright[i].first), y = native::FixedToDouble(upright[i].second);
      EXPECT_NEAR(native::FixedToDouble(leaning[i].first), x + y / 4, 1.0 / 32) << static_cast<char>(code) << i;
      EXPECT_NEAR(native::FixedToDouble(leaning[i].second), y, 1.0 / 32) << static_cast<char>(code) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DejaVu, FontFileStyle,
                         testing::Values(FileStyleCase{u"DejaVu Sans", kDejaVuSansFile, false, true},
                                         FileStyleCase{u"DejaVu Sans", kDejaVuSansFile, true, false},
                                         FileStyleCase{u"DejaVu Serif", kDejaVuSerifFile, false, true},
                                         FileStyleCase{u"DejaVu Serif", kDejaVuSerifFile, true, false},
                                         FileStyleCase{u"DejaVu Serif", kDejaVuSerifFile, true, true}));

std::filesystem::path TextFile() {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "not-a-font.ttf";
  std::ofstream(file) << "This is plain text, not a font.\n";
  return file;
}

TEST(FontFile, ErrorsNameTheFileAndKeepThePreviousFace) {
  GdiGlyphSource source = SourceWithFace(u"IPAGothic");
  const std::vector<std::uint8_t> before = source.NativeOutline(U'A');
  const std::filesystem::path missing = std::filesystem::path(testing::TempDir()) / "no-such-font.ttf";
  for (const auto& [file, index] : {std::pair{missing, 0}, std::pair{TextFile(), 0}, std::pair{kIpaMinchoFile, 1}}) {
    try {
      source.SetFontFile(file, index, false, false);
      ADD_FAILURE() << "no FontError for " << file;
    } catch (const FontError& error) {
      EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(source.NativeOutline(U'A'), before);
  }
}

}  // namespace
