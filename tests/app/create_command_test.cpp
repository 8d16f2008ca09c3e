// The create command ("作成") in DXF mode and against the simulated IJCAD.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::u16string kLayerQuery = u"'SETVAR CLAYER\r\x1b";
// The host shows this prompt while the pick waits; the busy-click tests key on it.
const std::u16string kPointRequest = u"(getpoint \"作成点(左下)を指示 : \")\r";
const std::u16string kCopyHistory = u"COPYHIST\r";

// Every test here starts with DXF output on, text ABC and height 12.5.
class CreateDxfTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    form_.checks[FormCheck::DxfOut] = true;
    app_->CheckBoxClick(FormCheck::DxfOut);
    form_.fields[FormField::Text] = u"ABC";
    form_.fields[FormField::Height] = u"12.5";
  }
  // The path the save dialog returns; it matches the name the dialog offers for text ABC.
  fs::path Chosen() const { return dir_.Path() / "ABC.DXF"; }
};

TEST_F(CreateDxfTest, OffersTheTextAsNameWritesLayerZeroAndConfirms) {
  // An existing file at that path is overwritten by the new drawing.
  WriteFileBytes(Chosen(), "an older drawing");
  form_.saveAnswer = Chosen().u16string();
  app_->ButtonClick(FormButton::Create);

  EXPECT_EQ(form_.offeredNames, std::vector<std::u16string>{u"ABC.DXF"});
  const std::vector<ReadEntity> entities = ReadEntities(ReadFileBytes(Chosen()));
  ExpectAllOnLayer(entities, "0");
  EXPECT_NEAR(TopOfLeadingA(entities), 12.5, 1e-6);
  EXPECT_EQ(form_.messages, (std::vector<ShownMessage>{{u"DXFﾌｧｲﾙを作成しました. ", u"Sorvane2022"}}));
  EXPECT_TRUE(form_.errors.empty());
  EXPECT_EQ(ijcad_.Received(), u"");
  // In DXF mode the current layer is 0, and the chosen path is stored as the output path.
  EXPECT_EQ(app_->Values().currentLayer, u"0");
  EXPECT_EQ(app_->Values().outputPath, Chosen());
}

// saveAnswer is left unset, so the dialog counts as cancelled.
TEST_F(CreateDxfTest, CancelledDialogWritesAndDeletesNothing) {
  WriteFileBytes(Chosen(), "kept");
  app_->ButtonClick(FormButton::Create);

  EXPECT_EQ(form_.offeredNames.size(), 1u);
  EXPECT_EQ(ReadFileBytes(Chosen()), "kept");
  // The first entry listed in the folder is the kept file.
  EXPECT_EQ(fs::directory_iterator(dir_.Path())->path(), Chosen());
  EXPECT_TRUE(form_.messages.empty());
  EXPECT_EQ(ijcad_.Received(), u"");
}

// Text of only blanks and a tab does nothing in either mode: no dialog, no file, nothing typed.
TEST_F(CreateDxfTest, BlankTextDoesNothingAtAll) {
  form_.fields[FormField::Text] = u" \t ";
  app_->ButtonClick(FormButton::Create);
  form_.checks[FormCheck::DxfOut] = false;
  app_->CheckBoxClick(FormCheck::DxfOut);
  app_->ButtonClick(FormButton::Create);

  EXPECT_TRUE(form_.offeredNames.empty());
  EXPECT_TRUE(fs::is_empty(dir_.Path()));
  EXPECT_TRUE(form_.messages.empty());
  EXPECT_EQ(ijcad_.Received(), u"");
}

// A field that is not a number ends the command before anything else.
struct FieldErrorCase {
  const char* label;
  FormField field;
  std::u16string text;
  bool hatch;
  std::u16string message;
};

std::ostream& operator<<(std::ostream& out, const FieldErrorCase& c) { return out << c.label; }

class FieldErrors : public AppTest, public testing::WithParamInterface<FieldErrorCase> {};

TEST_P(FieldErrors, EndTheCommandWithTheConversionErrorBeforeAnythingElse) {
  const FieldErrorCase& c = GetParam();
  form_.fields[c.field] = c.text;
  form_.checks[FormCheck::Hatch] = c.hatch;
  // Each case runs once in DXF mode and once with the host, and both runs must fail the same way.
  for (const bool dxf : {true, false}) {
    form_.checks[FormCheck::DxfOut] = dxf;
    app_->CheckBoxClick(FormCheck::DxfOut);
    app_->ButtonClick(FormButton::Create);
  }
  EXPECT_EQ(form_.errors, (std::vector<std::u16string>(2, c.message)));
  EXPECT_TRUE(form_.offeredNames.empty());
  EXPECT_TRUE(fs::is_empty(dir_.Path()));
  EXPECT_EQ(ijcad_.Received(), u"");
  // Busy goes on and off around each failing run, so an error still clears it.
  EXPECT_EQ(form_.busyChanges, (std::vector<bool>{true, false, true, false}));
}

