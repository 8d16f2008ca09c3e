#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cli/output_name.h"

namespace {

CliOptions Parse(std::vector<std::string> args) { return ParseCliOptions(args); }

TEST(CliOptions, DefaultsAreTheWindowsInitialFieldTexts) {
  const CliOptions o = Parse({"ABC"});
  EXPECT_EQ(o.height, "200.0");
  EXPECT_EQ(o.width, "1.0");
  EXPECT_EQ(o.oblique, "0.0");
  EXPECT_EQ(o.division, "5");
  EXPECT_EQ(o.pitch, "2.0");
  EXPECT_EQ(o.hatchAngle, "0");
  EXPECT_FALSE(o.crossHatch);
  EXPECT_EQ(o.face, "ＭＳ Ｐ明朝");
  EXPECT_EQ(o.layer, "0");
  EXPECT_EQ(o.codePage, 932u);
  EXPECT_FALSE(o.hatch || o.noOutline || o.bold || o.italic || o.output || o.svg || o.fontFile);
  EXPECT_EQ(o.text, "ABC");
}

TEST(CliOptions, ValuesAreTakenAsTypedIncludingNegativeNumbers) {
  const CliOptions o = Parse({"--height", "-100", "--width=0.8", "--oblique", "15", "--div", "0", "--font",
                              "IPAMincho", "--bold", "--italic", "--layer", "文字", "--codepage", "1252", "-o",
                              "out.dxf", "--svg", "out.svg", "--font-file", "f.ttf", "--face-index", "2", "Sor",
                              "vane"});
  EXPECT_EQ(o.height, "-100");
  EXPECT_EQ(o.width, "0.8");
  EXPECT_EQ(o.oblique, "15");
  EXPECT_EQ(o.division, "0");
  EXPECT_EQ(o.face, "IPAMincho");
  EXPECT_TRUE(o.bold && o.italic);
  EXPECT_EQ(o.layer, "文字");
  EXPECT_EQ(o.codePage, 1252u);
  EXPECT_EQ(o.output, "out.dxf");
  EXPECT_EQ(o.svg, "out.svg");
  EXPECT_EQ(o.fontFile, "f.ttf");
  EXPECT_EQ(o.faceIndex, 2);
  EXPECT_EQ(o.text, "Sor vane");
}

TEST(CliOptions, NoOutlineTurnsHatchingOnAndDoubleDashEndsOptions) {
  const CliOptions o = Parse({"--no-outline", "--pitch", "0.5", "--", "-A-"});
  EXPECT_TRUE(o.noOutline);
  EXPECT_TRUE(o.hatch);
  EXPECT_EQ(o.pitch, "0.5");
  EXPECT_EQ(o.text, "-A-");
}

TEST(CliOptions, AngleAndCrossHatchingShapeTheHatchButDoNotTurnItOn) {
  const CliOptions o = Parse({"--hatch-angle", "-30.5", "--cross-hatch", "A"});
  EXPECT_EQ(o.hatchAngle, "-30.5");
  EXPECT_TRUE(o.crossHatch);
  EXPECT_FALSE(o.hatch);
}

TEST(CliOptions, BadCommandLinesGiveOneClearLineNamingTheOption) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--heigth", "5", "A"}, "The following argument was not expected: --heigth (see --help)"},
      {{"A", "--height"}, "--height: 1 required H missing (see --help)"},
      {{"--height", "1,5", "A"}, "--height: '1,5' is not a valid floating point value (see --help)"},
      {{"--pitch", "x", "A"}, "--pitch: 'x' is not a valid floating point value (see --help)"},
      {{"--div", "2.5", "A"}, "--div: '2.5' is not a valid integer value (see --help)"},
      {{"--hatch-angle", "x", "A"}, "--hatch-angle: 'x' is not a valid floating point value (see --help)"},
      {{"--hatch-angle", "1e5000", "A"}, "--hatch-angle: '1e5000' is not a valid floating point value (see --help)"},
      {{"--hatch-angle", "nan", "A"}, "--hatch-angle: 'nan' is not a valid floating point value (see --help)"},
      {{"--face-index", "x", "A"}, "--face-index: needs a whole number of 0 or more, not 'x' (see --help)"},
      {{"--face-index", "-3", "A"}, "--face-index: needs a whole number of 0 or more, not '-3' (see --help)"},
      {{"--codepage", "-1", "A"}, "--codepage: needs a whole number of 0 or more, not '-1' (see --help)"},
      {{"--bold=yes", "A"}, "bold was given a disallowed flag override (see --help)"},
  };
  for (const auto& [args, message] : cases) {
    try {
      Parse(args);
      ADD_FAILURE() << message;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(CliOptions, EmptyFieldsPassAsTheWindowTakesThem) {
  const CliOptions o = Parse({"--height", "", "--width=", "--div", "", "A"});
  EXPECT_EQ(o.height, "");
  EXPECT_EQ(o.width, "");
  EXPECT_EQ(o.division, "");
}

TEST(CliHelp, ShowsTheDefaultsAndStatesTheLayoutLimits) {
  const std::string help = CliHelp();
  for (const char* text : {"--height H=200.0", "--pitch P=2.0", "--hatch-angle DEG=0", "--cross-hatch", "--codepage N=932", "first 255 UTF-16 units",
                           "contour ends at 1100 points"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(OutputName, NeverLeavesTheCurrentFolder) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"袋文字", "袋文字.dxf"},
      {u"Sorvane 2026", "Sorvane 2026.dxf"},
      {u"../../etc/passwd", "_.._etc_passwd.dxf"},
      {u"/abs\\path", "_abs_path.dxf"},
      {u"a\tb\nc\x7f", "a_b_c_.dxf"},
      {u"what?*<>|\":", "what_______.dxf"},
      {u"  ..  ", "lettering.dxf"},
      {u"\u3000文字\u3000", "文字.dxf"},
      {u"con", "_con.dxf"},
      {u"LPT1", "_LPT1.dxf"},
      {u"COM0", "COM0.dxf"},
      {std::u16string(100, u'x'), std::string(64, 'x') + ".dxf"},
      {std::u16string(63, u'x') + u"\U00020B9F", std::string(63, 'x') + ".dxf"},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(DefaultOutputName(text), name);
}

}  // namespace
