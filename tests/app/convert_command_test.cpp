// The convert command ("変換") against the simulated IJCAD.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

// The selection request, filtered to TEXT by group 0; a "nil" reply ends the command right after
// this line and its COPYHIST, as the NothingSelected case expects.
const std::u16string kSelection = u"(if (setq ss (ssget \":L:S\" '((0 . \"TEXT\"))))(sslength ss))\r";
// In every transcript here, each request whose reply is read is followed by this line; an escaped
// selection gets kEscape in its place and nothing more.
const std::u16string kCopyHistory = u"COPYHIST\r";
// Reads the first entity of the set that the selection request stored in ss, so it only makes
// sense typed after kSelection.
const std::u16string kEntityList = u"(entget (ssname ss 0))\r";
const std::u16string kEscape = u"\x1b";
// Typed first in InsertAndErase and PlainRun; the scripted reply comes from layerShown, and the
// lettering is then written on that layer.
const std::u16string kLayerQuery = u"'SETVAR CLAYER\r\x1b";

// A TEXT as the host prints it, with the groups the tests vary.
std::u16string TextEntity(std::u16string_view height, std::u16string_view flags, std::u16string_view style,
                          std::u16string_view text = u"\"ABC\"") {
  // Only height (40), text (1), style (7) and flags (71) vary; they are spliced in as given, so a
  // style or text must bring its own quotes. The fixed groups feed the other expectations: point
  // 100,50 becomes the insertion point, width 0.8 is filled in as "0.80", and oblique
  // 0.261799387799149 rad is 15 degrees, filled in as "15.0".
  return u"((-1 . <図形名: 7ff6a1b2c3d0>) (0 . \"TEXT\") (5 . \"2A1\") (8 . \"0\") (10 100.0 50.0 0.0) (40 . " +
         std::u16string(height) + u") (1 . " + std::u16string(text) +
         u") (50 . 0.523598775598299) (41 . 0.8) (51 . 0.261799387799149) (7 . " + std::u16string(style) +
         u") (71 . " + std::u16string(flags) + u") (72 . 0) (11 0.0 0.0 0.0) (210 0.0 0.0 1.0) (73 . 0))";
}

// Only the font file in group 3 varies: a name holding .ttf or .ttc leads to the style listing,
// and txt.shx leads to the question instead.
std::u16string StyleEntry(std::u16string_view fontFile) {
  return u"((-1 . <図形名: 7ff6a1b2c3e0>) (0 . \"STYLE\") (2 . \"Standard\") (70 . 0) (40 . 0.0) (41 . 1.0) "
         u"(50 . 0.0) (71 . 0) (42 . 2.5) (3 . \"" +
         std::u16string(fontFile) + u"\") (4 . \"\"))";
}

// Selection, entity list and style table, as far as the command typed them.
std::u16string ReadingRequests(std::u16string_view style = u"\"Standard\"") {
  // The style name is typed exactly as the entity list gives it, quotes included, inside the
  // tblobjname request; each of the three requests is followed by COPYHIST.
  return kSelection + kCopyHistory + kEntityList + kCopyHistory + u"(entget (tblobjname \"STYLE\" " +
         std::u16string(style) + u"))\r" + kCopyHistory;
}

// After a TrueType style the command lists the style to learn its full face name; that face is
// scripted by fullFontName, and clearing it ends the run at this point.
const std::u16string kStyleListing = u"-STYLE\rStandard\r" + kEscape + kCopyHistory + kEscape;

// Each test starts from a host on layer MARK whose pick yields a 3.5-high TEXT "ABC" in style
// Standard with font msgothic.ttc, listed as ＭＳ ゴシック.
class ConvertTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ijcad_.layerShown = u"\"MARK\"";
    ijcad_.entityList = TextEntity(u"3.5", u"0", u"\"Standard\"");
    ijcad_.styleEntry = StyleEntry(u"msgothic.ttc");
    ijcad_.fullFontName = u"ＭＳ ゴシック";
  }
  // The tail of a completed conversion: layer query, insert of the temporary drawing at the text's
  // point 100,50 with scale 1 and rotation 0, escape, then an erase of the picked text, which
  // erasures counts.
  std::u16string InsertAndErase() const {
    return kLayerQuery + u"-INSERT *" + TemporaryDrawing().u16string() + u"\r100,50\r1 0\r\x1b" u"ERASE SINGLE P ";
  }
};