// A comma decimal, a lone sign, two points, an integer field given 5.5, an angle beyond double
// range and an infinite angle are all refused; angle errors carry the "hatch angle: " prefix.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldErrors,
    testing::Values(
        FieldErrorCase{"Height", FormField::Height, u"1,5", false, u"'1,5' is not a valid floating point value"},
        FieldErrorCase{"Width", FormField::Width, u"-", false, u"'-' is not a valid floating point value"},
        FieldErrorCase{"Oblique", FormField::Oblique, u"1.2.3", false, u"'1.2.3' is not a valid floating point value"},
        FieldErrorCase{"Division", FormField::Division, u"5.5", false, u"'5.5' is not a valid integer value"},
        FieldErrorCase{"PitchWithHatching", FormField::Pitch, u"x", true, u"'x' is not a valid floating point value"},
        FieldErrorCase{"HatchAngleWithHatching", FormField::HatchAngle, u"3O", true,
                       u"hatch angle: '3O' is not a valid floating point value"},
        FieldErrorCase{"HatchAngleBeyondAnyNumber", FormField::HatchAngle, u"1e99999", true,
                       u"hatch angle: '1e99999' is not a valid floating point value"},
        FieldErrorCase{"HatchAngleInfinite", FormField::HatchAngle, u"-inf", true,
                       u"hatch angle: '-inf' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.label); });

// directions is the set of whole-degree directions that LineDirections finds in the written file.
struct HatchPatternCase {
  const char* label;
  std::u16string angle;
  bool cross;
  std::set<int> directions;
};

std::ostream& operator<<(std::ostream& out, const HatchPatternCase& c) { return out << c.label; }

class HatchPatterns : public CreateDxfTest, public testing::WithParamInterface<HatchPatternCase> {};

TEST_P(HatchPatterns, DrawTheLinesAtTheAngleFieldsDirectionAndCrossedAtRightAngles) {
  const HatchPatternCase& c = GetParam();
  form_.fields[FormField::HatchAngle] = c.angle;
  form_.checks[FormCheck::Hatch] = true;
  form_.checks[FormCheck::CrossHatch] = c.cross;
  form_.saveAnswer = Chosen().u16string();
  app_->ButtonClick(FormButton::Create);

  EXPECT_TRUE(form_.errors.empty());
  EXPECT_EQ(LineDirections(ReadEntities(ReadFileBytes(Chosen()))), c.directions);
}

// -60 crossed gives the same set as 30 crossed (120 and 30), and an empty angle counts as 0, so
// crossed it gives 0 and 90.
INSTANTIATE_TEST_SUITE_P(Angles, HatchPatterns,
                         testing::Values(HatchPatternCase{"Horizontal", u"0.0", false, {0}},
                                         HatchPatternCase{"Thirty", u"30", false, {30}},
                                         HatchPatternCase{"ThirtyCrossed", u"30", true, {30, 120}},
                                         HatchPatternCase{"MinusSixtyCrossed", u"-60", true, {30, 120}},
                                         HatchPatternCase{"EmptyCrossed", u"", true, {0, 90}}),
                         [](const auto& info) { return std::string(info.param.label); });

// The window's angle field was stored only and the lines horizontal, as with
// "0": every text of a level angle draws those bytes.
TEST_F(CreateDxfTest, LevelAngleWithoutCrossDrawsTheHorizontalHatchByteForByte) {
  form_.checks[FormCheck::Hatch] = true;
  // Each call rewrites the same chosen file and returns its bytes, so runs can be compared byte
  // for byte.
  const auto drawing = [this](std::u16string_view angle) {
    form_.fields[FormField::HatchAngle] = angle;
    form_.saveAnswer = Chosen().u16string();
    app_->ButtonClick(FormButton::Create);
    return ReadFileBytes(Chosen());
  };
  const std::string horizontal = drawing(u"0");
  ASSERT_EQ(LineDirections(ReadEntities(horizontal)), std::set<int>{0});
  // Spaced "0", 180, -180.0 and -0 all draw level lines, so they must give exactly the bytes of
  // "0".
  for (const std::u16string_view angle : {u"0.0", u" 0 ", u"180", u"-180.0", u"-0"}) {
    EXPECT_EQ(drawing(angle), horizontal) << Utf16ToUtf8(angle);
  }
  EXPECT_TRUE(form_.errors.empty());
}

// Without hatching the angle field is not read, as the pitch field is not.
TEST_F(CreateDxfTest, AngleThatIsNoNumberIsIgnoredWithoutHatching) {
  // "x" in the angle field is not an error while hatching is off, and no LINE is drawn.
  form_.fields[FormField::HatchAngle] = u"x";
  form_.saveAnswer = Chosen().u16string();
  app_->ButtonClick(FormButton::Create);
  EXPECT_TRUE(form_.errors.empty());
  EXPECT_TRUE(OfType(ReadEntities(ReadFileBytes(Chosen())), "LINE").empty());
}

// Each test starts from a host on layer MARK, with text A at height 10.0.
class CreateHostTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ijcad_.layerShown = u"\"MARK\"";
    form_.fields[FormField::Text] = u"A";
    form_.fields[FormField::Height] = u"10.0";
  }
  // The layer is queried twice, then the pick request and COPYHIST, then the insert of typedPath
  // at the scripted point 12.5,30 with scale 1 and rotation 0; no erase follows.
  std::u16string PlainRun(std::u16string_view typedPath) const {
    return kLayerQuery + kLayerQuery + kPointRequest + kCopyHistory + u"-INSERT *" + std::u16string(typedPath) +
           u"\r12.5,30\r1 0 ";
  }
};

