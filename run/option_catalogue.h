#pragma once
// The catalogue of lettering options: every option once, with all that the
// front ends need of it. The command declares its options from it, the
// settings file reads and writes its keys from it, the options dialog binds
// its controls by it, and every message names an option through it. A new
// option is one row here, its place in the dialog, and its use in the run.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/lettering_texts.h"

enum class LetteringOption {
  kHeight,
  kWidth,
  kOblique,
  kDivision,
  kHatch,
  kNoOutline,
  kPitch,
  kHatchAngle,
  kCrossHatch,
  kVertical,
  kKerning,
  kProportional,
  kUnion,
  kLineSpacing,
  kAlignment,
  kOffset,
  kJoin,
  kMiterLimit,
  kBorders,
  kTolerance,
  kArcs,
};

// How an option's value is given: a flag (a check box), a number (a field),
// one of a few choices (a drop-down list) or a list of numbers (a field of
// values apart by commas or blanks; the command takes the option again for more).
enum class OptionKind { kFlag, kNumber, kChoice, kList };

// Where the window shows the option.
enum class OptionPlace { kMainWindow, kOptionsDialog };

// The settings keys written every time, as version 1.21b wrote them, and
// those of later options: a set of those is written, all its keys, only once
// one of its options differs from its default or the file already holds one of the
// set's keys, so that the file of a user who sets none is 1.21b's.
enum class KeySet { kVersion121b, kCrossHatch, kOptionsDialog, kCurves };

// A choice's value as the command, the settings file and the run read it, and
// its caption in the dialog's list.
struct OptionChoice {
  std::u16string_view value;
  std::u16string_view caption;
};

struct OptionRow {
  LetteringOption option;
  OptionKind kind;
  OptionPlace place;
  std::string_view commandName;     // with its dashes
  std::string_view valueName;       // in --help; none for a flag
  std::string_view group;           // the section of --help
  std::string_view help;
  std::u16string_view settingsKey;  // in the settings file's section
  KeySet keySet;
  std::u16string_view caption;      // of its label or check box in the window
  // How the window's error boxes name it. Version 1.21b's own fields are not
  // named, as its error boxes did not name them.
  std::u16string_view windowName;
  // The value until the user gives one; a flag starts off.
  std::u16string_view defaultText;
  std::span<const OptionChoice> choices;
  // The member of the texts it sets: a text, or for a flag a flag.
  std::u16string LetteringTexts::*text = nullptr;
  bool LetteringTexts::*flag = nullptr;
};

inline constexpr OptionChoice kAlignmentChoices[] = {{u"left", u"左"}, {u"center", u"中央"}, {u"right", u"右"}};
inline constexpr OptionChoice kJoinChoices[] = {{u"round", u"丸"}, {u"miter", u"留め"}, {u"square", u"角"}};

