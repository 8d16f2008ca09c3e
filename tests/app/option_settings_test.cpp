// The options dialog's keys and the escaped text of several lines in the
// settings file: absent keys letter as before, set values come back.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/option_settings.h"
#include "app/settings.h"
#include "tests/app/app_fixture.h"
#include "tests/app/ini_file_profile.h"

namespace {

namespace fs = std::filesystem;

class OptionSettingsTest : public AppTest {
 protected:
  // The window closed and started again on the same settings; the text field
  // shows something else until the settings are read.
  void Restart() {
    app_->WindowClosing();
    form_.fields[FormField::Text] = u"-";
    Start(executable_);
  }
};

TEST_F(OptionSettingsTest, OptionsComeBackAfterARestart) {
  LetteringTexts options = DefaultLetteringTexts();
  options.vertical = true;
  options.proportional = true;
  options.lineSpacing = u"2";
  options.alignment = u"center";
  options.unite = true;
  options.offset = u"0.5";
  options.join = u"square";
  options.miterLimit = u"4";
  options.borders = u"1, 3";
  form_.optionsAnswer = options;
  app_->OptionsClick();
  Restart();

  EXPECT_EQ(app_->Values().options, options);
  EXPECT_EQ(settings_.values.at(u"Borders"), u"1, 3");
  EXPECT_EQ(settings_.values.at(u"Vertical"), u"1");
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ Ｐ明朝  [詳細設定]");
}

TEST_F(OptionSettingsTest, OptionsClearedInTheDialogStayCleared) {
  LetteringTexts options = DefaultLetteringTexts();
  options.kerning = true;
  options.borders = u"2";
  form_.optionsAnswer = options;
  app_->OptionsClick();
  Restart();
  form_.optionsAnswer = DefaultLetteringTexts();
  app_->OptionsClick();
  Restart();

  EXPECT_FALSE(AnyDialogOptionSet(app_->Values().options));
  EXPECT_EQ(settings_.values.at(u"Kerning"), u"0");
  EXPECT_EQ(settings_.values.at(u"Borders"), u"");
}

// Each option of the dialog reaches the settings file through its row alone:
// set, it is written under the row's key and read back into the row's member.
TEST(OptionSettingsRows, EveryDialogOptionRoundTripsThroughItsKey) {
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.place != OptionPlace::kOptionsDialog) continue;
    SCOPED_TRACE(Utf16ToUtf8(row.settingsKey));
    LetteringTexts texts = DefaultLetteringTexts();
    if (row.flag) texts.*row.flag = true;
    if (row.text) texts.*row.text = row.kind == OptionKind::kChoice ? row.choices.back().value : u"1.25";
    MemoryProfile profile;
    WriteDialogSettings(profile, texts);
    EXPECT_EQ(profile.values.at(std::u16string(row.settingsKey)), row.flag ? u"1" : texts.*row.text);
    EXPECT_EQ(ReadDialogSettings(profile), texts);
  }
}

// The curves' keys are written only once one of them is set: a file that
// holds the other dialog keys stays without them; set and cleared again they
// are written cleared, so the cleared values come back.
TEST_F(OptionSettingsTest, CurveKeysAppearOnlyOnceSetAndStayCleared) {
  LetteringTexts options = DefaultLetteringTexts();
  options.vertical = true;
  form_.optionsAnswer = options;
  app_->OptionsClick();
  Restart();
  EXPECT_EQ(settings_.values.at(u"Vertical"), u"1");
  EXPECT_FALSE(settings_.values.contains(u"Tolerance"));
  EXPECT_FALSE(settings_.values.contains(u"Arcs"));

  options.tolerance = u"0.02";
  options.arcs = true;
  form_.optionsAnswer = options;
  app_->OptionsClick();
  Restart();
  EXPECT_EQ(app_->Values().options, options);
  EXPECT_EQ(settings_.values.at(u"Tolerance"), u"0.02");
  EXPECT_EQ(settings_.values.at(u"Arcs"), u"1");

  options.tolerance.clear();
  options.arcs = false;
  form_.optionsAnswer = options;
  app_->OptionsClick();
  Restart();
  EXPECT_EQ(app_->Values().options, options);
  EXPECT_EQ(settings_.values.at(u"Tolerance"), u"");
  EXPECT_EQ(settings_.values.at(u"Arcs"), u"0");
}