TEST_F(CreateHostTest, PlainRunOnTheHostLayerInsertsAtThePickedPoint) {
  app_->ButtonClick(FormButton::Create);

  const std::u16string path = TemporaryDrawing().u16string();
  EXPECT_EQ(ijcad_.Received(), PlainRun(path));
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  const ScriptedIjcad::Insertion& insertion = ijcad_.insertions[0];
  // The block name is the temporary drawing's path as typed.
  EXPECT_EQ(insertion.blockName, path);
  EXPECT_EQ(insertion.point, u"12.5,30");
  EXPECT_EQ(insertion.scale, u"1");
  EXPECT_EQ(insertion.rotation, u"0");
  const std::vector<ReadEntity> entities = ReadEntities(insertion.drawing);
  ExpectAllOnLayer(entities, "MARK");
  EXPECT_NEAR(TopOfLeadingA(entities), 10.0, 1e-6);
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));
  // The run's layer is the host's answer, MARK.
  EXPECT_EQ(app_->Values().currentLayer, u"MARK");
  EXPECT_TRUE(form_.errors.empty());
  EXPECT_TRUE(form_.messages.empty());
  // One step of the bar per character, the end, then 0.
  EXPECT_EQ(form_.progress.positions, (std::vector<int>{100, 200, 100, 0}));
}

// The layer is asked for again before the pick, but the drawing is written:
// a changed answer is not kept.
TEST_F(CreateHostTest, SecondLayerQueryLeavesTheRunsLayer) {
  // The second layer answer changes to OTHER, yet the drawing stays on MARK and the stored layer
  // stays MARK.
  ijcad_.layerShownLater = u"\"OTHER\"";
  app_->ButtonClick(FormButton::Create);
  EXPECT_EQ(ijcad_.Received(), PlainRun(TemporaryDrawing().u16string()));
  EXPECT_EQ(ijcad_.layerShown, u"\"OTHER\"");
  EXPECT_EQ(app_->Values().currentLayer, u"MARK");
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  ExpectAllOnLayer(ReadEntities(ijcad_.insertions[0].drawing), "MARK");
}

// Each drawn glyph brings the host's frame forward (the blank draws nothing);
// the two activations of the run add one each.
TEST_F(CreateHostTest, HostFrameComesForwardForEveryGlyph) {
  // "AB C" draws three glyphs, so the frame comes forward 3 times, plus 2 for the run's own
  // activations.
  form_.fields[FormField::Text] = u"AB C";
  app_->ButtonClick(FormButton::Create);
  EXPECT_EQ(std::ranges::count(desktop_.events, std::string("foreground")), 3 + 2);
}

// typedAfterRequest is what follows the pick request in the transcript: COPYHIST when a reply was
// read, nothing after an escape.
struct PickEndCase {
  const char* label;
  ScriptedIjcad::UserAnswer answer;
  std::u16string reply;
  std::u16string typedAfterRequest;
};

std::ostream& operator<<(std::ostream& out, const PickEndCase& c) { return out << c.label; }

class PickEnds : public CreateHostTest, public testing::WithParamInterface<PickEndCase> {};