// Every option, in the order of the enumeration, which is the order the
// command's help (by group), the settings file's later keys and a run's
// checks take. The options dialog's keys are in the order earlier versions
// wrote them.
// The texts of the main window's fields are version 1.21b's first-start
// values, as it wrote them into its settings file ("200.0", not "200").
inline constexpr OptionRow kOptionCatalogue[] = {
    {LetteringOption::kHeight, OptionKind::kNumber, OptionPlace::kMainWindow, "--height", "H", "Lettering",
     "height of the letter \"A\" in drawing units (negative turns the lettering upside down)", u"TextH",
     KeySet::kVersion121b, u"文字高さ", u"", u"200.0", {}, &LetteringTexts::height},
    {LetteringOption::kWidth, OptionKind::kNumber, OptionPlace::kMainWindow, "--width", "W", "Lettering",
     "width factor (negative mirrors)", u"TextW", KeySet::kVersion121b, u"横幅係数", u"", u"1.0", {},
     &LetteringTexts::width},
    {LetteringOption::kOblique, OptionKind::kNumber, OptionPlace::kMainWindow, "--oblique", "DEG", "Lettering",
     "slant in degrees", u"TextO", KeySet::kVersion121b, u"傾斜角度", u"", u"0.0", {}, &LetteringTexts::oblique},
    {LetteringOption::kDivision, OptionKind::kNumber, OptionPlace::kMainWindow, "--div", "N", "Lettering",
     "straight segments per curve piece", u"TextB", KeySet::kVersion121b, u"曲線分割数", u"", u"5", {},
     &LetteringTexts::division},
    {LetteringOption::kHatch, OptionKind::kFlag, OptionPlace::kMainWindow, "--hatch", "", "Lettering",
     "fill the glyphs with hatch lines", u"Haatch", KeySet::kVersion121b, u"ﾊｯﾁﾝｸﾞする", u"", u"", {}, nullptr,
     &LetteringTexts::hatch},
    {LetteringOption::kNoOutline, OptionKind::kFlag, OptionPlace::kMainWindow, "--no-outline", "", "Lettering",
     "leave the contours out, hatch only (turns --hatch on)", u"NoOutLine", KeySet::kVersion121b, u"輪郭線不要",
     u"", u"", {}, nullptr, &LetteringTexts::noOutline},
    {LetteringOption::kPitch, OptionKind::kNumber, OptionPlace::kMainWindow, "--pitch", "P", "Lettering",
     "distance between hatch lines", u"HatchP", KeySet::kVersion121b, u"ﾋﾟｯﾁ", u"", u"2.0", {},
     &LetteringTexts::pitch},
    // The window has named its angle in its error boxes since it took input.
    {LetteringOption::kHatchAngle, OptionKind::kNumber, OptionPlace::kMainWindow, "--hatch-angle", "DEG",
     "Lettering", "direction of the hatch lines in degrees, counter-clockwise from the drawing's x axis", u"HatchR",
     KeySet::kVersion121b, u"角度", u"hatch angle", u"0.0", {}, &LetteringTexts::hatchAngle},
    {LetteringOption::kCrossHatch, OptionKind::kFlag, OptionPlace::kMainWindow, "--cross-hatch", "", "Lettering",
     "add a second family of hatch lines at right angles to the first (turns --hatch on)", u"CrossHatch",
     KeySet::kCrossHatch, u"ｸﾛｽ", u"ｸﾛｽ", u"", {}, nullptr, &LetteringTexts::crossHatch},
    {LetteringOption::kVertical, OptionKind::kFlag, OptionPlace::kOptionsDialog, "--vertical", "", "Setting",
     "vertical writing: each line a column, top to bottom, columns right to left (shapes)", u"Vertical",
     KeySet::kOptionsDialog, u"縦書き", u"縦書き", u"", {}, nullptr, &LetteringTexts::vertical},
    {LetteringOption::kKerning, OptionKind::kFlag, OptionPlace::kOptionsDialog, "--kerning", "", "Setting",
     "place glyphs by shaping, with the font's kerning", u"Kerning", KeySet::kOptionsDialog, u"カーニング",
     u"カーニング", u"", {}, nullptr, &LetteringTexts::kerning},
    {LetteringOption::kProportional, OptionKind::kFlag, OptionPlace::kOptionsDialog, "--proportional", "",
     "Setting", "proportional widths of full-width glyphs (the font's palt/vpal alternates; shapes)",
     u"Proportional", KeySet::kOptionsDialog, u"ﾌﾟﾛﾎﾟｰｼｮﾅﾙ", u"ﾌﾟﾛﾎﾟｰｼｮﾅﾙ", u"", {}, nullptr,
     &LetteringTexts::proportional},
    {LetteringOption::kUnion, OptionKind::kFlag, OptionPlace::kOptionsDialog, "--union", "", "Whole lettering",
     "merge touching and overlapping glyphs into one outline per piece", u"Union", KeySet::kOptionsDialog,
     u"結合", u"結合", u"", {}, nullptr, &LetteringTexts::unite},
    {LetteringOption::kLineSpacing, OptionKind::kNumber, OptionPlace::kOptionsDialog, "--line-spacing", "F",
     "Setting", "baseline to baseline (column to column) in heights of the letter \"A\"", u"LineSpacing",
     KeySet::kOptionsDialog, u"行間", u"行間", u"1.5", {}, &LetteringTexts::lineSpacing},
    {LetteringOption::kAlignment, OptionKind::kChoice, OptionPlace::kOptionsDialog, "--align", "WHERE", "Setting",
     "alignment of the lines: left, center or right (in a column: top to bottom)", u"Align",
     KeySet::kOptionsDialog, u"揃え", u"揃え", u"left", kAlignmentChoices, &LetteringTexts::alignment},
    {LetteringOption::kOffset, OptionKind::kNumber, OptionPlace::kOptionsDialog, "--offset", "D",
     "Whole lettering", "grow the merged lettering by D drawing units (negative shrinks it)", u"Offset",
     KeySet::kOptionsDialog, u"ｵﾌｾｯﾄ", u"ｵﾌｾｯﾄ", u"", {}, &LetteringTexts::offset},
    {LetteringOption::kJoin, OptionKind::kChoice, OptionPlace::kOptionsDialog, "--join", "JOIN", "Whole lettering",
     "corners of an offset or border: round, miter or square", u"Join", KeySet::kOptionsDialog, u"角", u"角",
     u"round", kJoinChoices, &LetteringTexts::join},
    {LetteringOption::kMiterLimit, OptionKind::kNumber, OptionPlace::kOptionsDialog, "--miter-limit", "M",
     "Whole lettering", "a miter reaching further than M times the distance is squared off", u"MiterLimit",
     KeySet::kOptionsDialog, u"留め限度", u"留め限度", u"2", {}, &LetteringTexts::miterLimit},
    {LetteringOption::kBorders, OptionKind::kList, OptionPlace::kOptionsDialog, "--border", "D", "Whole lettering",
     "also draw the final lettering (merged, offset) grown by D > 0 as a ring around it; several rings: repeat "
     "it, or a list 1.5,3", u"Borders",
     KeySet::kOptionsDialog, u"縁取り", u"縁取り", u"", {}, &LetteringTexts::borders},
    {LetteringOption::kTolerance, OptionKind::kNumber, OptionPlace::kOptionsDialog, "--tolerance", "T", "Curves",
     "draw every contour within T drawing units of the font's curves, with few vertices, instead of --div "
     "segments per curve piece", u"Tolerance", KeySet::kCurves, u"許容差", u"許容差", u"", {},
     &LetteringTexts::tolerance},
    {LetteringOption::kArcs, OptionKind::kFlag, OptionPlace::kOptionsDialog, "--arcs", "", "Curves",
     "draw the curves as circular arcs within the tolerance (without --tolerance: the height / 4000)", u"Arcs",
     KeySet::kCurves, u"円弧", u"円弧", u"", {}, nullptr, &LetteringTexts::arcs},
};

// The catalogue is indexed by the enumeration.
constexpr bool InOptionOrder() {
  for (std::size_t i = 0; i < std::size(kOptionCatalogue); ++i) {
    if (static_cast<std::size_t>(kOptionCatalogue[i].option) != i) return false;
  }
  return true;
}
static_assert(InOptionOrder());

constexpr const OptionRow& RowOf(LetteringOption option) {
  return kOptionCatalogue[static_cast<std::size_t>(option)];
}

// Every option at its default.
LetteringTexts DefaultLetteringTexts();

// Whether the option differs from its default in the texts.
bool IsSet(const OptionRow& row, const LetteringTexts& texts);
// Any option of the options dialog differs from its default.
bool AnyDialogOptionSet(const LetteringTexts& texts);

// The values of a list option, split at commas and blanks.
std::vector<std::u16string> ListValues(std::u16string_view list);
