/*
 * Tests FreeTypeGlyphSource against fonts installed through the system's fontconfig setup. The
 * areas covered are face lookup by Japanese and Latin names, errors when opening font files, the
 * scale taken from a cell height, the outlines of real faces, and synthesised bold and italic.
 * Each test builds its own source with SetFace or SetFontFile and then reads NativeOutline,
 * AdvanceWidth and the face description. Outline checks split the native buffer back into contours
 * with the shared record helpers, and the scale check recomputes the expected numbers straight
 * from the font's own tables.
 */
#include "platform/freetype/freetype_glyph_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/outline/native_outline.h"
#include "engine/fields/utf16.h"
#include "engine/outline/font_error.h"
#include "platform/freetype/freetype_handles.h"
#include "tests/freetype/installed_fonts.h"
#include "tests/support/native_records.h"

#include FT_TRUETYPE_TABLES_H

namespace {

// The point with the greatest y (the leftmost of equals).
RawPoint Highest(const std::vector<RawPoint>& points) {
  return *std::max_element(points.begin(), points.end(), [](const RawPoint& a, const RawPoint& b) {
    return a.second != b.second ? a.second < b.second : a.first > b.first;
  });
}

FreeTypeGlyphSource SourceWithFace(const char16_t* face, bool bold = false, bool italic = false) {
  FreeTypeGlyphSource source;
  source.SetFace({face, bold, italic});
  return source;
}

// ---- Finding faces

struct FaceCase {
  const char16_t* requested;
  const char* family;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << Utf16ToUtf8(c.requested); }

class FaceResolution : public testing::TestWithParam<FaceCase> {};

// The trailing space stops a family whose name merely begins with the expected one from passing.
TEST_P(FaceResolution, FindsTheMappedOrNamedFamily) {
  const FreeTypeGlyphSource source = SourceWithFace(GetParam().requested);
  EXPECT_TRUE(source.UsedFaceDescription().starts_with(std::string(GetParam().family) + " "))
      << source.UsedFaceDescription();
  EXPECT_TRUE(source.UsedFaceMatchesRequest());
}

// The full-width Japanese names and their Latin spellings must land on the IPA families, while a
// family asked for by its own name resolves to itself.
INSTANTIATE_TEST_SUITE_P(JapaneseAndLatinNames, FaceResolution,
                         testing::Values(FaceCase{u"ＭＳ Ｐ明朝", "IPAPMincho"}, FaceCase{u"ＭＳ ゴシック", "IPAGothic"},
                                         FaceCase{u"MS PGothic", "IPAPGothic"}, FaceCase{u"MS Mincho", "IPAMincho"},
                                         FaceCase{u"IPA明朝", "IPAMincho"}, FaceCase{u"Noto Sans CJK JP", "Noto Sans CJK JP"}));

TEST(FaceLookup, MadeUpFamilyFallsBackAndSaysSo) {
  FreeTypeGlyphSource source = SourceWithFace(u"Sorvane No Such Face");
  EXPECT_FALSE(source.UsedFaceMatchesRequest());
  // A face that does not match the request is still used to draw.
  EXPECT_FALSE(source.NativeOutline(U'A').empty()) << "the fallback face still draws";
}

// DejaVu Sans has real bold and oblique faces, so the description must name them and never say
// "synthetic".
TEST(FaceLookup, StyledFaceOfTheFamilyIsUsedWithoutSynthesis) {
  const FreeTypeGlyphSource bold = SourceWithFace(u"DejaVu Sans", true, false);
  EXPECT_NE(bold.UsedFaceDescription().find("DejaVu Sans Bold ("), std::string::npos) << bold.UsedFaceDescription();
  const FreeTypeGlyphSource italic = SourceWithFace(u"DejaVu Sans", false, true);
  EXPECT_NE(italic.UsedFaceDescription().find("DejaVu Sans Oblique ("), std::string::npos)
      << italic.UsedFaceDescription();
  for (const auto* source : {&bold, &italic}) {
    EXPECT_EQ(source->UsedFaceDescription().find("synthetic"), std::string::npos);
  }
}

// Writes a fontconfig file that has a cache directory and no font directories, so lookup finds no
// face and SetFace must throw.
TEST(FaceLookup, NoFontsAtAllIsAnError) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "sorvane-no-fonts";
  std::filesystem::create_directories(dir);
  const std::filesystem::path conf = dir / "fonts.conf";
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << dir.string()
                      << "</cachedir></fontconfig>\n";
  const char* previous = std::getenv("FONTCONFIG_FILE");
  // The value is copied because the pointer from getenv may not survive the setenv below.
  const std::string saved = previous ? previous : "";
  setenv("FONTCONFIG_FILE", conf.c_str(), 1);
  FreeTypeGlyphSource source;
  EXPECT_THROW(source.SetFace({u"IPAMincho"}), FontError);
  // Runs even when the expectation fails, since EXPECT does not end the test, so later tests see
  // the original FONTCONFIG_FILE.
  previous ? setenv("FONTCONFIG_FILE", saved.c_str(), 1) : unsetenv("FONTCONFIG_FILE");
}