TEST_P(PickEnds, InsertNothingAndRestoreTheWindow) {
  ijcad_.answer = GetParam().answer;
  ijcad_.pointReply = GetParam().reply;
  app_->ButtonClick(FormButton::Create);

  EXPECT_EQ(ijcad_.Received(), kLayerQuery + kLayerQuery + kPointRequest + GetParam().typedAfterRequest);
  EXPECT_TRUE(ijcad_.insertions.empty());
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));
  EXPECT_TRUE(form_.errors.empty());
}

// The replies "nil", "12.5 30.0" without parentheses and "(12.5)" with one coordinate are read and
// then rejected; an escape ends the run without reading.
INSTANTIATE_TEST_SUITE_P(
    Replies, PickEnds,
    testing::Values(PickEndCase{"Nil", ScriptedIjcad::UserAnswer::Reply, u"nil", kCopyHistory},
                    PickEndCase{"Escape", ScriptedIjcad::UserAnswer::Escape, u"", u""},
                    PickEndCase{"NoParenthesis", ScriptedIjcad::UserAnswer::Reply, u"12.5 30.0", kCopyHistory},
                    PickEndCase{"NotAPoint", ScriptedIjcad::UserAnswer::Reply, u"(12.5)", kCopyHistory}),
    [](const auto& info) { return std::string(info.param.label); });

// While the pick waits, the window's messages are handled: a second command,
// the font button, a check box or a key in a number field must not start or
// change anything.
TEST_F(CreateHostTest, ClicksDuringThePickWaitAreRefusedQuietly) {
  // clicked makes the handler act only once, at the first pump where the pick prompt is showing.
  bool clicked = false;
  desktop_.onPump = [&] {
    if (clicked || ijcad_.host.Prompt() != u"作成点(左下)を指示 : ") return;
    clicked = true;
    EXPECT_TRUE(form_.busy);
    app_->ButtonClick(FormButton::Create);
    app_->ButtonClick(FormButton::Convert);
    app_->ButtonClick(FormButton::Font);
    form_.checks[FormCheck::DxfOut] = true;
    app_->CheckBoxClick(FormCheck::DxfOut);
    form_.checks[FormCheck::NoOutline] = true;
    app_->CheckBoxClick(FormCheck::NoOutline);
    // NumberKeyPress returns false to refuse the key while busy, and true once the run has ended.
    EXPECT_FALSE(app_->NumberKeyPress(u'5'));
  };
  app_->ButtonClick(FormButton::Create);

  EXPECT_TRUE(clicked);
  EXPECT_EQ(ijcad_.Received(), PlainRun(TemporaryDrawing().u16string()));
  EXPECT_EQ(ijcad_.insertions.size(), 1u);
  EXPECT_TRUE(form_.fontDialogStarts.empty());
  // The refused check-box clicks are undone, so both boxes, the mode and the caption are unchanged
  // after the run.
  EXPECT_FALSE(form_.checks[FormCheck::DxfOut]);
  EXPECT_FALSE(form_.checks[FormCheck::NoOutline]);
  EXPECT_FALSE(form_.checks[FormCheck::Hatch]);
  EXPECT_FALSE(app_->Values().dxfMode);
  EXPECT_EQ(form_.createCaption, u"作成");
  // Only the outer run toggles busy, so none of the refused clicks started a command.
  EXPECT_EQ(form_.busyChanges, (std::vector<bool>{true, false}));
  EXPECT_TRUE(app_->NumberKeyPress(u'5'));
}

