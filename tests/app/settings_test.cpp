// Start-up and exit through the settings file: its twelve keys, their rules,
// and the file itself in the legacy code page.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/app/ini_file_profile.h"
#include "app/settings.h"
#include "dxf/file_error.h"
#include "tests/app/app_fixture.h"

namespace {

namespace fs = std::filesystem;

// The profile reads and writes the file's bytes in code page 932, and the expected byte strings
// below are given in that code page.
const SystemCodePage kShiftJis{932};

// The order in which every key is written at exit while CrossHatch has never been set. CrossHatch
// is not in this list because it is written only once its box has been checked.
const std::vector<std::u16string> kKeysInOrder = {u"TextH",     u"TextW",      u"TextO",  u"TextB",
                                                  u"HatchP",    u"HatchR",     u"NoOutLine",
                                                  u"Haatch",    u"DxfOut",     u"Text",   u"Font"};

// The file a first start writes at exit, byte for byte (CP932, CR LF):
// version 1.21b's keys only.
const std::string kFirstStartFile =
    "[Sorvane]\r\nTextH=200.0\r\nTextW=1.0\r\nTextO=0.0\r\nTextB=5\r\nHatchP=2.0\r\nHatchR=0.0\r\n"
    "NoOutLine=0\r\nHaatch=0\r\nDxfOut=0\r\nText=AutoCAD\r\nFont=\x82\x6c\x82\x72 \x82\x6f\x96\xbe\x92\xa9\r\n";

using SettingsTest = AppTest;

// The form as the fixture leaves it after start-up must show each default. The whole fields map is
// compared, so no other field may have been set.
TEST_F(SettingsTest, FirstStartShowsEveryDefaultAndWritesExactlyThoseAtExit) {
  EXPECT_EQ(form_.fields, (std::map<FormField, std::u16string>{{FormField::Height, u"200.0"},
                                                               {FormField::Width, u"1.0"},
                                                               {FormField::Oblique, u"0.0"},
                                                               {FormField::Text, u"AutoCAD"},
                                                               {FormField::Division, u"5"},
                                                               {FormField::Pitch, u"2.0"},
                                                               {FormField::HatchAngle, u"0.0"}}));
  EXPECT_EQ(form_.divisionCount, 5);
  EXPECT_FALSE(form_.checks[FormCheck::NoOutline]);
  EXPECT_FALSE(form_.checks[FormCheck::Hatch]);
  EXPECT_FALSE(form_.checks[FormCheck::DxfOut]);
  EXPECT_FALSE(form_.checks[FormCheck::CrossHatch]);
  EXPECT_EQ(form_.fieldsEnabled, (std::map<FormField, bool>{{FormField::HatchAngle, false}}));
  EXPECT_EQ(form_.createCaption, u"作成");
  EXPECT_EQ(form_.textFont, (FaceStyle{u"ＭＳ Ｐ明朝"}));
  // The glyph side is given the same face and style that the form shows.
  EXPECT_EQ(glyphs_.faces.back(), form_.textFont);
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ Ｐ明朝");

  // Closing the window writes the settings, and writtenKeys records the order of the writes.
  app_->WindowClosing();
  EXPECT_EQ(settings_.writtenKeys, kKeysInOrder);
  EXPECT_EQ(settings_.values, (std::map<std::u16string, std::u16string>{
                                  {u"TextH", u"200.0"}, {u"TextW", u"1.0"}, {u"TextO", u"0.0"}, {u"TextB", u"5"},
                                  {u"HatchP", u"2.0"}, {u"HatchR", u"0.0"}, {u"NoOutLine", u"0"}, {u"Haatch", u"0"},
                                  {u"DxfOut", u"0"}, {u"Text", u"AutoCAD"}, {u"Font", u"ＭＳ Ｐ明朝"}}));
}

// Uses a real file beside the executable: the path keeps the stem and takes the .ini extension.
// Reading with no file present yields the defaults, and writing them must give kFirstStartFile
// byte for byte.
TEST(SettingsFile, FirstStartWritesTheFileInTheCodePageAndReadsItBack) {
  TempDir dir;
  const fs::path file = SettingsFilePath(dir.Path() / "Sorvane.exe");
  EXPECT_EQ(file, dir.Path() / "Sorvane.ini");
  IniFileProfile profile(file, kShiftJis);
  FakeForm form;
  // ReadSettings sets each check box through this callback rather than on the form directly.
  ReadSettings(profile, form, [&](FormCheck box, bool checked) { form.checks[box] = checked; });
  WriteSettings(profile, form);
  EXPECT_EQ(ReadFileBytes(file), kFirstStartFile);

  FakeForm again;
  // The Text field is emptied first, so an equal result can only have come from the file.
  again.fields[FormField::Text] = u"";
  ReadSettings(profile, again, [&](FormCheck box, bool checked) { again.checks[box] = checked; });
  EXPECT_EQ(again.fields, form.fields);
  EXPECT_EQ(again.textFont, form.textFont);
}

struct CheckStartCase {
  const char* label;
  std::map<std::u16string, std::u16string> stored;
  bool noOutlineChecked, hatchChecked, crossChecked;
};

// gtest prints a parameter with this operator, so a failing case shows its label.
std::ostream& operator<<(std::ostream& out, const CheckStartCase& c) { return out << c.label; }

class CheckStarts : public AppTest, public testing::WithParamInterface<CheckStartCase> {};

// The boxes are read in table order with their handlers running; the hatch's
// fields take input as hatching ends up.
TEST_P(CheckStarts, SettleAsTheCouplingsSay) {
  // Only the listed keys are stored, and every other key reads as its default.
  settings_.values = GetParam().stored;
  Start(executable_);
  EXPECT_EQ(form_.checks[FormCheck::NoOutline], GetParam().noOutlineChecked);
  EXPECT_EQ(form_.checks[FormCheck::Hatch], GetParam().hatchChecked);
  EXPECT_EQ(form_.checks[FormCheck::CrossHatch], GetParam().crossChecked);
  EXPECT_FALSE(form_.fieldsEnabled.contains(FormField::Pitch));
  // The angle field's enabled state follows hatching as it ends up after all the boxes have been
  // read.
  EXPECT_EQ(form_.fieldsEnabled[FormField::HatchAngle], GetParam().hatchChecked);
}

// Haatch settles last. For example, in NoOutlineOnly, reading NoOutLine=1 checks hatching through
// the coupling, then reading Haatch=0 clears hatching, and clearing hatching clears NoOutline
// again. CrossHatch falls the same way in CrossWithoutHatching.
INSTANTIATE_TEST_SUITE_P(
    Combinations, CheckStarts,
    testing::Values(CheckStartCase{"Both", {{u"NoOutLine", u"1"}, {u"Haatch", u"1"}}, true, true, false},
                    CheckStartCase{"NoOutlineOnly", {{u"NoOutLine", u"1"}, {u"Haatch", u"0"}}, false, false, false},
                    CheckStartCase{"HatchOnly", {{u"NoOutLine", u"0"}, {u"Haatch", u"1"}}, false, true, false},
                    CheckStartCase{"Neither", {{u"NoOutLine", u"0"}, {u"Haatch", u"0"}}, false, false, false},
                    CheckStartCase{"CrossWithHatching", {{u"CrossHatch", u"1"}, {u"Haatch", u"1"}}, false, true, true},
                    CheckStartCase{"CrossWithoutHatching", {{u"CrossHatch", u"1"}, {u"Haatch", u"0"}}, false, false,
                                   false},
                    CheckStartCase{"CrossAndNoOutline",
                                   {{u"NoOutLine", u"1"}, {u"CrossHatch", u"1"}, {u"Haatch", u"1"}},
                                   true,
                                   true,
                                   true}),
    [](const auto& info) { return std::string(info.param.label); });

// The angle and the cross come back at the next start; hatching on.
TEST_F(SettingsTest, HatchAngleAndCrossRoundTrip) {
  form_.fields[FormField::HatchAngle] = u"-22.5";
  form_.checks[FormCheck::CrossHatch] = true;
  // The click handler turns hatching on through the coupling, which is why Haatch is written as 1
  // at exit.
  app_->CheckBoxClick(FormCheck::CrossHatch);
  app_->WindowClosing();
  EXPECT_EQ(settings_.values[u"HatchR"], u"-22.5");
  EXPECT_EQ(settings_.values[u"CrossHatch"], u"1");
  EXPECT_EQ(settings_.values[u"Haatch"], u"1");

  // The form is set to differ from what was stored, so the checks after Start prove that the
  // values came back from the file.
  form_.fields[FormField::HatchAngle] = u"0";
  form_.checks[FormCheck::CrossHatch] = false;
  form_.checks[FormCheck::Hatch] = false;
  Start(executable_);
  EXPECT_EQ(form_.fields[FormField::HatchAngle], u"-22.5");
  EXPECT_TRUE(form_.checks[FormCheck::CrossHatch]);
  EXPECT_TRUE(form_.checks[FormCheck::Hatch]);
  EXPECT_TRUE(form_.fieldsEnabled[FormField::HatchAngle]);

  // Once in the file, the key stays, so that a cleared box stays cleared.
  form_.checks[FormCheck::Hatch] = false;
  // Clearing hatching also clears the cross, and the key already in the file is rewritten as 0.
  app_->CheckBoxClick(FormCheck::Hatch);
  app_->WindowClosing();
  EXPECT_EQ(settings_.values[u"CrossHatch"], u"0");
}

// A key of a later version is written only once its option is set.
TEST_F(SettingsTest, CrossHatchKeyIsWrittenOnlyOnceSet) {
  form_.checks[FormCheck::Hatch] = true;
  app_->CheckBoxClick(FormCheck::Hatch);
  app_->WindowClosing();
  // Haatch set alone does not create the CrossHatch key.
  EXPECT_FALSE(settings_.values.contains(u"CrossHatch"));
  EXPECT_EQ(settings_.values[u"Haatch"], u"1");
}

TEST_F(SettingsTest, DxfOutStartsInDxfMode) {
  settings_.values = {{u"DxfOut", u"1"}};
  Start(executable_);
  // DxfOut=1 puts the application into DXF mode at start-up and changes the create button's
  // caption to "DXF".
  EXPECT_TRUE(app_->Values().dxfMode);
  EXPECT_EQ(form_.createCaption, u"DXF");
}

struct ValueRuleCase {
  const char* label;
  std::u16string key;
  std::u16string stored;
  FormField field;  // where the value shows
  std::u16string shown;
};

std::ostream& operator<<(std::ostream& out, const ValueRuleCase& c) { return out << c.label; }

class ValueRules : public AppTest, public testing::WithParamInterface<ValueRuleCase> {};

TEST_P(ValueRules, ReadAsStored) {
  settings_.values = {{GetParam().key, GetParam().stored}};
  Start(executable_);
  EXPECT_EQ(form_.fields[GetParam().field], GetParam().shown);
}

// Text values are shown unchanged, though anything over 2047 characters is cut. TextB is read as
// an integer, decimal or 0x hex, and clamped to 1..10, so "0xA" shows 10, "12" shows 10 and "-3"
// shows 1. A value that is not a number, does not fit in 32 bits, or is a bare "0x" falls back to
// 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, ValueRules,
    testing::Values(ValueRuleCase{"HeightNotANumberShownUnchanged", u"TextH", u"abc", FormField::Height, u"abc"},
                    ValueRuleCase{"TextKeptAsTyped", u"Text", u" 袋 文字 ", FormField::Text, u" 袋 文字 "},
                    ValueRuleCase{"TextCutAt2047", u"Text", std::u16string(3000, u'x'), FormField::Text,
                                  std::u16string(2047, u'x')},
                    ValueRuleCase{"PositionDecimal", u"TextB", u"7", FormField::Division, u"7"},
                    ValueRuleCase{"PositionHexadecimal", u"TextB", u"0xA", FormField::Division, u"10"},
                    ValueRuleCase{"PositionAboveRangeClamped", u"TextB", u"12", FormField::Division, u"10"},
                    ValueRuleCase{"PositionBelowRangeClamped", u"TextB", u"0", FormField::Division, u"1"},
                    ValueRuleCase{"PositionNegativeClamped", u"TextB", u"-3", FormField::Division, u"1"},
                    ValueRuleCase{"PositionNotANumberDefault", u"TextB", u"five", FormField::Division, u"5"},
                    ValueRuleCase{"PositionOutOf32BitsDefault", u"TextB", u"99999999999", FormField::Division, u"5"},
                    ValueRuleCase{"PositionEmptyHexDefault", u"TextB", u"0x", FormField::Division, u"5"}),
    [](const auto& info) { return std::string(info.param.label); });