// Before any face is set, outlines are empty, advances are 0 and the face never matches a request.
TEST(FaceLookup, NoFaceChosenYetDrawsNothing) {
  FreeTypeGlyphSource source;
  EXPECT_TRUE(source.NativeOutline(U'A').empty());
  EXPECT_EQ(source.AdvanceWidth(U'A'), 0);
  EXPECT_FALSE(source.UsedFaceMatchesRequest());
}

// ---- Font files

struct FileCase {
  const char* name;
  // Makes the path the case opens, creating the file first where one is needed.
  std::filesystem::path (*make)();
  int faceIndex;
  const char* says;  // what the message tells besides the path
};

std::filesystem::path MissingFile() { return std::filesystem::path(testing::TempDir()) / "no-such-font.ttf"; }

std::filesystem::path TextFile() {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "not-a-font.ttf";
  std::ofstream(file) << "This is plain text, not a font.\n";
  return file;
}

// A family with one face, so face index 1 or -1 is out of range.
std::filesystem::path OneFaceFont() { return FindInstalledFont("IPAMincho").file; }
std::filesystem::path Folder() { return testing::TempDir(); }
std::filesystem::path NullDevice() { return "/dev/null"; }

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class FontFileError : public testing::TestWithParam<FileCase> {};

// The message must carry both the path and the case's phrase; returning without a throw is a
// failure of its own.
TEST_P(FontFileError, NamesThePathAndWhatIsWrong) {
  const std::filesystem::path file = GetParam().make();
  FreeTypeGlyphSource source;
  try {
    source.SetFontFile(file, GetParam().faceIndex, false, false);
    ADD_FAILURE() << "no FontError for " << file;
  } catch (const FontError& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
  }
}

// 65536 is 1 << 16, which sets FreeType's named-instance bits above face 0; the message must name
// face 0 of the file.
INSTANTIATE_TEST_SUITE_P(Files, FontFileError,
                         testing::Values(FileCase{"Missing", MissingFile, 0, "font file not found"},
                                         FileCase{"PlainText", TextFile, 0, "not a font file"},
                                         FileCase{"Folder", Folder, 0, "is a directory"},
                                         FileCase{"NullDevice", NullDevice, 0, "is a character device"},
                                         FileCase{"FaceIndexOutOfRange", OneFaceFont, 1,
                                                  "face index 1 out of range"},
                                         FileCase{"NegativeFaceIndex", OneFaceFont, -1,
                                                  "face index -1 out of range"},
                                         FileCase{"NamedInstanceOfAFixedFace", OneFaceFont, 65536,
                                                  "face index 65536 out of range: face 0 of"}),
                         [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// A failed SetFontFile must leave the earlier face in use and still drawing.
TEST(FontFile, FailedChoiceKeepsThePreviousFace) {
  FreeTypeGlyphSource source = SourceWithFace(u"IPAMincho");
  const std::string before = source.UsedFaceDescription();
  EXPECT_THROW(source.SetFontFile(MissingFile(), 0, false, false), FontError);
  EXPECT_EQ(source.UsedFaceDescription(), before);
  EXPECT_FALSE(source.NativeOutline(U'A').empty());
}

// ---- Scale and metrics

// ppem and the apex of "A" recomputed from the font's own tables.
TEST(GdiScale, IpaMinchoCapitalAAtTheCellHeightOf200) {
  const InstalledFont font = FindInstalledFont("IPAMincho");
  FreeTypeGlyphSource source;
  source.SetFontFile(font.file, font.index, false, false);

  const FtLibrary library = NewFreeTypeLibrary();
  const FtFace face = OpenFace(library.get(), font.file, font.index);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2));
  ASSERT_NE(os2, nullptr);
  const double unitsPerEm = face->units_per_EM;
  // The cell height of 200 spans winAscent + winDescent; if their sum equalled unitsPerEm, ppem
  // would be 200.
  const long ppem = std::lround(200.0 * unitsPerEm / (os2->usWinAscent + os2->usWinDescent));
  // FT_LOAD_NO_SCALE keeps the outline in font units, which the source's own scaling is then
  // checked against.
  ASSERT_EQ(FT_Load_Char(face.get(), 'A', FT_LOAD_NO_SCALE), 0);
  const FT_Outline& outline = face->glyph->outline;
  const FT_Pos apexUnits = std::max_element(outline.points, outline.points + outline.n_points,
                                            [](const FT_Vector& a, const FT_Vector& b) { return a.y < b.y; })->y;

  const RawPoint apex = Highest(AllPoints(source.NativeOutline(U'A')));
  // The outline uses 16.16 fixed point: units × ppem / unitsPerEm pixels, times 65536, rounded.
  EXPECT_EQ(apex.second, std::llround(apexUnits * ppem * 65536.0 / unitsPerEm));
  // A loose check in pixels that the apex lies in a plausible range for a cell of 200.
  EXPECT_GT(native::FixedToDouble(apex.second), 100.0);
  EXPECT_LT(native::FixedToDouble(apex.second), 170.0);
  // The advance is in whole pixels, rounded from the unscaled horizontal advance.
  EXPECT_EQ(source.AdvanceWidth(U'A'), std::lround(face->glyph->metrics.horiAdvance * ppem / unitsPerEm));
}

