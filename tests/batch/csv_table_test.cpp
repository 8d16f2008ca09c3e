/*
 * Tests CsvTable, which reads a list's bytes into a header and numbered data rows. It either
 * detects UTF-8 or Shift_JIS or uses the encoding it is given, and returns the rows one at a time
 * through Next. ReadAll drains a table into a Table and checks RowCount against the rows it got.
 * Row numbers count every record of the file from 1 at the header, so a skipped empty row still
 * uses up a number. Faulty bytes or quoting throw BatchError carrying the row, the column and a
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_error.h"
#include "batch/csv_table.h"
#include "platform/code_page_conversion.h"

namespace {

const SystemCodePage kShiftJis(932);

struct Table {
  std::vector<std::u16string> header;
  std::vector<std::size_t> rows;  // each data row's number
  std::vector<std::vector<std::u16string>> fields;
};

// Header is read before any Next, and Next is called until it returns false. Traced on
// "name,no\nA,1\nB,2\n", this gives header {name, no}, rows {2, 3} and two field lists.
Table ReadAll(const std::string& bytes, CsvEncoding encoding = CsvEncoding::kDetect) {
  CsvTable table(bytes, encoding, kShiftJis);
  Table read{table.Header(), {}, {}};
  // One CsvRow is reused for every call, so each successful Next must refill both its number and
  // its fields.
  CsvRow row;
  while (table.Next(row)) {
    read.rows.push_back(row.row);
    read.fields.push_back(row.fields);
  }
  // Checked after the table is drained: RowCount counts data rows only, never the header.
  EXPECT_EQ(table.RowCount(), read.rows.size());
  return read;
}

struct ReadCase {
  const char* label;
  std::string bytes;
  std::vector<std::u16string> header;
  std::vector<std::size_t> rows;
  std::vector<std::vector<std::u16string>> fields;
};

// Lets a failing case print as its label rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.label; }

class CsvReading : public testing::TestWithParam<ReadCase> {};

TEST_P(CsvReading, GivesTheHeaderAndEveryDataRow) {
  const ReadCase& c = GetParam();
  const Table read = ReadAll(c.bytes);
  EXPECT_EQ(read.header, c.header);
  EXPECT_EQ(read.rows, c.rows);
  EXPECT_EQ(read.fields, c.fields);
}

// The labels become test names, so each must be unique and usable as a name. In
// EmptyRowsSkippedRowsCounted, record 2 is empty and records 3 and 5 hold only empty fields. All
// three are skipped, even record 5 with more fields than the header, so the one data row keeps
// number 4. LoneCrEndsRecords shows that a CR without LF ends a record. MoreFieldsThanHeader shows
// extra fields are kept, not refused.
INSTANTIATE_TEST_SUITE_P(
    Lists, CsvReading,
    testing::Values(
        ReadCase{"Utf8Lf", "name,no\nA,1\nB,2\n", {u"name", u"no"}, {2, 3}, {{u"A", u"1"}, {u"B", u"2"}}},
        ReadCase{"NoFinalLineBreak", "name\nA", {u"name"}, {2}, {{u"A"}}},
        ReadCase{"Utf8WithMark", "\xEF\xBB\xBFname\r\n山田\r\n", {u"name"}, {2}, {{u"山田"}}},
        // Shift_JIS as a spreadsheet saves it: CR LF, every text quoted.
        ReadCase{"ShiftJisQuoted",
                 "\"\x96\xbc\x91\x4f\",\"\x95\x94\x8f\x90\"\r\n\"\x8e\x52\x93\x63\",\"\x91\x8d\x96\xb1\"\r\n",
                 {u"名前", u"部署"}, {2}, {{u"山田", u"総務"}}},
        // 表 and ソ end in the byte of a backslash; neither breaks a field.
        ReadCase{"ShiftJisBackslashTrailBytes", "a\r\n\x95\x5c,\x83\x5c\r\n", {u"a"}, {2}, {{u"表", u"ソ"}}},
        ReadCase{"CommaAndQuotesInField", "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n", {u"a", u"b"}, {2},
                 {{u"x,y", u"say \"hi\""}}},
        ReadCase{"LineBreaksInFieldBecomeLines", "a\r\n\"one\r\ntwo\nthree\"\r\n", {u"a"}, {2}, {{u"one\ntwo\nthree"}}},
        ReadCase{"EmptyRowsSkippedRowsCounted", "a,b\n\n,\nx,y\r\n,,\n", {u"a", u"b"}, {4}, {{u"x", u"y"}}},
        ReadCase{"EmptyQuotedField", "a,b\n\"\",z\n", {u"a", u"b"}, {2}, {{u"", u"z"}}},
        ReadCase{"MoreFieldsThanHeader", "a\nx,y\n", {u"a"}, {2}, {{u"x", u"y"}}},
        ReadCase{"QuoteInsideUnquotedField", "a\n5\"x\n", {u"a"}, {2}, {{u"5\"x"}}},
        ReadCase{"LoneCrEndsRecords", "a\rx\ry", {u"a"}, {2, 3}, {{u"x"}, {u"y"}}},
        ReadCase{"HeaderOnly", "a,b\r\n", {u"a", u"b"}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Detection picks Shift_JIS for bytes that are not UTF-8, and reading with the detected encoding
// gives the same fields as stating kShiftJis. The UTF-8 twin uses LF endings and no quotes, yet
// yields equal fields, ideographic space included.
TEST(CsvEncodings, AShiftJisListAndItsUtf8TwinReadTheSame) {
  const std::string shiftJis = "\"\x96\xbc\x91\x4f\"\r\n\"\x8e\x52\x93\x63\x81\x40\x91\xbe\x98\x59\"\r\n";
  const std::string utf8 = "名前\n山田　太郎\n";
  EXPECT_EQ(CsvTable(shiftJis, CsvEncoding::kDetect, kShiftJis).Encoding(), CsvEncoding::kShiftJis);
  EXPECT_EQ(CsvTable(utf8, CsvEncoding::kDetect, kShiftJis).Encoding(), CsvEncoding::kUtf8);
  EXPECT_EQ(ReadAll(shiftJis).fields, ReadAll(utf8).fields);
  EXPECT_EQ(ReadAll(shiftJis).fields, ReadAll(shiftJis, CsvEncoding::kShiftJis).fields);
}

// Valid UTF-8 bytes are still decoded as Shift_JIS when kShiftJis is stated: a stated encoding
// skips detection.
TEST(CsvEncodings, AStatedEncodingIsReadAsStated) {
  // C3 A9 reads as é in UTF-8, and as two half-width katakana in Shift_JIS.
  const std::string bytes = "a\n\xC3\xA9\n";
  EXPECT_EQ(ReadAll(bytes).fields, (std::vector<std::vector<std::u16string>>{{u"é"}}));
  EXPECT_EQ(ReadAll(bytes, CsvEncoding::kShiftJis).fields, (std::vector<std::vector<std::u16string>>{{u"ﾃｩ"}}));
}

// Rewind after one row starts again at the first data row, not where reading stopped, and the
// header is not returned as a row.
TEST(CsvRewind, ReadsTheSameRowsAgain) {
  CsvTable table("a\nx\ny\n", CsvEncoding::kDetect, kShiftJis);
  CsvRow row;
  ASSERT_TRUE(table.Next(row));
  table.Rewind();
  std::vector<std::u16string> again;
  while (table.Next(row)) again.push_back(row.fields[0]);
  EXPECT_EQ(again, (std::vector<std::u16string>{u"x", u"y"}));
}

// A row and column of 0 mean the error belongs to no single field, as in the empty-list cases.
struct ErrorCase {
  const char* label;
  std::string bytes;
  CsvEncoding encoding;
  std::size_t row;
  std::size_t column;
  std::string message;
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.label; }

class CsvError : public testing::TestWithParam<ErrorCase> {};

// FAIL returns from the test body when ReadAll throws nothing. The message is matched as a
// substring, so a case can give only part of it.
TEST_P(CsvError, NamesTheRowAndColumn) {
  const ErrorCase& c = GetParam();
  try {
    ReadAll(c.bytes, c.encoding);
    FAIL() << "accepted";
  } catch (const BatchError& e) {
    EXPECT_EQ(e.row, c.row);
    EXPECT_EQ(e.column, c.column);
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

// FewerFieldsThanHeader reports row 4 because the empty record 3 still takes a number, and column
// 0 because the fault is the whole row. QuoteNotClosed names the field where the quote opened,
// though the field runs on to the end. A header fault reports row 1. StatedUtf8IsNot shows the
// message gives the bad byte's position within the field.
INSTANTIATE_TEST_SUITE_P(
    Lists, CsvError,
    testing::Values(
        ErrorCase{"Empty", "", CsvEncoding::kDetect, 0, 0, "the list is empty"},
        ErrorCase{"OnlyEmptyRows", "\r\n,\r\n", CsvEncoding::kDetect, 0, 0, "the list is empty"},
        ErrorCase{"FewerFieldsThanHeader", "a,b,c\nx,y,z\n\nx,y\n", CsvEncoding::kDetect, 4, 0,
                  "row 4: the row has 2 fields, the header 3"},
        ErrorCase{"QuoteNotClosed", "a,b\nx,\"y\nz\n", CsvEncoding::kDetect, 2, 2, "row 2, column 2: the quoted field is not closed"},
        ErrorCase{"TextAfterQuote", "a\n\"x\"y\n", CsvEncoding::kDetect, 2, 1, "text follows the closing quote"},
        // Neither UTF-8 nor Shift_JIS: detected as Shift_JIS, and the lone lead byte is not.
        ErrorCase{"NotShiftJis", "a,b\nx,y\nx,\x81\n", CsvEncoding::kDetect, 3, 2, "row 3, column 2: the field is not Shift_JIS"},
        ErrorCase{"NotShiftJisInHeader", "a,\x81\n", CsvEncoding::kDetect, 1, 2, "not Shift_JIS"},
        ErrorCase{"StatedUtf8IsNot", "a\n\x8e\x52\x93\x63\n", CsvEncoding::kUtf8, 2, 1, "row 2, column 1: the field is not UTF-8 (its byte 1)"},
        ErrorCase{"Utf8CutShort", "a\n\xE5\xB1\n", CsvEncoding::kUtf8, 2, 1, "not UTF-8"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