struct BoolRuleCase {
  const char* label;
  std::u16string stored;
  bool checked;
};

std::ostream& operator<<(std::ostream& out, const BoolRuleCase& c) { return out << c.label; }

class BoolRules : public AppTest, public testing::WithParamInterface<BoolRuleCase> {};

TEST_P(BoolRules, AnyIntegerButZeroIsTrue) {
  settings_.values = {{u"Haatch", GetParam().stored}};
  Start(executable_);
  EXPECT_EQ(form_.checks[FormCheck::Hatch], GetParam().checked);
}

// Any integer, including hex and negative ones, is true unless it is zero. "true" and an empty
// value are not integers, so they read as unchecked.
INSTANTIATE_TEST_SUITE_P(Rules, BoolRules,
                         testing::Values(BoolRuleCase{"One", u"1", true}, BoolRuleCase{"Two", u"2", true},
                                         BoolRuleCase{"Negative", u"-1", true}, BoolRuleCase{"Hex", u"0x10", true},
                                         BoolRuleCase{"Zero", u"0", false}, BoolRuleCase{"HexZero", u"0x0", false},
                                         BoolRuleCase{"Word", u"true", false}, BoolRuleCase{"Empty", u"", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsTest, EmptyFontKeepsTheDesignerFaceAndAStoredFaceIsUsed) {
  // An empty Font value keeps the face set in the form's design. Start is run again below with a
  // stored face to show that a non-empty value replaces it.
  settings_.values = {{u"Font", u""}};
  Start(executable_);
  EXPECT_EQ(form_.textFont.face, u"ＭＳ Ｐ明朝");

  settings_.values = {{u"Font", u"ＭＳ ゴシック"}};
  Start(executable_);
  EXPECT_EQ(form_.textFont.face, u"ＭＳ ゴシック");
  EXPECT_EQ(glyphs_.faces.back().face, u"ＭＳ ゴシック");
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ ゴシック");
}

TEST_F(SettingsTest, WritingStopsAtTheFirstFailingKeyWithAnErrorNamingTheFile) {
  // The write of HatchP fails, so only the four keys before it are written, and exactly one error
  // names the file.
  settings_.failingKey = u"HatchP";
  app_->WindowClosing();
  EXPECT_EQ(settings_.writtenKeys, (std::vector<std::u16string>{u"TextH", u"TextW", u"TextO", u"TextB"}));
  ASSERT_EQ(form_.errors.size(), 1u);
  EXPECT_NE(form_.errors[0].find(u"Sorvane.ini"), std::u16string::npos);
}

TEST(SettingsFile, UnwritableFileFailsNamingIt) {
  TempDir dir;
  // The directory "missing" does not exist, so writing must throw FileError with the file name in
  // its message.
  IniFileProfile profile(dir.Path() / "missing" / "Sorvane.ini", kShiftJis);
  try {
    profile.WriteText(kSettingsSection, u"TextH", u"1");
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("Sorvane.ini"), std::string::npos) << error.what();
  }
}

// The file as the Windows functions read it: sections and keys in any ASCII
// case, blanks around them, quotes around a value, other sections kept.
TEST(SettingsFile, ReadsAndUpdatesAFileWrittenElsewhere) {
  TempDir dir;
  const fs::path file = dir.Path() / "Sorvane.ini";
  WriteFileBytes(file,
                 "; notes\r\n[Other]\r\nTextH=9\r\n\r\n[SORVANE]\r\n  texth  =  \"12.5\"  \r\nText = 'A B'\r\n"
                 "Font=\x82\x6c\x82\x72 \x96\xbe\x92\xa9\r\n\r\n[Last]\r\nx=1\r\n");
  IniFileProfile profile(file, kShiftJis);
  // The section [SORVANE] and the key "texth" match in any case, and the blanks and the double
  // quotes around the value are dropped.
  EXPECT_EQ(profile.ReadText(kSettingsSection, u"TextH", u"-"), u"12.5");
  EXPECT_EQ(profile.ReadText(kSettingsSection, u"Text", u"-"), u"A B");
  // The value's bytes are converted from code page 932 into the UTF-16 text that the test expects.
  EXPECT_EQ(profile.ReadText(kSettingsSection, u"Font", u"-"), u"ＭＳ 明朝");
  // A key absent from the section gives back the default passed in.
  EXPECT_EQ(profile.ReadText(kSettingsSection, u"TextW", u"-"), u"-");

  // The existing line is replaced as "TextH=3.5", in the given casing and without its blanks and
  // quotes. The new key TextB is added at the end of its section, ahead of the blank line, and the
  // other sections and the comment stay byte for byte.
  profile.WriteText(kSettingsSection, u"TextH", u"3.5");
  profile.WriteInteger(kSettingsSection, u"TextB", 7);
  EXPECT_EQ(ReadFileBytes(file),
            "; notes\r\n[Other]\r\nTextH=9\r\n\r\n[SORVANE]\r\nTextH=3.5\r\nText = 'A B'\r\n"
            "Font=\x82\x6c\x82\x72 \x96\xbe\x92\xa9\r\nTextB=7\r\n\r\n[Last]\r\nx=1\r\n");
}

}  // namespace