TEST(GdiScale, SpaceHasAnAdvanceButNoOutline) {
  FreeTypeGlyphSource source = SourceWithFace(u"ＭＳ Ｐ明朝");
  EXPECT_TRUE(source.NativeOutline(U' ').empty());
  EXPECT_GT(source.AdvanceWidth(U' '), 0);
  EXPECT_GT(source.AdvanceWidth(U'A'), source.AdvanceWidth(U' '));
}

// ---- Outlines of real faces

struct OutlineCase {
  const char16_t* face;
  std::u32string text;
  std::uint16_t curveType;
};

void PrintTo(const OutlineCase& c, std::ostream* out) { *out << Utf16ToUtf8(c.face); }

class RealFaceOutline : public testing::TestWithParam<OutlineCase> {};

// Every contour's byte count is exact, every contour ends on its start point,
// and the curves are of the face's kind.
TEST_P(RealFaceOutline, ContoursAreExactAndClosed) {
  FreeTypeGlyphSource source = SourceWithFace(GetParam().face);
  // Without the requested face, the curve-type check below would test some other font.
  ASSERT_TRUE(source.UsedFaceMatchesRequest()) << source.UsedFaceDescription();
  bool curveSeen = false;
  for (char32_t code : GetParam().text) {
    const std::vector<NativeContour> contours = SplitNativeOutline(source.NativeOutline(code));
    EXPECT_FALSE(contours.empty()) << "U+" << std::hex << static_cast<unsigned>(code);
    for (const NativeContour& contour : contours) {
      // Every contour must close by ending where it started.
      EXPECT_EQ(EndPoint(contour), contour.start) << "U+" << std::hex << static_cast<unsigned>(code);
      for (const NativeRecord& record : contour.records) {
        // Only line records and the face's own curve kind may appear.
        EXPECT_TRUE(record.type == native::kPrimLine || record.type == GetParam().curveType) << record.type;
        curveSeen = curveSeen || record.type == GetParam().curveType;
      }
    }
  }
  // At least one curve must appear over all the characters, so a face drawn only with lines fails.
  EXPECT_TRUE(curveSeen);
}

// Quadratic splines are expected for the IPA and DejaVu faces, cubic ones for the Noto CJK faces.
INSTANTIATE_TEST_SUITE_P(
    Faces, RealFaceOutline,
    testing::Values(OutlineCase{u"IPAMincho", U"Aあ永g@𠮟", native::kPrimQSpline},
                    OutlineCase{u"IPAPGothic", U"Aあ永g@", native::kPrimQSpline},
                    OutlineCase{u"DejaVu Sans", U"Qg&@8", native::kPrimQSpline},
                    OutlineCase{u"Noto Sans CJK JP", U"Aあ永g@𠮟", native::kPrimCSpline},
                    OutlineCase{u"Noto Serif CJK JP", U"Aあ永g@", native::kPrimCSpline}));

