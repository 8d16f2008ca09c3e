// The options dialog's values: what they give the run, how a bad one is
// refused, and how the window uses them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "run/option_catalogue.h"
#include "run/option_error.h"
#include "run/run_options.h"
#include "engine/fields/errors.h"
#include "engine/fields/utf16.h"
#include "tests/app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

// The name becomes the test's name through the suite's lambda; options start from the defaults, so
// each case changes one member.
struct RefusedCase {
  const char* name;
  LetteringTexts options = DefaultLetteringTexts();
  std::string message;  // the error's start
};

// A pointer to member lets one helper set any text option on top of the defaults.
LetteringTexts With(std::u16string LetteringTexts::*member, std::u16string value) {
  LetteringTexts options = DefaultLetteringTexts();
  options.*member = std::move(value);
  return options;
}

class RefusedOption : public testing::TestWithParam<RefusedCase> {};

// The run reads every option, so each case names exactly one, as the window names it.
TEST_P(RefusedOption, ErrorNamesTheOption) {
  // An exception other than OptionError is not caught here, so it fails the test as an error
  // rather than as a wrong message.
  try {
    ReadRunOptions(GetParam().options);
    FAIL() << "accepted";
  } catch (const OptionError& e) {
    // The message is compared as the window would show it, converted to UTF-8 so that gtest can
    // print it on a mismatch.
    const std::string message = Utf16ToUtf8(WindowMessage(e));
    EXPECT_TRUE(message.starts_with(GetParam().message)) << message;
  }
}

