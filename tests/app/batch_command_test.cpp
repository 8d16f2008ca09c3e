// The batch command ("CSVから一括作成…"): the text field as the plates'
// template, a list picked in the open dialog, one sheet in the file named.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

// 氏名 / 山田 / 佐藤 in Shift_JIS, as a spreadsheet saves them: quoted, CR LF.
const std::string kShiftJisList = "\"\x8e\x81\x96\xbc\",\"No\"\r\n\"\x8e\x52\x93\x63\",\"7\"\r\n\"\x8d\xb2\x93\xa1\",\"8\"\r\n";

// Each test starts in DXF output with a 10-unit height and a template whose placeholders match the
// list's header, and the dialogs are answered with the list and sheet paths.
class BatchTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    form_.checks[FormCheck::DxfOut] = true;
    // The click follows the check, so the application reads the box's new state.
    app_->CheckBoxClick(FormCheck::DxfOut);
    form_.fields[FormField::Height] = u"10";
    form_.fields[FormField::Text] = u"{氏名} No.{No}";
    WriteFileBytes(List(), kShiftJisList);
    form_.listAnswer = List().u16string();
    form_.saveAnswer = Sheet().u16string();
  }
  fs::path List() const { return dir_.Path() / "list.csv"; }
  fs::path Sheet() const { return dir_.Path() / "sheet.dxf"; }

  // The text lettered alone by "作成", as its entities.
  std::vector<ReadEntity> Alone(const std::u16string& text) {
    // Each call overwrites alone.dxf and reads it back before returning, so the two plates can be
    // lettered one after the other into the same file.
    form_.fields[FormField::Text] = text;
    form_.saveAnswer = (dir_.Path() / "alone.dxf").u16string();
    app_->ButtonClick(FormButton::Create);
    return ReadEntities(ReadFileBytes(dir_.Path() / "alone.dxf"));
  }
};

TEST_F(BatchTest, LettersEachRowOnOneSheetAsItsOwnRunMovedDown) {
  app_->BatchClick();
  ASSERT_TRUE(form_.errors.empty()) << Utf16ToUtf8(form_.errors[0]);
  EXPECT_EQ(form_.offeredNames, std::vector<std::u16string>{u"一括.DXF"});
  EXPECT_EQ(form_.progress.Position(), 100);
  EXPECT_TRUE(std::ranges::is_sorted(form_.progress.positions));
  const std::vector<ReadEntity> sheet = ReadEntities(ReadFileBytes(Sheet()));
  ExpectAllOnLayer(sheet, "0");

  const std::vector<ReadEntity> first = Alone(u"山田 No.7"), second = Alone(u"佐藤 No.8");
  ASSERT_EQ(sheet.size(), first.size() + second.size());
  // The shift is taken from the first point of the second plate's first entity, once in the sheet
  // and once alone; the loop below then holds every point of that plate to it.
  const double down = sheet[first.size()].points.at(0).second - second[0].points.at(0).second;
  EXPECT_LT(down, -10);  // the second plate's cell is below the first's
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    const bool ofFirst = i < first.size();
    const ReadEntity& alone = ofFirst ? first[i] : second[i - first.size()];
    ASSERT_EQ(sheet[i].type, alone.type);
    ASSERT_EQ(sheet[i].points.size(), alone.points.size());
    for (std::size_t k = 0; k < alone.points.size(); ++k) {
      // The x of every point and the y of the first plate's points must match the lone lettering
      // to within 1e-9.
      EXPECT_NEAR(sheet[i].points[k].first, alone.points[k].first, 1e-9);
      EXPECT_NEAR(sheet[i].points[k].second, alone.points[k].second + (ofFirst ? 0 : down), 1e-9);
    }
  }
}

struct BadList {
  const char* label;
  std::string bytes;
  std::u16string message;
};

// Prints the label, so a failing case is named in the test output.
std::ostream& operator<<(std::ostream& out, const BadList& c) { return out << c.label; }

class BatchErrorTest : public BatchTest, public testing::WithParamInterface<BadList> {};

TEST_P(BatchErrorTest, NamesTheRowAndColumnAndWritesNothing) {
  // This list replaces the one written in SetUp, and the sheet path stays answered, so a missing
  // sheet shows that nothing was written.
  WriteFileBytes(List(), GetParam().bytes);
  app_->BatchClick();
  EXPECT_EQ(form_.errors, std::vector<std::u16string>{GetParam().message});
  EXPECT_TRUE(form_.offeredNames.empty()) << "no file is asked for";
  EXPECT_FALSE(fs::exists(Sheet()));
  EXPECT_TRUE(form_.messages.empty());
}

// Test names come from the labels, and each message is compared whole; the row numbers count the
// header as row 1, so B's row is the third.
INSTANTIATE_TEST_SUITE_P(
    Lists, BatchErrorTest,
    testing::Values(BadList{"NotShiftJis", "\x8e\x81\x96\xbc,No\r\nA,1\r\nB,\x81\r\n",
                            u"CSVの3行目、2列目: the field is not Shift_JIS (its byte 1)"},
                    BadList{"ShortRow", "\x8e\x81\x96\xbc,No\r\nA\r\n", u"CSVの2行目: the row has 1 fields, the header 2"},
                    BadList{"MissingColumn", "name,No\r\nA,1\r\n",
                            u"the template's '{氏名}' names no column of the header (2 columns)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BatchTest, CancelledListDialogAsksNothingMore) {
  // With no answer the list dialog counts as cancelled: it is shown once and nothing follows it.
  form_.listAnswer.reset();
  app_->BatchClick();
  EXPECT_EQ(form_.listDialogs, 1);
  EXPECT_TRUE(form_.offeredNames.empty());
  EXPECT_TRUE(form_.errors.empty());
  EXPECT_FALSE(fs::exists(Sheet()));
}

TEST_F(BatchTest, InHostModeTellsThatItWantsDxfOutput) {
  // Clearing DXF output puts the application in host mode, where the command stops before the list
  // dialog and sends nothing to IJCAD.
  form_.checks[FormCheck::DxfOut] = false;
  app_->CheckBoxClick(FormCheck::DxfOut);
  app_->BatchClick();
  EXPECT_EQ(form_.listDialogs, 0);
  EXPECT_EQ(form_.messages,
            (std::vector<ShownMessage>{{u"CSVから一括作成は、DXF出力のときに使えます. ", u"Sorvane"}}));
  EXPECT_EQ(ijcad_.Received(), u"");
}

}  // namespace