// The options dialog's values letter the converted text too: a border adds a
// ring per piece, and the label says that options are set.
TEST_F(ConvertTest, OptionsOfTheDialogLetterTheConvertedText) {
  // A first run with default options gives the polyline count that the bordered run must exceed.
  app_->ButtonClick(FormButton::Convert);
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  const std::size_t plain = OfType(ReadEntities(ijcad_.insertions[0].drawing), "POLYLINE").size();

  LetteringTexts options = DefaultLetteringTexts();
  options.unite = true;
  options.borders = u"0.5";
  form_.optionsAnswer = options;
  // OptionsClick takes optionsAnswer as the confirmed dialog; unite and a 0.5 border then apply to
  // the next convert.
  app_->OptionsClick();
  app_->ButtonClick(FormButton::Convert);
  ASSERT_EQ(ijcad_.insertions.size(), 2u);
  EXPECT_TRUE(form_.errors.empty());
  EXPECT_GT(OfType(ReadEntities(ijcad_.insertions[1].drawing), "POLYLINE").size(), plain);
  // The label gains the bracketed suffix only once options are set; without them it is the plain
  // label checked in the next test.
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ ゴシック  [詳細設定]");
}

TEST_F(ConvertTest, TrueTypeTextIsReplacedByLetteringOfItsFaceAndPlace) {
  app_->ButtonClick(FormButton::Convert);

  // The full transcript is compared, so an extra, missing or reordered request fails the test.
  EXPECT_EQ(ijcad_.Received(), ReadingRequests() + kStyleListing + InsertAndErase());
  EXPECT_EQ(form_.fields[FormField::Height], u"3.5");
  // Group 41 of 0.8 is filled in with two decimals; oblique 0.2618 rad becomes 15.0 degrees with
  // one.
  EXPECT_EQ(form_.fields[FormField::Width], u"0.80");
  EXPECT_EQ(form_.fields[FormField::Oblique], u"15.0");
  EXPECT_EQ(form_.fields[FormField::Text], u"ABC");
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ ゴシック");
  EXPECT_EQ(form_.textFont, (FaceStyle{u"ＭＳ ゴシック", false, false}));
  // The face handed to the glyph source must match the one shown in the window.
  EXPECT_EQ(glyphs_.faces.back(), form_.textFont);
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  EXPECT_EQ(ijcad_.insertions[0].point, u"100,50");
  EXPECT_EQ(ijcad_.insertions[0].scale, u"1");
  EXPECT_EQ(ijcad_.insertions[0].rotation, u"0");
  EXPECT_EQ(ijcad_.erasures, 1);
  const std::vector<ReadEntity> entities = ReadEntities(ijcad_.insertions[0].drawing);
  ExpectAllOnLayer(entities, "MARK");
  // The lettering's top sits at 3.5, the text's group 40, so the entity's height is used and not
  // the window's earlier value.
  EXPECT_NEAR(TopOfLeadingA(entities), 3.5, 1e-6);
  // The window is minimised while the host is worked and restored after, even though the run
  // succeeded.
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));
  EXPECT_EQ(app_->Values().currentLayer, u"MARK");
  EXPECT_TRUE(form_.errors.empty());
}

// flags is typed as group 71; heightField and widthField are the texts the window must show
// afterwards.
struct FlagCase {
  const char* label;
  std::u16string flags;
  std::u16string heightField;
  std::u16string widthField;
};

// Gives GoogleTest the case's label when it prints a failing parameter.
std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.label; }

class Flags : public ConvertTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(Flags, NegateTheHeightForUpsideDownAndTheWidthForMirrored) {
  ijcad_.entityList = TextEntity(u"3.5", GetParam().flags, u"\"Standard\"");
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(form_.fields[FormField::Height], GetParam().heightField);
  EXPECT_EQ(form_.fields[FormField::Width], GetParam().widthField);
  EXPECT_EQ(ijcad_.insertions.size(), 1u);
}

// Value 2 in group 71 negates the width, 4 negates the height, and 6 both: "Both" gives -3.5 and
// -0.80. A flag that is not an integer counts as no flags.
INSTANTIATE_TEST_SUITE_P(Bits, Flags,
                         testing::Values(FlagCase{"None", u"0", u"3.5", u"0.80"},
                                         FlagCase{"Mirrored", u"2", u"3.5", u"-0.80"},
                                         FlagCase{"UpsideDown", u"4", u"-3.5", u"0.80"},
                                         FlagCase{"Both", u"6", u"-3.5", u"-0.80"},
                                         FlagCase{"NotAnInteger", u"x", u"3.5", u"0.80"}),
                         [](const auto& info) { return std::string(info.param.label); });