// Only a tolerance set: the dialog's other keys stay out of the file.
TEST_F(OptionSettingsTest, ToleranceAloneWritesOnlyTheCurveKeys) {
  LetteringTexts options = DefaultLetteringTexts();
  options.tolerance = u"0.1";
  form_.optionsAnswer = options;
  app_->OptionsClick();
  Restart();
  EXPECT_EQ(app_->Values().options.tolerance, u"0.1");
  EXPECT_FALSE(settings_.values.contains(u"Vertical"));
  EXPECT_EQ(settings_.values.at(u"Arcs"), u"0");
}

// A value the dialog did not check is kept as typed, for the run to refuse.
TEST_F(OptionSettingsTest, StoredValuesAreReadAsTyped) {
  settings_.values = {{u"Align", u"middle"}, {u"LineSpacing", u"x"}, {u"Union", u"7"}};
  Start(executable_);
  EXPECT_EQ(app_->Values().options.alignment, u"middle");
  EXPECT_EQ(app_->Values().options.lineSpacing, u"x");
  EXPECT_TRUE(app_->Values().options.unite);
  EXPECT_EQ(app_->Values().options.join, u"round");
}

struct TextCase {
  const char* name;
  std::u16string text;         // in the field
  std::u16string stored;       // the "Text" value
  const char16_t* escapeMark;  // the "TextEscaped" value, or none
};

class StoredText : public OptionSettingsTest, public testing::WithParamInterface<TextCase> {};

TEST_P(StoredText, IsWrittenSoAndReadBack) {
  form_.fields[FormField::Text] = GetParam().text;
  Restart();
  EXPECT_EQ(settings_.values.at(u"Text"), GetParam().stored);
  if (GetParam().escapeMark) {
    EXPECT_EQ(settings_.values.at(u"TextEscaped"), GetParam().escapeMark);
  } else {
    EXPECT_FALSE(settings_.values.contains(u"TextEscaped"));
  }
  EXPECT_EQ(form_.fields[FormField::Text], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredText,
    testing::Values(TextCase{"SingleLineAsIs", u"C:\\new\\n 袋", u"C:\\new\\n 袋", nullptr},
                    TextCase{"TwoLinesEscaped", u"袋\n文字", u"袋\\n文字", u"1"},
                    TextCase{"BackslashesOfSeveralLines", u"a\\n\nb\\", u"a\\\\n\\nb\\\\", u"1"},
                    TextCase{"CarriageReturnKept", u"a\r\nb", u"a\\r\\nb", u"1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of version 1.21b: no mark, and the text as typed.
TEST_F(OptionSettingsTest, OldTextWithBackslashesIsReadVerbatim) {
  settings_.values = {{u"Text", u"C:\\new\\\\x"}};
  Start(executable_);
  EXPECT_EQ(form_.fields[FormField::Text], u"C:\\new\\\\x");
}

TEST_F(OptionSettingsTest, ASingleLineAfterSeveralClearsTheMark) {
  form_.fields[FormField::Text] = u"a\nb";
  Restart();
  form_.fields[FormField::Text] = u"a\\nb";
  Restart();
  EXPECT_EQ(settings_.values.at(u"TextEscaped"), u"0");
  EXPECT_EQ(form_.fields[FormField::Text], u"a\\nb");
}

// The real file: one line per key, whatever the text holds.
TEST(OptionSettingsFile, SeveralLinesStayOneLineOfTheFile) {
  TempDir dir;
  const fs::path file = dir.Path() / "Sorvane.ini";
  const SystemCodePage shiftJis{932};
  IniFileProfile profile(file, shiftJis);
  FakeForm form;
  form.fields[FormField::Text] = u"A\nB";
  WriteSettings(profile, form);
  const std::string bytes = ReadFileBytes(file);
  EXPECT_NE(bytes.find("\r\nText=A\\nB\r\nTextEscaped=1\r\n"), std::string::npos) << bytes;

  FakeForm again;
  ReadSettings(profile, again, [](FormCheck, bool) {});
  EXPECT_EQ(again.fields[FormField::Text], u"A\nB");
}

}  // namespace