TEST(RealFaceOutline, SupplementaryPlaneCharacterHasItsOwnGlyph) {
  FreeTypeGlyphSource source = SourceWithFace(u"IPAMincho");
  const std::vector<std::uint8_t> shikaru = source.NativeOutline(U'\U00020B9F');
  EXPECT_FALSE(shikaru.empty());
  // U+10FFFD serves as a character with no glyph, whose outline is the notdef box.
  EXPECT_NE(shikaru, source.NativeOutline(U'\U0010FFFD')) << "U+20B9F drew the missing-glyph box";
}

TEST(RealFaceOutline, MissingCharacterDrawsTheNotdefBox) {
  FreeTypeGlyphSource source = SourceWithFace(u"IPAMincho");
  const std::vector<std::uint8_t> notdef = source.NativeOutline(U'\U0010FFFD');
  EXPECT_FALSE(notdef.empty());
  // Two different unmapped code points give one and the same box, whose advance must equal that of
  // 永.
  EXPECT_EQ(source.NativeOutline(U'\U000E0FFF'), notdef);
  EXPECT_EQ(source.AdvanceWidth(U'\U0010FFFD'), source.AdvanceWidth(U'永'));
}

// ---- Synthesised styles (the IPA faces have neither bold nor italic)

// The extent of the points in x, on the 1/64 grid GDI emboldens on.
std::int64_t WidthOnSubunitGrid(const std::vector<RawPoint>& points) {
  const auto [least, most] = std::minmax_element(points.begin(), points.end());
  // Dividing 16.16 fixed point by 1024 gives 1/64 units (65536 / 1024 = 64); rounding snaps each x
  // to that grid.
  const auto onGrid = [](std::int64_t fixed) { return std::llround(fixed / 1024.0) * 1024; };
  return onGrid(most->first) - onGrid(least->first);
}

TEST(SyntheticStyle, BoldWidensABarByTheTruncatedStrengthOnTheSubunitGrid) {
  FreeTypeGlyphSource regular = SourceWithFace(u"IPAMincho");
  FreeTypeGlyphSource bold = SourceWithFace(u"IPAMincho", true, false);
  // The IPA faces have no bold, so the description must report synthesis.
  EXPECT_NE(bold.UsedFaceDescription().find("synthetic bold"), std::string::npos);
  // The strokes grow by 181 × 64 / 24 = 482 sixty-fourths of a unit (not the
  // exact 482.67): the bar's width on the grid by exactly that.
  const std::vector<RawPoint> bar = AllPoints(bold.NativeOutline(U'|'));
  // 482 sixty-fourths are 482 × 1024 in 16.16 fixed point.
  EXPECT_EQ(WidthOnSubunitGrid(bar), WidthOnSubunitGrid(AllPoints(regular.NativeOutline(U'|'))) + 482 * 1024);
  for (const auto& [x, y] : bar) {
    // Every synthesised point must lie on the 1/64 grid in both x and y.
    EXPECT_EQ(x % 1024, 0);
    EXPECT_EQ(y % 1024, 0);
  }
  // Synthetic bold widens the advance by exactly one.
  EXPECT_EQ(bold.AdvanceWidth(U'永'), regular.AdvanceWidth(U'永') + 1);
}

TEST(SyntheticStyle, ItalicShiftsEveryPointRightByAQuarterOfItsHeight) {
  FreeTypeGlyphSource regular = SourceWithFace(u"IPAMincho");
  FreeTypeGlyphSource italic = SourceWithFace(u"IPAMincho", false, true);
  const std::vector<RawPoint> upright = AllPoints(regular.NativeOutline(U'A'));
  const std::vector<RawPoint> slanted = AllPoints(italic.NativeOutline(U'A'));
  ASSERT_EQ(slanted.size(), upright.size());
  for (std::size_t i = 0; i < upright.size(); ++i) {
    EXPECT_EQ(slanted[i].second, upright[i].second);
    // y is kept, and x grows by y / 4 within one fixed-point unit.
    EXPECT_NEAR(slanted[i].first - upright[i].first, upright[i].second / 4.0, 1.0) << "point " << i;
  }
  EXPECT_GT(Highest(slanted).first - Highest(upright).first, 30 * 65536) << "the apex, 140 units up, moves 35";
  // Synthetic italic leaves the advance unchanged.
  EXPECT_EQ(italic.AdvanceWidth(U'A'), regular.AdvanceWidth(U'A'));
}

}  // namespace