// 2.25 is filled in as "2.3", and the lettering's top is at 2.3, not 2.25, so the rounded field
// value is what gets drawn.
TEST_F(ConvertTest, HeightIsFilledInWithOneDecimalAndLetteredAtThat) {
  ijcad_.entityList = TextEntity(u"2.25", u"0", u"\"Standard\"", u"\"A\"");
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(form_.fields[FormField::Height], u"2.3");
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  EXPECT_NEAR(TopOfLeadingA(ReadEntities(ijcad_.insertions[0].drawing)), 2.3, 1e-6);
}

struct FaceCase {
  const char* label;
  std::u16string listed;
  FaceStyle expected;
};

std::ostream& operator<<(std::ostream& out, const FaceCase& c) { return out << c.label; }

class ListedFaces : public ConvertTest, public testing::WithParamInterface<FaceCase> {};

// Bold and italic start set, so the result shows that the listed name alone decides them; trailing
// style words are removed from the face.
TEST_P(ListedFaces, StyleWordsBecomeBoldAndItalic) {
  form_.textFont = {u"ＭＳ 明朝", true, true};
  ijcad_.fullFontName = GetParam().listed;
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(form_.textFont, GetParam().expected);
  EXPECT_EQ(glyphs_.faces.back(), GetParam().expected);
  EXPECT_EQ(form_.fontLabel, u"FontName : " + GetParam().expected.face);
}

// "Arial Bold Italic" gives face Arial, bold and italic; plain "Arial" clears both.
INSTANTIATE_TEST_SUITE_P(
    Listing, ListedFaces,
    testing::Values(FaceCase{"BoldItalic", u"Arial Bold Italic", {u"Arial", true, true}},
                    FaceCase{"Bold", u"Arial Bold", {u"Arial", true, false}},
                    FaceCase{"Italic", u"Arial Italic", {u"Arial", false, true}},
                    FaceCase{"Plain", u"Arial", {u"Arial", false, false}}),
    [](const auto& info) { return std::string(info.param.label); });

// Any name holding ".ttf" or ".ttc" in any case takes the TrueType branch.
class TrueTypeFiles : public ConvertTest, public testing::WithParamInterface<std::u16string> {};

// No question is asked for any of these names. ".TtF.bak" takes this branch as well, so the test
// is a case-blind search inside the name, not a check of its ending.
TEST_P(TrueTypeFiles, TakeTheListing) {
  ijcad_.styleEntry = StyleEntry(GetParam());
  app_->ButtonClick(FormButton::Convert);
  EXPECT_TRUE(form_.questions.empty());
  EXPECT_EQ(ijcad_.Received(), ReadingRequests() + kStyleListing + InsertAndErase());
}

INSTANTIATE_TEST_SUITE_P(Names, TrueTypeFiles,
                         testing::Values(u"MSGOTHIC.TTC", u"msgothic.ttc", u"ARIAL.TTF", u"arial.ttf",
                                         u"C:\\Fonts\\x.TtF.bak"));

// An SHX font file leads to a question before any style listing.
class ShxStyle : public ConvertTest {
 protected:
  void SetUp() override {
    ConvertTest::SetUp();
    ijcad_.styleEntry = StyleEntry(u"txt.shx");
  }
};

// With yes, no style listing is typed; the face becomes ＭＳ Ｐ明朝 with bold and italic at their
// defaults, and the text is still drawn 3.5 high and erased.
TEST_F(ShxStyle, AnsweredYesLettersInTheCurrentFace) {
  form_.yesAnswer = true;
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(form_.questions, (std::vector<ShownMessage>{{u"SHXﾌｫﾝﾄです.TTF袋文字に変換しますか？", u"Sorvane"}}));
  EXPECT_EQ(ijcad_.Received(), ReadingRequests() + InsertAndErase());
  EXPECT_EQ(form_.fields[FormField::Height], u"3.5");
  EXPECT_EQ(form_.fields[FormField::Text], u"ABC");
  EXPECT_EQ(form_.textFont, (FaceStyle{u"ＭＳ Ｐ明朝"}));
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  EXPECT_NEAR(TopOfLeadingA(ReadEntities(ijcad_.insertions[0].drawing)), 3.5, 1e-6);
  EXPECT_EQ(ijcad_.erasures, 1);
}

