/*
 * Tests PlateFileNames, which fills an output path template once per plate of a PlateList and
 * returns the file names in plate order. Placeholders are filled only in the file-name part, and
 * the folder part is kept as written. A name that repeats an earlier one, ignoring case, is
 * refused. So is a name that names no file or reaches outside the output folder. Each refusal
 * throws BatchError with the offending row, or the plate number when there is no list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_error.h"
#include "batch/plate_files.h"
#include "platform/code_page_conversion.h"

namespace {

const SystemCodePage kShiftJis(932);

struct NameCase {
  const char* label;
  std::u16string output;
  std::vector<std::u16string> expected;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.label; }

class PlateNames : public testing::TestWithParam<NameCase> {};

// Three data rows, numbered 2 to 4. The second differs from the first in case as well as digit.
const char kList[] = "room,floor\nA-1,1\na-2,1\nB-1,2\n";

// The plate text "{room}" is not what names the files: only the output template given to
// PlateFileNames does. {n} counts from 1 with the default serials.
TEST_P(PlateNames, FillTheTemplateInItsFolder) {
  CsvTable table(kList, CsvEncoding::kDetect, kShiftJis);
  PlateList plates(u"{room}", table, {});
  EXPECT_EQ(PlateFileNames(plates, GetParam().output), GetParam().expected);
}

// A backslash separates folders just as a slash does. In BackslashFolder, {floor} comes from the
// list and {n} from the serial.
INSTANTIATE_TEST_SUITE_P(
    Templates, PlateNames,
    testing::Values(NameCase{"Serial", u"plate-{n:03}.dxf", {u"plate-001.dxf", u"plate-002.dxf", u"plate-003.dxf"}},
                    NameCase{"Column", u"out/{room}.dxf", {u"out/A-1.dxf", u"out/a-2.dxf", u"out/B-1.dxf"}},
                    NameCase{"BackslashFolder", u"out\\{floor}-{n}.dxf", {u"out\\1-1.dxf", u"out\\1-2.dxf", u"out\\2-3.dxf"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct ErrorCase {
  const char* label;
  std::string csv;
  std::u16string output;
  std::size_t row;
  std::string message;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.label; }

class PlateNameError : public testing::TestWithParam<ErrorCase> {};

// The plate text "x" uses no column, so a column named in the output template is looked up in the
// table by PlateFileNames itself.
TEST_P(PlateNameError, IsRefusedNamingThePlate) {
  const ErrorCase& c = GetParam();
  try {
    CsvTable table(c.csv, CsvEncoding::kDetect, kShiftJis);
    PlateList plates(u"x", table, {});
    PlateFileNames(plates, c.output);
    FAIL() << "accepted";
  } catch (const BatchError& e) {
    EXPECT_EQ(e.row, c.row);
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

// SameNameButCase clashes 'a' with 'A', so names are compared without case. In NoPlaceholder every
// row gets sheet.dxf, and row 3 is the first clash. PlaceholderInFolder reports row 0 because it
// is refused before any row is named.
INSTANTIATE_TEST_SUITE_P(
    Names, PlateNameError,
    testing::Values(
        ErrorCase{"SameName", "f\nA\nB\nA\n", u"{f}.dxf", 4, "row 4: the file name 'A.dxf' is row 2's too"},
        ErrorCase{"SameNameButCase", "f\nA\na\n", u"{f}.dxf", 3, "is row 2's too"},
        ErrorCase{"NoPlaceholder", "f\nA\nB\n", u"sheet.dxf", 3, "is row 2's too"},
        ErrorCase{"UpToParent", "f\n..\n", u"{f}", 2, "names no file"},
        ErrorCase{"Empty", "f,g\n,x\n", u"{f}", 2, "names no file"},
        ErrorCase{"SlashInField", "f\n../etc/x\n", u"{f}.dxf", 2, "leaves the output folder"},
        ErrorCase{"BackslashInField", "f\n..\\x\n", u"{f}.dxf", 2, "leaves the output folder"},
        ErrorCase{"DriveInField", "f\nC:x\n", u"{f}.dxf", 2, "leaves the output folder"},
        ErrorCase{"LineBreakInField", "f\n\"a\nb\"\n", u"{f}.dxf", 2, "leaves the output folder"},
        ErrorCase{"PlaceholderInFolder", "f\nA\n", u"{f}/x.dxf", 0, "only the file name may"}),
    [](const auto& info) { return std::string(info.param.label); });

// A step of 0 gives every plate the serial 1, so plate 2 repeats plate 1's name. Without a list,
// the message counts plates from 1 instead of rows.
TEST(PlateNamesWithoutList, NameThePlateByItsNumber) {
  PlateList plates(u"x", 3, {1, 0});
  try {
    PlateFileNames(plates, u"p{n}.dxf");
    FAIL() << "accepted";
  } catch (const BatchError& e) {
    EXPECT_STREQ(e.what(), "plate 2: the file name 'p1.dxf' is plate 1's too; every plate needs a name of its own");
  }
}

}  // namespace