// A click that reaches the window after the pick's wait has ended, while the
// reply is read and the lettering inserted, is met before the window turns
// idle, and refused like those during the wait: no convert command follows.
TEST_F(CreateHostTest, ClickArrivingAfterTheLastWaitIsMetWhileTheWindowIsBusy) {
  // met turns true at the first pump after the insertion is recorded, which proves the app still
  // pumps after the insert while busy.
  bool met = false;
  desktop_.onPump = [&] {
    if (met || ijcad_.insertions.empty()) return;
    met = true;
    EXPECT_TRUE(form_.busy);
    app_->ButtonClick(FormButton::Convert);
  };
  app_->ButtonClick(FormButton::Create);

  EXPECT_TRUE(met) << "the window met the click";
  EXPECT_EQ(ijcad_.Received(), PlainRun(TemporaryDrawing().u16string()));
  EXPECT_EQ(form_.windowStates, (std::vector<std::string>{"minimize", "restore"}));
  EXPECT_EQ(form_.busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(CreateHostTest, WithoutARunningHostEndsQuietlyBeforeWriting) {
  ijcad_.host.Close();
  app_->ButtonClick(FormButton::Create);
  EXPECT_EQ(ijcad_.Received(), u"");
  // The host check comes before writing, so no temporary drawing appears.
  EXPECT_FALSE(fs::exists(TemporaryDrawing()));
  EXPECT_TRUE(form_.errors.empty());
  EXPECT_TRUE(form_.messages.empty());
}

// A layer the drawing cannot carry ends the run with an error naming it.
class RefusedLayers : public CreateHostTest, public testing::WithParamInterface<std::u16string> {};

// A refused layer stops the run after the first layer query, before the temporary drawing is
// written.
TEST_P(RefusedLayers, EndTheRunBeforeAnythingIsWritten) {
  ijcad_.layerShown = GetParam();
  app_->ButtonClick(FormButton::Create);
  EXPECT_EQ(ijcad_.Received(), kLayerQuery);
  EXPECT_FALSE(fs::exists(TemporaryDrawing()));
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_TRUE(form_.errors[0].starts_with(u"layer \"")) << Utf16ToUtf8(form_.errors[0]);
}

// An empty name, a tab, a name in Hangul and an unquoted reply are all refused.
INSTANTIATE_TEST_SUITE_P(Layers, RefusedLayers,
                         testing::Values(u"\"\"", u"\"\t\"", u"\"한글\"", u"X"));

TEST_F(CreateHostTest, UnwritableTemporaryDrawingEndsWithTheWritersErrorAndTypesNoInsert) {
  // The missing folder makes the temporary write fail; the error names the drawing's path, and the
  // window is never minimised.
  Start(dir_.Path() / "missing" / "Sorvane.exe");
  app_->ButtonClick(FormButton::Create);
  EXPECT_EQ(ijcad_.Received(), kLayerQuery);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_NE(form_.errors[0].find(TemporaryDrawing().u16string()), std::u16string::npos)
      << Utf16ToUtf8(form_.errors[0]);
  EXPECT_TRUE(form_.messages.empty());
  EXPECT_TRUE(form_.windowStates.empty());
}

// A blank ends an entry in the host: a drawing beside an executable in a
// folder with a blank is typed by its blank-free name.
TEST_F(CreateHostTest, PathWithABlankIsTypedByItsBlankFreeName) {
  fs::create_directory(dir_.Path() / "Program Files");
  // The link gives the blank-free name a real target, so the host can read the drawing through it.
  fs::create_directory_symlink(dir_.Path() / "Program Files", dir_.Path() / "PROGRA~1");
  Start(dir_.Path() / "Program Files" / "Sorvane.exe");
  const fs::path blankFree = dir_.Path() / "PROGRA~1" / "Sorvane.dxf";
  // blankFreeNames supplies the blank-free name for the temporary drawing.
  files_.blankFreeNames[TemporaryDrawing()] = blankFree;
  app_->ButtonClick(FormButton::Create);

  EXPECT_EQ(ijcad_.Received(), PlainRun(blankFree.u16string()));
  ASSERT_EQ(ijcad_.insertions.size(), 1u);
  // missingDrawings stays empty: the host found the drawing by its typed name.
  EXPECT_TRUE(ijcad_.missingDrawings.empty());
  ExpectAllOnLayer(ReadEntities(ijcad_.insertions[0].drawing), "MARK");
}

TEST_F(CreateHostTest, PathWithABlankAndNoBlankFreeNameIsNeverTyped) {
  fs::create_directory(dir_.Path() / "Program Files");
  // Without a blank-free name, the run reports an error naming the folder and types nothing past
  // the first layer query.
  Start(dir_.Path() / "Program Files" / "Sorvane.exe");
  app_->ButtonClick(FormButton::Create);

  EXPECT_EQ(ijcad_.Received(), kLayerQuery);
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_NE(form_.errors[0].find(u"Program Files"), std::u16string::npos);
  EXPECT_TRUE(ijcad_.insertions.empty());
}

// The drawing gone when the host should read it (another program removed it).
TEST_F(CreateHostTest, MissingDrawingAfterTheRunIsReportedAndNothingIsTyped) {
  // hidden makes the written drawing look absent; this is shown as a message, not as an error, and
  // no insert is typed.
  files_.hidden.insert(TemporaryDrawing());
  app_->ButtonClick(FormButton::Create);
  EXPECT_EQ(ijcad_.Received(), kLayerQuery);
  EXPECT_EQ(form_.messages, (std::vector<ShownMessage>{{u"DXFファイルの作成に失敗しました. ", u"Sorvane"}}));
  EXPECT_TRUE(ijcad_.insertions.empty());
}

}  // namespace