// With no, the reading requests are all that is typed, the fields keep their values, and the
// window is still restored.
TEST_F(ShxStyle, AnsweredNoChangesNothingButRestoresTheWindow) {
  form_.yesAnswer = false;
  const auto fieldsBefore = form_.fields;
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(form_.questions.size(), 1u);
  EXPECT_EQ(ijcad_.Received(), ReadingRequests());
  EXPECT_EQ(form_.fields, fieldsBefore);
  EXPECT_TRUE(ijcad_.insertions.empty());
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));
}

// Runs that end before anything is inserted: what was typed, in full.
struct EarlyEndCase {
  const char* label;
  std::function<void(ScriptedIjcad&)> script;
  std::u16string typed;
};

std::ostream& operator<<(std::ostream& out, const EarlyEndCase& c) { return out << c.label; }

class EarlyEnds : public ConvertTest, public testing::WithParamInterface<EarlyEndCase> {};

// Beyond the transcript, the test checks that nothing was inserted, erased, asked, filled in or
// reported.
TEST_P(EarlyEnds, TypeNothingMore) {
  GetParam().script(ijcad_);
  const auto fieldsBefore = form_.fields;
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(ijcad_.Received(), GetParam().typed);
  EXPECT_TRUE(ijcad_.insertions.empty());
  EXPECT_EQ(ijcad_.erasures, 0);
  EXPECT_TRUE(form_.questions.empty());
  EXPECT_EQ(form_.fields, fieldsBefore);
  EXPECT_TRUE(form_.errors.empty());
}

// A style name is typed back only as a quoted plain name: a reply can add
// nothing to the command line.
INSTANTIATE_TEST_SUITE_P(
    Ends, EarlyEnds,
    testing::Values(
        EarlyEndCase{"NothingSelected", [](ScriptedIjcad& h) { h.selectionReply = u"nil"; }, kSelection + kCopyHistory},
        EarlyEndCase{"SelectionEscaped", [](ScriptedIjcad& h) { h.answer = ScriptedIjcad::UserAnswer::Escape; },
                     kSelection + kEscape},
        EarlyEndCase{"NoFaceInTheListing", [](ScriptedIjcad& h) { h.fullFontName.clear(); },
                     ReadingRequests() + kStyleListing},
        EarlyEndCase{"NoEntityList", [](ScriptedIjcad& h) { h.entityList.clear(); },
                     kSelection + kCopyHistory + kEntityList + kCopyHistory},
        EarlyEndCase{"StyleNameWithAnExpression",
                     [](ScriptedIjcad& h) {
                       // The style holds an escaped quote and a command; like a blank or a missing
                       // quote, it ends the run after the entity list, so no tblobjname request is
                       // typed.
                       h.entityList = TextEntity(u"3.5", u"0", u"\"a\\\"(command \\\"ERASE\\\"\"");
                     },
                     kSelection + kCopyHistory + kEntityList + kCopyHistory},
        EarlyEndCase{"StyleNameWithABlank",
                     [](ScriptedIjcad& h) { h.entityList = TextEntity(u"3.5", u"0", u"\"My Style\""); },
                     kSelection + kCopyHistory + kEntityList + kCopyHistory},
        EarlyEndCase{"StyleNameUnquoted",
                     [](ScriptedIjcad& h) { h.entityList = TextEntity(u"3.5", u"0", u"Standard"); },
                     kSelection + kCopyHistory + kEntityList + kCopyHistory}),
    [](const auto& info) { return std::string(info.param.label); });

// In DXF mode the converted lettering goes to a file the user names, on layer
// "0"; nothing is inserted or erased and the host's layer is not asked for.
TEST_F(ConvertTest, InDxfModeTheLetteringGoesToANamedFile) {
  // The box is set before CheckBoxClick, in the same order as the window's own event, because the
  // click handler reads the box state.
  form_.checks[FormCheck::DxfOut] = true;
  app_->CheckBoxClick(FormCheck::DxfOut);
  // The save dialog returns this path; the name it offers is the text plus .DXF.
  form_.saveAnswer = (dir_.Path() / "ABC.DXF").u16string();
  app_->ButtonClick(FormButton::Convert);

  // After the listing nothing more is typed: no layer query, insert or erase.
  EXPECT_EQ(ijcad_.Received(), ReadingRequests() + kStyleListing);
  EXPECT_EQ(form_.offeredNames, std::vector<std::u16string>{u"ABC.DXF"});
  const std::vector<ReadEntity> entities = ReadEntities(ReadFileBytes(dir_.Path() / "ABC.DXF"));
  // A DXF file always carries layer 0, not a layer from the host.
  ExpectAllOnLayer(entities, "0");
  EXPECT_NEAR(TopOfLeadingA(entities), 3.5, 1e-6);
  EXPECT_TRUE(ijcad_.insertions.empty());
  EXPECT_EQ(ijcad_.erasures, 0);
}

