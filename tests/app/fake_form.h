/*
 * Stands in for the application's main window in tests. Each Form override reads or writes a plain
 * public member, so a test sets field texts, check states and dialog answers beforehand and
 * inspects what was recorded afterwards. Each dialog method first records what it was shown and
 * then returns the answer the test scripted, and an empty optional answer is returned as no value.
 * Window state, busy and progress calls are kept in order, so a test can check the sequence as
 * well as the final state.
 */
#pragma once
// The main window as plain members, starting with texts other than the
// defaults (so that a test sees the settings set them); its dialogs answer as
// the test scripts them and record what they were shown.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "tests/support/recording_progress.h"

// One message box or question as it was shown, compared as a whole through the defaulted equality.
struct ShownMessage {
  std::u16string text;
  std::u16string caption;
  bool operator==(const ShownMessage&) const = default;
};

class FakeForm final : public Form {
 public:
  // Uses at(), so reading a field that has no entry in fields throws std::out_of_range instead of
  // returning an empty text.
  std::u16string FieldText(FormField field) const override { return fields.at(field); }
  void SetFieldText(FormField field, std::u16string_view text) override { fields[field] = text; }
  void SetFieldEnabled(FormField field, bool enabled) override { fieldsEnabled[field] = enabled; }
  int DivisionCount() const override { return divisionCount; }
  // Keeps the Division field's text in step with the count, so 12 also sets the field to u"12";
  // widening each char works because to_string gives only ASCII digits and a minus sign.
  void SetDivisionCount(int position) override {
    divisionCount = position;
    const std::string digits = std::to_string(position);
    fields[FormField::Division] = std::u16string(digits.begin(), digits.end());
  }
  // Also at(): only the four boxes seeded below can be read before a test or the application sets
  // another.
  bool IsChecked(FormCheck box) const override { return checks.at(box); }
  void SetChecked(FormCheck box, bool checked) override { checks[box] = checked; }
  void SetCreateCaption(std::u16string_view text) override { createCaption = text; }
  void SetFontLabel(std::u16string_view text) override { fontLabel = text; }
  FaceStyle TextFont() const override { return textFont; }
  void SetTextFont(const FaceStyle& font) override { textFont = font; }
  ProgressIndicator& Progress() override { return progress; }
  void Minimize() override { windowStates.push_back("minimize"); }
  void Restore() override { windowStates.push_back("restore"); }
  // busy holds only the last value, while busyChanges keeps every call, so a test can see that
  // busy was set and then cleared.
  void SetBusy(bool b) override {
    busy = b;
    busyChanges.push_back(b);
  }
  // The offered name is recorded even when saveAnswer is empty, so a test can check what was
  // offered on a declined save.
  std::optional<std::u16string> AskSaveName(std::u16string_view offered) override {
    offeredNames.emplace_back(offered);
    return saveAnswer;
  }
  std::optional<std::u16string> AskListName() override {
    ++listDialogs;
    return listAnswer;
  }
  std::optional<FaceStyle> AskFont(const FaceStyle& initial) override {
    fontDialogStarts.push_back(initial);
    return fontAnswer;
  }
  void ShowMessage(std::u16string_view text, std::u16string_view caption) override {
    messages.push_back({std::u16string(text), std::u16string(caption)});
  }
  bool AskYesNo(std::u16string_view text, std::u16string_view caption) override {
    questions.push_back({std::u16string(text), std::u16string(caption)});
    return yesAnswer;
  }
  void ShowError(std::u16string_view message) override { errors.emplace_back(message); }
  void ShowAbout() override { ++aboutShown; }
  std::optional<LetteringTexts> AskLetteringOptions(const LetteringTexts& initial) override {
    optionDialogStarts.push_back(initial);
    return optionsAnswer;
  }

  std::map<FormField, std::u16string> fields = {
      {FormField::Height, u"200.0"}, {FormField::Width, u"1.0"}, {FormField::Oblique, u"0.0"},
      {FormField::Text, u"IJCAD"},   {FormField::Division, u"5"}, {FormField::Pitch, u"2.0"},
      {FormField::HatchAngle, u"0"},
  };
  // Only the fields the application turned on or off.
  std::map<FormField, bool> fieldsEnabled;
  // Starts at 5 to match the Division field's u"5"; assigning either member directly does not
  // update the other, only SetDivisionCount keeps both in step.
  int divisionCount = 5;
  std::map<FormCheck, bool> checks = {{FormCheck::DxfOut, false},
                                      {FormCheck::Hatch, false},
                                      {FormCheck::NoOutline, false},
                                      {FormCheck::CrossHatch, false}};
  std::u16string createCaption = u"作成";
  std::u16string fontLabel = u"FontName : ";
  FaceStyle textFont{u"ＭＳ Ｐ明朝"};
  // Progress() returns this member by reference, so every progress call the application makes is
  // recorded here.
  RecordingProgress progress;
  std::vector<std::string> windowStates;
  bool busy = false;
  std::vector<bool> busyChanges;

  // Empty unless a test sets it, so by default no save name is given back.
  std::optional<std::u16string> saveAnswer;
  std::vector<std::u16string> offeredNames;
  std::optional<std::u16string> listAnswer;
  int listDialogs = 0;
  std::optional<FaceStyle> fontAnswer;
  std::vector<FaceStyle> fontDialogStarts;
  // Unlike the other answers this one has a value from the start: every question is answered yes
  // unless a test changes it.
  bool yesAnswer = true;
  std::vector<ShownMessage> messages;
  std::vector<ShownMessage> questions;
  std::vector<std::u16string> errors;
  int aboutShown = 0;
  std::optional<LetteringTexts> optionsAnswer;
  std::vector<LetteringTexts> optionDialogStarts;
};