// Each message is a prefix; the cases that give only the label and colon check which field is
// named and leave the rest of the text open.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedOption,
    testing::Values(
        RefusedCase{"SpacingNotANumber", With(&LetteringTexts::lineSpacing, u"wide"), "行間: "},
        RefusedCase{"SpacingInfinite", With(&LetteringTexts::lineSpacing, u"1e400"),
                    "行間: '1e400' is not a finite number"},
        RefusedCase{"SpacingEmpty", With(&LetteringTexts::lineSpacing, u""), "行間: "},
        RefusedCase{"UnknownAlignment", With(&LetteringTexts::alignment, u"middle"),
                    "揃え: 'middle' is not left, center or right"},
        RefusedCase{"OffsetNotANumber", With(&LetteringTexts::offset, u"2mm"), "ｵﾌｾｯﾄ: "},
        RefusedCase{"OffsetInfinite", With(&LetteringTexts::offset, u"1e400"),
                    "ｵﾌｾｯﾄ: '1e400' is not a finite number"},
        RefusedCase{"UnknownJoin", With(&LetteringTexts::join, u"bevel"),
                    "角: 'bevel' is not a join: round, miter or square"},
        RefusedCase{"MiterLimitBelowOne", With(&LetteringTexts::miterLimit, u"0.5"),
                    "留め限度: '0.5' is below 1"},
        RefusedCase{"MiterLimitNotANumber", With(&LetteringTexts::miterLimit, u"x"), "留め限度: "},
        RefusedCase{"SecondBorderNotANumber", With(&LetteringTexts::borders, u"1, x"), "縁取り: 'x'"},
        RefusedCase{"BorderZero", With(&LetteringTexts::borders, u"0"), "縁取り: '0' is not above 0"},
        RefusedCase{"SecondBorderNegative", With(&LetteringTexts::borders, u"1.5,-3"), "縁取り: '-3' is not above 0"},
        RefusedCase{"ToleranceNotANumber", With(&LetteringTexts::tolerance, u"fine"),
                    "許容差: 'fine' is not a valid floating point value"},
        RefusedCase{"ToleranceInfinite", With(&LetteringTexts::tolerance, u"1e400"),
                    "許容差: '1e400' is not a finite number"},
        RefusedCase{"ToleranceNotANumberAtAll", With(&LetteringTexts::tolerance, u"nan"), "許容差: 'nan'"},
        RefusedCase{"ToleranceZero", With(&LetteringTexts::tolerance, u"0"), "許容差: '0' is not above 0"},
        RefusedCase{"ToleranceNegative", With(&LetteringTexts::tolerance, u"-0.05"), "許容差: '-0.05' is not above 0"},
        // A millionth of the blank height's 200 is 0.0002.
        RefusedCase{"ToleranceTooFineForTheCell", With(&LetteringTexts::tolerance, u"0.00019"),
                    "許容差: '0.00019' is too fine for the height 200"},
        RefusedCase{"ToleranceTooFineForTheHeight",
                    [] {
                      // With height -1000, a millionth of its size is 0.001, which is above
                      // 0.0009, so the value is refused; the message keeps the height's sign while
                      // the limit uses its size.
                      LetteringTexts t = With(&LetteringTexts::tolerance, u"0.0009");
                      t.height = u"-1000";
                      return t;
                    }(),
                    "許容差: '0.0009' is too fine for the height -1000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The blank dialog: no dialog option counts as set, and the run keeps plain layout with no region
// and no hatch.
TEST(LetteringOptions, DefaultsAreTodaysLettering) {
  const LetteringTexts none = DefaultLetteringTexts();
  EXPECT_FALSE(AnyDialogOptionSet(none));
  const RunOptions run = ReadRunOptions(none);
  EXPECT_FALSE(run.layout.UsesShaping());
  EXPECT_EQ(run.layout.lineSpacing, LayoutOptions{}.lineSpacing);
  EXPECT_EQ(run.layout.alignment, LineAlignment::kLeft);
  EXPECT_FALSE(run.region.has_value());
  EXPECT_FALSE(run.hatch.has_value());
  // A blank offset is none.
  EXPECT_FALSE(ReadRunOptions(With(&LetteringTexts::offset, u"  ")).region.has_value());
}

TEST(LetteringOptions, TextsBecomeTheRunsLayoutAndRegion) {
  LetteringTexts options = DefaultLetteringTexts();
  options.vertical = true;
  options.lineSpacing = u"2.25";
  options.alignment = u"right";
  options.offset = u"-0.5";
  options.join = u"miter";
  options.miterLimit = u"3";
  // The borders are separated by commas, an ASCII space and a full-width space, and the empty
  // entry between the two commas is skipped, which gives 1, 2, 3 and 4.5.
  options.borders = u"1,2 　3,,4.5";
  EXPECT_TRUE(AnyDialogOptionSet(options));

  const RunOptions run = ReadRunOptions(options);
  const LayoutOptions& layout = run.layout;
  EXPECT_TRUE(layout.vertical);
  EXPECT_FALSE(layout.kerning);
  EXPECT_EQ(layout.lineSpacing, 2.25);
  EXPECT_EQ(layout.alignment, LineAlignment::kRight);

  ASSERT_TRUE(run.region.has_value());
  const RegionOptions& region = *run.region;
  EXPECT_TRUE(region.unite) << "an offset merges the glyphs first";
  // Region numbers are compared as long double, the type of its offset and borders.
  EXPECT_EQ(region.offset, -0.5L);
  EXPECT_EQ(region.join, OffsetJoin::kMiter);
  EXPECT_EQ(region.miterLimit, 3);
  EXPECT_EQ(region.borders, (std::vector<long double>{1, 2, 3, 4.5L}));
}

// A tolerance replaces the division count; arcs without one keep within a
// 4000th of the height, whichever its sign; a blank tolerance is none.
TEST(LetteringOptions, ToleranceAndArcsReachTheRunsNumbers) {
  struct Case {
    std::u16string height, tolerance;
    bool arcs;
    double expected;
  };
  // Traced cases: no arcs and no tolerance give 0; height 300 with arcs gives 300/4000 = 0.075,
  // and so does -300; a blank height with arcs gives 0.05, which is 200/4000; "1e-5" at height 10
  // equals a millionth of 10, so it is accepted; " 2 " is read as 2.
  for (const Case& c : {Case{u"", u"", false, 0.0}, Case{u"10", u" ", false, 0.0}, Case{u"10", u"0.05", false, 0.05},
                        Case{u"10", u"1e-5", true, 1e-5}, Case{u"300", u"", true, 0.075},
                        Case{u"-300", u"", true, 0.075}, Case{u"", u"", true, 0.05},
                        Case{u"10", u" 2 ", false, 2.0}}) {
    LetteringTexts texts = With(&LetteringTexts::tolerance, c.tolerance);
    texts.height = c.height;
    texts.arcs = c.arcs;
    const OutlineParams params = ReadRunOptions(texts).params;
    EXPECT_EQ(params.tolerance, c.expected) << Utf16ToUtf8(c.height) << " " << Utf16ToUtf8(c.tolerance);
    EXPECT_EQ(params.arcs, c.arcs);
    // The division count stays at the window's 5 in every case.
    EXPECT_EQ(params.divisionCount, 5);
  }
}

class OptionsWindowTest : public AppTest {
 protected:
  // DXF output is turned on through the check and its click, as the window does; height 10 is the
  // scale the size checks below compare against.
  void SetUp() override {
    AppTest::SetUp();
    form_.checks[FormCheck::DxfOut] = true;
    app_->CheckBoxClick(FormCheck::DxfOut);
    form_.fields[FormField::Height] = u"10";
  }
  // The options as if set in the dialog with OK.
  void ChooseOptions(const LetteringTexts& options) {
    form_.optionsAnswer = options;
    app_->OptionsClick();
  }
  std::vector<ReadEntity> Letter(const std::u16string& text, const std::string& file) {
    form_.fields[FormField::Text] = text;
    form_.saveAnswer = (dir_.Path() / file).u16string();
    app_->ButtonClick(FormButton::Create);
    // The first error is printed only when there is one, since indexing an empty list would be
    // undefined.
    EXPECT_TRUE(form_.errors.empty()) << Utf16ToUtf8(form_.errors.empty() ? u"" : form_.errors[0]);
    return ReadEntities(ReadFileBytes(dir_.Path() / file));
  }
};

TEST_F(OptionsWindowTest, LabelTellsWhileOptionsAreSetAndCancelKeepsThem) {
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ Ｐ明朝");
  LetteringTexts options = DefaultLetteringTexts();
  options.kerning = true;
  ChooseOptions(options);
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ Ｐ明朝  [詳細設定]");

  // With no answer, the click leaves the kept options in place, and the dialog is seen to start
  // from them.
  form_.optionsAnswer.reset();
  app_->OptionsClick();
  EXPECT_EQ(form_.optionDialogStarts.back(), options) << "the dialog starts from the kept values";
  EXPECT_EQ(app_->Values().options, options);

  ChooseOptions(DefaultLetteringTexts());
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ Ｐ明朝");
}

TEST_F(OptionsWindowTest, BadOptionEndsTheRunBeforeAnythingIsAskedOrWritten) {
  // 1e400 is beyond double's range, so the offset is refused when the run reads its options;
  // neither a save name is offered nor a file written.
  ChooseOptions(With(&LetteringTexts::offset, u"1e400"));
  form_.fields[FormField::Text] = u"ABC";
  app_->ButtonClick(FormButton::Create);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_TRUE(form_.errors[0].starts_with(u"ｵﾌｾｯﾄ: ")) << Utf16ToUtf8(form_.errors[0]);
  EXPECT_TRUE(form_.offeredNames.empty());
  EXPECT_TRUE(fs::is_empty(dir_.Path()));
}

// With DXF output off the run goes to the host, and the host fake receives no text at all.
TEST_F(OptionsWindowTest, HostRunWithABadOptionTypesNothing) {
  form_.checks[FormCheck::DxfOut] = false;
  app_->CheckBoxClick(FormCheck::DxfOut);
  ChooseOptions(With(&LetteringTexts::alignment, u"middle"));
  form_.fields[FormField::Text] = u"ABC";
  app_->ButtonClick(FormButton::Create);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_TRUE(form_.errors[0].starts_with(u"揃え: ")) << Utf16ToUtf8(form_.errors[0]);
  EXPECT_EQ(ijcad_.Received(), u"");
}

// A distance that reads but is beyond the polygon grid's range is refused by
// the region, naming the dialog's field, before a file is asked for or
// anything is typed into the host; an old drawing of that name is kept.
TEST_F(OptionsWindowTest, BorderBeyondTheGridsRangeIsRefusedNamingTheField) {
  // "1 1e300" parses as two numbers, but the second is too large for the grid; the old file keeps
  // its 11 bytes of "old drawing", which shows it was not replaced.
  ChooseOptions(With(&LetteringTexts::borders, u"1 1e300"));
  form_.fields[FormField::Text] = u"I";
  const fs::path old = dir_.Path() / "I.DXF";
  std::ofstream(old) << "old drawing";
  form_.saveAnswer = old.u16string();
  app_->ButtonClick(FormButton::Create);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_TRUE(form_.errors[0].starts_with(u"縁取り: ")) << Utf16ToUtf8(form_.errors[0]);
  EXPECT_TRUE(form_.offeredNames.empty());
  EXPECT_TRUE(form_.messages.empty());
  EXPECT_EQ(fs::file_size(old), 11u);

  // Errors are cleared first so that the count below sees only the host run's error.
  form_.errors.clear();
  form_.checks[FormCheck::DxfOut] = false;
  app_->CheckBoxClick(FormCheck::DxfOut);
  ChooseOptions(With(&LetteringTexts::offset, u"-1e300"));
  app_->ButtonClick(FormButton::Create);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_TRUE(form_.errors[0].starts_with(u"ｵﾌｾｯﾄ: ")) << Utf16ToUtf8(form_.errors[0]);
  EXPECT_EQ(ijcad_.Received(), u"");
}

// The offset and one border: the letter grown, and one ring more, around it
// and larger than it.
TEST_F(OptionsWindowTest, OffsetAndBorderDrawTheRing) {
  // The plain letter is drawn before any option is chosen, as the reference width.
  const std::vector<ReadEntity> plain = OfType(Letter(u"I", "plain.dxf"), "POLYLINE");
  LetteringTexts options = DefaultLetteringTexts();
  options.offset = u"0.5";
  options.borders = u"2";
  ChooseOptions(options);
  const std::vector<ReadEntity> ringed = OfType(Letter(u"I", "ringed.dxf"), "POLYLINE");
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(ringed.size(), 2u) << "the grown I and its ring";

  // A polyline's width is its span in x, found through minmax_element projected on each point's x.
  auto width = [](const ReadEntity& polyline) {
    const auto [low, high] = std::ranges::minmax_element(polyline.points, {}, [](const auto& p) { return p.first; });
    return high->first - low->first;
  };
  std::vector<double> widths;
  std::ranges::transform(ringed, std::back_inserter(widths), width);
  const double widest = std::ranges::max(widths);
  double plainWidest = 0;
  for (const ReadEntity& polyline : plain) plainWidest = std::max(plainWidest, width(polyline));
  // Takes the first polyline written as the grown letter: an offset of 0.5 on each side adds 1 to
  // the width, and the ring, 2 further out, adds 2*(0.5+2) = 5 in all.
  EXPECT_NEAR(widths[0], plainWidest + 2 * 0.5, 0.05) << "the letter grown by the offset each side";
  EXPECT_NEAR(widest, plainWidest + 2 * (0.5 + 2), 0.05) << "the ring: the border distance out from the grown letter";
}

// What the offset removed is told in a box of its own once the file is
// written, naming the option as the window does; a run that removes nothing
// shows only the usual box.
TEST_F(OptionsWindowTest, RemovedPartsAreShownAfterTheRun) {
  LetteringTexts options = DefaultLetteringTexts();
  options.offset = u"-0.3";
  ChooseOptions(options);
  // Messages are cleared after choosing, so that only the run's boxes are counted.
  form_.messages.clear();
  Letter(u"AV", "thinned.dxf");
  ASSERT_EQ(form_.messages.size(), 2u);
  EXPECT_EQ(form_.messages[0].caption, u"Sorvane");
  const std::string told = Utf16ToUtf8(form_.messages[0].text);
  EXPECT_NE(told.find("ｵﾌｾｯﾄ removes"), std::string::npos) << told;
  EXPECT_NE(told.find("of \"A\""), std::string::npos) << told;
  EXPECT_EQ(form_.messages[1].caption, u"Sorvane2022");
  form_.messages.clear();
  // A positive offset grows every part, so nothing is removed and only the usual box follows.
  options.offset = u"1";
  ChooseOptions(options);
  form_.messages.clear();
  Letter(u"AV", "grown.dxf");
  ASSERT_EQ(form_.messages.size(), 1u);
  EXPECT_EQ(form_.messages[0].caption, u"Sorvane2022");
}

// Two lines set vertically: two columns side by side, each taller than wide.
TEST_F(OptionsWindowTest, VerticalTextOfTwoLinesGivesTwoColumns) {
  LetteringTexts options = DefaultLetteringTexts();
  options.vertical = true;
  ChooseOptions(options);
  const std::vector<ReadEntity> polylines = OfType(Letter(u"ABCD\nEFGH", "columns.dxf"), "POLYLINE");
  ASSERT_FALSE(polylines.empty());
  EXPECT_EQ(form_.offeredNames.back(), u"ABCD EFGH.DXF") << "a file name holds no line break";
  std::vector<double> centres;
  double top = -1e300, bottom = 1e300;
  // Each polyline's centre is the mean x of its points; top and bottom are taken over all the
  // points.
  for (const ReadEntity& polyline : polylines) {
    double sum = 0;
    for (const auto& [x, y] : polyline.points) {
      sum += x;
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
    centres.push_back(sum / static_cast<double>(polyline.points.size()));
  }
  // After sorting, the widest gap between neighbouring centres is the space between the two
  // columns.
  std::ranges::sort(centres);
  std::vector<double> gaps;
  for (std::size_t i = 1; i < centres.size(); ++i) gaps.push_back(centres[i] - centres[i - 1]);
  const auto widest = std::ranges::max_element(gaps);
  EXPECT_GT(*widest, 10) << "a column's width of space between the two columns";
  // The column width is the larger of the two centre spans on each side of that gap; below the
  // letter height of 10 it means one letter across.
  const double columnWidth = std::max(centres[widest - gaps.begin()] - centres.front(),
                                      centres.back() - centres[widest - gaps.begin() + 1]);
  EXPECT_GT(top - bottom, 3 * 10) << "four letters down a column";
  EXPECT_LT(columnWidth, 10) << "one letter across a column";
}

}  // namespace