// The picked text gives the lettering's values, the window its hatch.
TEST_F(ConvertTest, KeepsTheWindowsHatchAngleAndCross) {
  // The picked text supplies height, width, oblique and text; the hatch angle and cross check are
  // kept from the window.
  form_.fields[FormField::HatchAngle] = u"30";
  form_.checks[FormCheck::Hatch] = true;
  form_.checks[FormCheck::CrossHatch] = true;
  app_->ButtonClick(FormButton::Convert);

  EXPECT_EQ(form_.fields[FormField::HatchAngle], u"30");
  EXPECT_TRUE(form_.checks[FormCheck::CrossHatch]);
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  // Crossing adds lines at right angles to the field's angle: 30 gives 30 and 120.
  EXPECT_EQ(LineDirections(ReadEntities(ijcad_.insertions[0].drawing)), (std::set<int>{30, 120}));
  EXPECT_TRUE(form_.errors.empty());
}

// Closing the tool while it waits for the entity list, or for the style
// entry, ends the command there.
class QuitDuringReading : public ConvertTest, public testing::WithParamInterface<int> {};

// Parameter 0 quits once the entity-list request was the last thing typed; 1 quits after the
// style-entry request, which ends with "Standard"))\r.
TEST_P(QuitDuringReading, EndsTheCommand) {
  const std::u16string request = GetParam() == 0 ? kEntityList : u"\"Standard\"))\r";
  // onPump runs while the app waits for the host; setting quitRequested there acts like closing
  // the tool at that moment.
  desktop_.onPump = [&] {
    if (ijcad_.Received().ends_with(request)) desktop_.quitRequested = true;
  };
  app_->ButtonClick(FormButton::Convert);
  const std::u16string typed = ijcad_.Received();
  // The transcript must end with the request: nothing is typed after the quit.
  EXPECT_TRUE(typed.ends_with(request)) << Utf16ToUtf8(typed);
  EXPECT_TRUE(form_.questions.empty());
  EXPECT_TRUE(ijcad_.insertions.empty());
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));
}

INSTANTIATE_TEST_SUITE_P(Waits, QuitDuringReading, testing::Values(0, 1));

// Even when no face is listed, bold and italic are cleared; the face stays ＭＳ 明朝.
TEST_F(ConvertTest, StyleIsClearedEvenWhenNoFaceIsListed) {
  form_.textFont = {u"ＭＳ 明朝", true, true};
  ijcad_.fullFontName.clear();
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(form_.textFont, (FaceStyle{u"ＭＳ 明朝", false, false}));
  EXPECT_EQ(glyphs_.faces.back(), form_.textFont);
}

// With the host closed, nothing is typed and the window is never minimised.
TEST_F(ConvertTest, WithoutAHostNothingHappens) {
  ijcad_.host.Close();
  app_->ButtonClick(FormButton::Convert);
  EXPECT_EQ(ijcad_.Received(), u"");
  EXPECT_TRUE(form_.windowStates.empty());
}

// An error inside the convert run ends both; the next create is a plain run.
TEST_F(ConvertTest, FailedConvertRunLeavesTheNextCreatePlain) {
  // The executable's folder does not exist, so the temporary drawing cannot be written; the error
  // is shown once, and the window is still restored.
  Start(dir_.Path() / "missing" / "Sorvane.exe");
  app_->ButtonClick(FormButton::Convert);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));

  // After a restart in a real folder, create inserts at the scripted pick 12.5,30 and erases
  // nothing, so no convert state carries over.
  Start(dir_.Path() / "Sorvane.exe");
  app_->ButtonClick(FormButton::Create);
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  EXPECT_EQ(ijcad_.insertions[0].point, u"12.5,30");
  EXPECT_EQ(ijcad_.erasures, 0);
}

}  // namespace
