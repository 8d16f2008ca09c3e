/*
 * Tests ParseCliOptions, which turns a command line into CliOptions. Lettering settings are kept
 * as the UTF-16 texts the window's fields would hold, beside the font, layer, code page, output
 * and batch choices. ReadRunOptions later turns those texts into numbers and modes. A bad command
 * line throws std::invalid_argument with one line, mostly ending "(see --help)". CliHelp must list
 * every catalogue row with its default. It also covers ReadTextFile's checks and
 * DefaultOutputName's cleaning of a text into a file name.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "cli/output_name.h"
#include "cli/text_file.h"
#include "engine/fields/utf16.h"
#include "run/option_catalogue.h"
#include "run/run_options.h"

namespace {

CliOptions Parse(std::vector<std::string> args) { return ParseCliOptions(args); }

// Defaults stay text exactly as shown in the fields, "200.0" rather than 200. Flags and the
// optional paths are all unset.
TEST(CliOptions, DefaultsAreTheWindowsInitialFieldTexts) {
  const CliOptions o = Parse({"ABC"});
  EXPECT_EQ(o.lettering, DefaultLetteringTexts());
  EXPECT_EQ(o.lettering.height, u"200.0");
  EXPECT_EQ(o.lettering.width, u"1.0");
  EXPECT_EQ(o.lettering.oblique, u"0.0");
  EXPECT_EQ(o.lettering.division, u"5");
  EXPECT_EQ(o.lettering.pitch, u"2.0");
  EXPECT_EQ(o.lettering.hatchAngle, u"0.0");
  EXPECT_EQ(o.lettering.lineSpacing, u"1.5");
  EXPECT_EQ(o.lettering.alignment, u"left");
  EXPECT_EQ(o.face, "ＭＳ Ｐ明朝");
  EXPECT_EQ(o.layer, "0");
  EXPECT_EQ(o.codePage, 932u);
  EXPECT_FALSE(o.lettering.hatch || o.lettering.noOutline || o.lettering.crossHatch || o.bold || o.italic ||
               o.output || o.svg || o.fontFile);
  EXPECT_EQ(o.text, "ABC");
}

// --version needs no TEXT, and help shows both spellings together.
TEST(CliOptions, VersionIsAskedForByEitherNameWithoutAText) {
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_TRUE(Parse({"-V"}).version);
  EXPECT_FALSE(Parse({"ABC"}).version);
  EXPECT_NE(CliHelp().find("-V,--version"), std::string::npos);
}

// Only ReadRunOptions turns "2.25" into a number and "right" into LineAlignment::kRight; the
// parser keeps both as given.
TEST(CliOptions, SettingOptionsReachTheLettering) {
  const CliOptions o = Parse({"--kerning", "--proportional", "--vertical", "--line-spacing", "2.25", "--align",
                              "right", "一\n二"});
  EXPECT_TRUE(o.lettering.kerning && o.lettering.proportional && o.lettering.vertical);
  EXPECT_EQ(o.lettering.lineSpacing, u"2.25");
  EXPECT_EQ(o.lettering.alignment, u"right");
  EXPECT_EQ(o.text, "一\n二");
  const RunOptions run = ReadRunOptions(o.lettering);
  EXPECT_EQ(run.layout.lineSpacing, 2.25);
  EXPECT_EQ(run.layout.alignment, LineAlignment::kRight);
}

// "-100" is taken as --height's value, not as an option. Several positional words join with one
// space into "Sor vane".
TEST(CliOptions, ValuesAreTakenAsTypedIncludingNegativeNumbers) {
  const CliOptions o = Parse({"--height", "-100", "--width=0.8", "--oblique", "15", "--div", "0", "--font",
                              "IPAMincho", "--bold", "--italic", "--layer", "文字", "--codepage", "1252", "-o",
                              "out.dxf", "--svg", "out.svg", "--font-file", "f.ttf", "--face-index", "2", "Sor",
                              "vane"});
  EXPECT_EQ(o.lettering.height, u"-100");
  EXPECT_EQ(o.lettering.width, u"0.8");
  EXPECT_EQ(o.lettering.oblique, u"15");
  EXPECT_EQ(o.lettering.division, u"0");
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

// As the window's boxes do: 輪郭線不要 and ｸﾛｽ each turn hatching on.
TEST(CliOptions, NoOutlineAndCrossHatchTurnHatchingOnAndDoubleDashEndsOptions) {
  const CliOptions o = Parse({"--no-outline", "--pitch", "0.5", "--", "-A-"});
  EXPECT_TRUE(o.lettering.noOutline);
  EXPECT_EQ(o.lettering.pitch, u"0.5");
  EXPECT_EQ(o.text, "-A-");
  EXPECT_TRUE(ReadRunOptions(o.lettering).hatch.has_value());
  const CliOptions crossed = Parse({"--hatch-angle", "-30.5", "--cross-hatch", "A"});
  EXPECT_EQ(crossed.lettering.hatchAngle, u"-30.5");
  EXPECT_TRUE(crossed.lettering.crossHatch);
  const RunOptions run = ReadRunOptions(crossed.lettering);
  EXPECT_TRUE(run.hatch.has_value() && run.params.hatchWanted);
  EXPECT_FALSE(ReadRunOptions(Parse({"--hatch-angle", "30", "A"}).lettering).hatch.has_value());
}

// ADD_FAILURE, unlike FAIL, lets the loop go on to the next case. Each message must match in full.
// --border's values are checked one by one after splitting at commas. --join and --miter-limit
// need --offset or --border. -o and --svg are compared after "./" is resolved. Batch-only options
// need --csv or --count. --each needs a file-name template and excludes sheet options.
TEST(CliOptions, BadCommandLinesGiveOneClearLineNamingTheOption) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--heigth", "5", "A"}, "The following argument was not expected: --heigth (see --help)"},
      {{"A", "--height"}, "--height: 1 required H missing (see --help)"},
      {{"--height", "1,5", "A"}, "--height: '1,5' is not a valid floating point value (see --help)"},
      {{"--height", "1e309", "A"}, "--height: '1e309' is not a finite number (see --help)"},
      {{"--oblique", "1e309", "A"}, "--oblique: '1e309' is not a finite number (see --help)"},
      {{"--pitch", "x", "A"}, "--pitch: 'x' is not a valid floating point value (see --help)"},
      {{"--pitch", "1e309", "A"}, "--pitch: '1e309' is not a finite number (see --help)"},
      {{"--div", "2.5", "A"}, "--div: '2.5' is not a valid integer value (see --help)"},
      {{"--hatch-angle", "x", "A"}, "--hatch-angle: 'x' is not a valid floating point value (see --help)"},
      {{"--hatch-angle", "1e309", "A"}, "--hatch-angle: '1e309' is not a finite number (see --help)"},
      {{"--hatch-angle", "1e5000", "A"}, "--hatch-angle: '1e5000' is not a valid floating point value (see --help)"},
      {{"--hatch-angle", "nan", "A"}, "--hatch-angle: 'nan' is not a valid floating point value (see --help)"},
      {{"--face-index", "x", "A"}, "--face-index: needs a whole number of 0 or more, not 'x' (see --help)"},
      {{"--face-index", "-3", "A"}, "--face-index: needs a whole number of 0 or more, not '-3' (see --help)"},
      {{"--codepage", "-1", "A"}, "--codepage: needs a whole number of 0 or more, not '-1' (see --help)"},
      {{"--bold=yes", "A"}, "bold was given a disallowed flag override (see --help)"},
      {{"--offset", "x", "A"}, "--offset: 'x' is not a valid floating point value (see --help)"},
      {{"--offset", "1e999", "A"}, "--offset: '1e999' is not a finite number (see --help)"},
      {{"--border", "nan", "A"}, "--border: 'nan' is not a valid floating point value (see --help)"},
      {{"--border", "1,x", "A"}, "--border: 'x' is not a valid floating point value (see --help)"},
      {{"--miter-limit", "0.5", "--offset", "1", "A"},
       "--miter-limit: '0.5' is below 1: a miter limit is 1 or more (see --help)"},
      {{"--join", "bevel", "A"}, "--join: 'bevel' is not a join: round, miter or square (see --help)"},
      {{"--join", "miter", "A"},
       "--join: shapes the corners of --offset or --border, and neither is given (see --help)"},
      {{"--miter-limit", "3", "A"},
       "--miter-limit: shapes the corners of --offset or --border, and neither is given (see --help)"},
      {{"--tolerance", "fine", "A"}, "--tolerance: 'fine' is not a valid floating point value (see --help)"},
      {{"--tolerance", "nan", "A"}, "--tolerance: 'nan' is not a valid floating point value (see --help)"},
      {{"--tolerance", "1e400", "A"}, "--tolerance: '1e400' is not a finite number (see --help)"},
      {{"--tolerance", "0", "A"},
       "--tolerance: '0' is not above 0: a tolerance is the largest distance the contours may keep from the font's "
       "curves (see --help)"},
      {{"--tolerance", "-0.05", "A"},
       "--tolerance: '-0.05' is not above 0: a tolerance is the largest distance the contours may keep from the "
       "font's curves (see --help)"},
      {{"--tolerance", "0.05", "--div", "8", "A"},
       "--div: --tolerance takes the place of the division count; give one of them (see --help)"},
      {{"--line-spacing", "1,5", "A"}, "--line-spacing: '1,5' is not a valid floating point value (see --help)"},
      {{"--line-spacing", "1e400", "A"}, "--line-spacing: '1e400' is not a finite number (see --help)"},
      {{"--line-spacing", "nan", "A"}, "--line-spacing: 'nan' is not a valid floating point value (see --help)"},
      {{"--align", "middle", "A"}, "--align: 'middle' is not left, center or right (see --help)"},
      {{"--text-file", "t.txt", "A"}, "give the text either as TEXT or with --text-file (see --help)"},
      {{"--svg", "-", "A"}, "--svg: the picture needs a file; \"-\" is the drawing's standard output (see --help)"},
      {{"--svg", "same.dxf", "-o", "./same.dxf", "A"},
       "--svg: 'same.dxf' is the drawing's own file (-o); the picture needs a file of its own"},
      {{"--count", "-1", "A"}, "--count: needs a whole number of 0 or more, not '-1' (see --help)"},
      {{"--count", "99999999999", "A"}, "--count: needs a whole number of 0 or more, not '99999999999' (see --help)"},
      {{"--count", "2", "--grid", "0", "A"}, "--grid: needs a whole number of 1 or more, not '0' (see --help)"},
      {{"--count", "2", "--csv-encoding", "sjis", "A"}, "--csv-encoding: sjis not in {utf-8,cp932} (see --help)"},
      {{"--count", "2", "--serial-step", "1.5", "A"}, "Could not convert: --serial-step = 1.5 (see --help)"},
      {{"--csv", "l.csv", "--count", "2", "A"},
       "give either --csv or --count: a list numbers its own plates (see --help)"},
      {{"--each", "-o", "p{n}.dxf", "A"}, "--each: a batch option, and neither --csv nor --count is given (see --help)"},
      {{"--serial-start", "5", "A"}, "--serial-start: a batch option, and neither --csv nor --count is given (see --help)"},
      {{"--count", "2", "--each", "A"}, "--each: needs -o with a file name template, as -o \"plate-{n:03}.dxf\" (see --help)"},
      {{"--count", "2", "--each", "-o", "-", "A"},
       "--each: needs -o with a file name template, as -o \"plate-{n:03}.dxf\" (see --help)"},
      {{"--count", "2", "--each", "-o", "p{n}.dxf", "--gap", "3", "A"},
       "--gap: lays out a sheet, and --each writes a file per plate (see --help)"},
      {{"--count", "2", "--each", "-o", "p{n}.dxf", "--svg", "p.svg", "A"},
       "--svg: lays out a sheet, and --each writes a file per plate (see --help)"},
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

// Without --union, --offset or --border there is no region. Repeated --border values gather into
// one list, "2,3.5,4". Join and miter limit keep their texts until ReadRunOptions reads them.
TEST(CliOptions, WholeLetteringOptionsAreOffUnlessGivenAndBordersAddUp) {
  const CliOptions plain = Parse({"A"});
  EXPECT_FALSE(ReadRunOptions(plain.lettering).region.has_value());
  EXPECT_EQ(plain.lettering.join, u"round");
  EXPECT_EQ(plain.lettering.miterLimit, u"2");
  const CliOptions o = Parse({"--union", "--offset", "-0.5", "--border", "2", "--join", "square", "--border",
                              "3.5,4", "--miter-limit", "4", "A"});
  EXPECT_TRUE(o.lettering.unite);
  EXPECT_EQ(o.lettering.offset, u"-0.5");
  EXPECT_EQ(o.lettering.borders, u"2,3.5,4");
  EXPECT_EQ(o.lettering.join, u"square");
  EXPECT_EQ(o.lettering.miterLimit, u"4");
  EXPECT_EQ(o.text, "A");
  const RunOptions run = ReadRunOptions(o.lettering);
  ASSERT_TRUE(run.region.has_value());
  EXPECT_EQ(run.region->borders, (std::vector<long double>{2, 3.5, 4}));
  EXPECT_EQ(run.region->offset, -0.5L);
  EXPECT_EQ(run.region->join, OffsetJoin::kSquare);
}

// Empty values pass the parser, and ReadRunOptions accepts them as the window's empty fields would
// be.
TEST(CliOptions, EmptyFieldsPassAsTheWindowTakesThem) {
  const CliOptions o = Parse({"--height", "", "--width=", "--div", "", "A"});
  EXPECT_EQ(o.lettering.height, u"");
  EXPECT_EQ(o.lettering.width, u"");
  EXPECT_EQ(o.lettering.division, u"");
  EXPECT_NO_THROW(ReadRunOptions(o.lettering));
}

// A value the row's option takes that differs from its default.
std::u16string OtherValue(const OptionRow& row) {
  // For a choice row the last listed choice is used; a list row gets two numbers.
  if (row.kind == OptionKind::kChoice) return std::u16string(row.choices.back().value);
  if (row.kind == OptionKind::kList) return u"1.5,3";
  return u"7";
}

// Each row of the catalogue reaches the command without code of its own: its
// name is an option, its default is shown, and its value lands in the member
// the row names.
TEST(CliOptions, EveryRowOfTheCatalogueIsAnOptionSettingItsMember) {
  // Driven wholly by kOptionCatalogue, so a new row is covered without new test code.
  const std::string help = CliHelp();
  for (const OptionRow& row : kOptionCatalogue) {
    const std::string name(row.commandName);
    SCOPED_TRACE(name);
    std::vector<std::string> args = {name};
    if (row.kind != OptionKind::kFlag) args.push_back(Utf16ToUtf8(OtherValue(row)));
    // Join and miter limit are refused unless --offset or --border is given, so one is added.
    if (row.option == LetteringOption::kJoin || row.option == LetteringOption::kMiterLimit) {
      args.insert(args.end(), {"--offset", "1"});
    }
    args.push_back("A");
    const CliOptions o = Parse(args);
    // A row with a flag member sets a bool; any other row sets a text member, read through its
    // member pointer.
    if (row.flag) {
      EXPECT_TRUE(o.lettering.*row.flag);
    } else {
      EXPECT_EQ(o.lettering.*row.text, OtherValue(row));
      EXPECT_EQ(Parse({"A"}).lettering.*row.text, row.defaultText);
    }
    // Help shows "name VALUE=default", or just the name for flags and rows with an empty default.
    const std::string shown = row.kind == OptionKind::kFlag || row.defaultText.empty()
                                  ? name
                                  : name + " " + std::string(row.valueName) + "=" + Utf16ToUtf8(row.defaultText);
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
    EXPECT_NE(help.find(std::string(row.help)), std::string::npos);
  }
}

// A file of the given bytes in the test's temporary folder.
std::filesystem::path TextFileOf(const std::string& name, const std::string& bytes) {
  // Written in binary mode, so the bytes land unchanged with no newline translation. Reusing a
  // name overwrites the earlier file.
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The byte order mark is dropped, and so is one final newline only. "A\n\n" keeps one, and CR LF
// inside the text is kept.
TEST(TextFile, GivesTheLinesWithoutTheMarkAndTheLastNewline) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF\xBB\xBF銘板\r\nNo.12\n", "銘板\r\nNo.12"},
      {"一\n\n三", "一\n\n三"},
      {"A\n\n", "A\n"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Parse({"--text-file", TextFileOf("lines.txt", bytes).string()}).text, text);
  }
}

// Byte offsets count from 0: "caf\xE9" fails at byte 3. Overlong forms, surrogate codes and cut
// sequences are refused. A file one byte over kMaxTextFileBytes is refused, while one exactly at
// the limit is read in full.
TEST(TextFile, RefusesWhatIsNoTextNamingTheFile) {
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {std::filesystem::path(testing::TempDir()) / "missing.txt", "missing.txt' cannot be read"},
      {TextFileOf("latin1.txt", "caf\xE9"), "latin1.txt' is not UTF-8 (byte 3)"},
      {TextFileOf("overlong.txt", "\xC0\xAF"), "overlong.txt' is not UTF-8 (byte 0)"},
      {TextFileOf("surrogate.txt", "ab\xED\xA0\x80"), "surrogate.txt' is not UTF-8 (byte 2)"},
      {TextFileOf("cut.txt", "\xE6\x96"), "cut.txt' is not UTF-8 (byte 0)"},
      {TextFileOf("large.txt", std::string(kMaxTextFileBytes + 1, 'x')), "large.txt' is larger than 64 KiB"},
  };
  for (const auto& [path, message] : cases) {
    try {
      ReadTextFile(path, std::cin);
      ADD_FAILURE() << message;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ReadTextFile(TextFileOf("limit.txt", std::string(kMaxTextFileBytes, 'x')), std::cin).size(), kMaxTextFileBytes);
}

// Help must show the default values and the stated layout limits.
TEST(CliHelp, ShowsTheDefaultsAndStatesTheLayoutLimits) {
  const std::string help = CliHelp();
  for (const char* text : {"--height H=200.0", "--pitch P=2.0", "--hatch-angle DEG=0.0", "--cross-hatch", "--codepage N=932", "first 255 UTF-16 units",
                           "contour ends at 1100 points"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

// Separators, control characters and the listed marks become "_". Surrounding spaces, ideographic
// ones included, and dots are trimmed, and a text left empty gives "lettering". Reserved device
// names get a "_" prefix, though COM0 is kept. Names stop at 64 units, and a pair that would be
// split at the limit is dropped whole, leaving 63.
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
