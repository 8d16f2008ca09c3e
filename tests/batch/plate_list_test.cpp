/*
 * Tests PlateList, which yields one Plate per data row of a CsvTable, or per count when no list is
 * given. Each plate's text is filled from a template with its serial and row. Serials start at
 * SerialNumbers' start and advance by its step once per plate. Next hands out plates in order with
 * index from 0, and Rewind starts them again. Every check runs in the constructor, so a bad list,
 * count or template throws BatchError before any plate exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_error.h"
#include "batch/plate_list.h"
#include "platform/code_page_conversion.h"

namespace {

const SystemCodePage kShiftJis(932);

struct Listed {
  std::vector<std::u16string> texts;
  std::vector<std::int64_t> serials;
  std::vector<std::size_t> rows;
};

// Checks that index runs 0, 1, 2 … in the order Next returns plates.
Listed ReadAll(PlateList& plates) {
  Listed listed;
  Plate plate;
  while (plates.Next(plate)) {
    EXPECT_EQ(plate.index, listed.texts.size());
    listed.texts.push_back(plate.text);
    listed.serials.push_back(plate.serial);
    listed.rows.push_back(plate.row);
  }
  return listed;
}

// An empty serials value means start 1 and step 1, as the Defaults case expects.
struct CountCase {
  const char* label;
  std::u16string text;
  std::size_t count;
  SerialNumbers serials;
  std::vector<std::u16string> expected;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) { return out << c.label; }

class CountedPlates : public testing::TestWithParam<CountCase> {};

// Counted plates have no list row, so every row is 0.
TEST_P(CountedPlates, AreNumberedByTheSerials) {
  const CountCase& c = GetParam();
  PlateList plates(c.text, c.count, c.serials);
  EXPECT_EQ(plates.Count(), c.count);
  const Listed listed = ReadAll(plates);
  EXPECT_EQ(listed.texts, c.expected);
  EXPECT_EQ(listed.rows, std::vector<std::size_t>(c.count, 0));
}

// NegativeStep counts 1, 0, -1, -2. Padding to width 2 goes after the minus sign, giving "-01".
INSTANTIATE_TEST_SUITE_P(
    Serials, CountedPlates,
    testing::Values(CountCase{"Defaults", u"No.{n:03}", 3, {}, {u"No.001", u"No.002", u"No.003"}},
                    CountCase{"StartAndStep", u"{n}", 3, {250, 5}, {u"250", u"255", u"260"}},
                    CountCase{"NegativeStep", u"{n:02}", 4, {1, -1}, {u"01", u"00", u"-01", u"-02"}},
                    CountCase{"ZeroStep", u"{n}", 2, {9, 0}, {u"9", u"9"}},
                    CountCase{"PlainText", u"ABC", 2, {}, {u"ABC", u"ABC"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The empty record 3 is skipped, so the second plate carries row 4. Its serial is 20, not 30,
// because serials advance per plate and not per record. The quoted multiline field keeps its line
// break in the text.
TEST(ListedPlates, TakeTheirRowsInOrderWithTheRowNumbers) {
  CsvTable table("名前,番号\n山田,7\n\n佐藤,\"8\n9\"\n", CsvEncoding::kDetect, kShiftJis);
  PlateList plates(u"{名前} {番号}-{n}", table, {10, 10});
  const Listed listed = ReadAll(plates);
  EXPECT_EQ(listed.texts, (std::vector<std::u16string>{u"山田 7-10", u"佐藤 8\n9-20"}));
  EXPECT_EQ(listed.rows, (std::vector<std::size_t>{2, 4}));
  plates.Rewind();
  EXPECT_EQ(ReadAll(plates).texts, listed.texts);
}

struct ErrorCase {
  const char* label;
  std::string csv;  // empty: --count 3
  std::u16string text;
  std::size_t count;
  std::size_t row;
  std::string message;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.label; }

class PlateListError : public testing::TestWithParam<ErrorCase> {};

// Each PlateList is built inside the try and dropped at once: every refusal must come from its
// constructor.
TEST_P(PlateListError, IsRefusedBeforeAnyPlate) {
  const ErrorCase& c = GetParam();
  try {
    if (c.csv.empty()) {
      PlateList plates(c.text, c.count, {});
    } else {
      CsvTable table(c.csv, CsvEncoding::kDetect, kShiftJis);
      PlateList plates(c.text, table, {});
    }
    FAIL() << "accepted";
  } catch (const BatchError& e) {
    EXPECT_EQ(e.row, c.row);
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

// ControlCharacterInField fails on data row 3 while the list is still being built. HugeCount's
// message names 100000 as the limit. MissingColumn and ZeroCount report row 0 because no row is at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Lists, PlateListError,
    testing::Values(ErrorCase{"HeaderOnly", "a,b\r\n", u"{a}", 0, 0, "no data row"},
                    ErrorCase{"ColumnWithoutList", "", u"{a}", 3, 0, "no list is given"},
                    ErrorCase{"ZeroCount", "", u"x", 0, 0, "a count of 0 makes no plate"},
                    ErrorCase{"HugeCount", "", u"x", kMaxPlates + 1, 0, "more than 100000"},
                    ErrorCase{"MissingColumn", "a\nx\n", u"{b}", 0, 0, "'{b}' names no column"},
                    ErrorCase{"ControlCharacterInField", "a\nx\nx\ty\n", u"{a}", 0, 3, "row 3: the text holds the control character U+0009"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
