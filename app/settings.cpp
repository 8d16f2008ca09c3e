#include "app/settings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/line_break_escape.h"
#include "app/option_settings.h"

namespace {

enum class SettingKind {
  Text,      // a field's text
  Position,  // the up-down's curve division count
  Check,     // a check box, stored as 1 or 0
  Face,      // the face name of the text field's font
  Lines,     // the text field's text, escaped when it has line breaks
};

// Marks a "Text" value whose line breaks and backslashes are escaped.
constexpr std::u16string_view kTextEscapedKey = u"TextEscaped";

// A lettering option's key is the catalogue's; the window's other keys are its own.
struct Setting {
  std::u16string_view key;
  SettingKind kind;
  FormField field = FormField::Text;
  FormCheck check = FormCheck::DxfOut;
  std::optional<LetteringOption> option = std::nullopt;
};

constexpr Setting OptionSetting(LetteringOption option, SettingKind kind, FormField field) {
  return {.key = RowOf(option).settingsKey, .kind = kind, .field = field, .option = option};
}
constexpr Setting OptionCheck(LetteringOption option, FormCheck check) {
  return {.key = RowOf(option).settingsKey, .kind = SettingKind::Check, .check = check, .option = option};
}

// The order is the file's and the start-up's: the check boxes in this order
// let their handlers settle "NoOutLine" and "CrossHatch" before "Haatch" is
// read. The keys are spelled as version 1.21b spelled them ("Haatch",
// "NoOutLine"), so that its settings files are read and written as they are;
// "CrossHatch" is this version's own, written only once set or present, and
// a file without it starts with the box clear. A missing key takes the
// control table's default.
constexpr Setting kSettings[] = {
    OptionSetting(LetteringOption::kHeight, SettingKind::Text, FormField::Height),
    OptionSetting(LetteringOption::kWidth, SettingKind::Text, FormField::Width),
    OptionSetting(LetteringOption::kOblique, SettingKind::Text, FormField::Oblique),
    OptionSetting(LetteringOption::kDivision, SettingKind::Position, FormField::Division),
    OptionSetting(LetteringOption::kPitch, SettingKind::Text, FormField::Pitch),
    OptionSetting(LetteringOption::kHatchAngle, SettingKind::Text, FormField::HatchAngle),
    OptionCheck(LetteringOption::kNoOutline, FormCheck::NoOutline),
    OptionCheck(LetteringOption::kCrossHatch, FormCheck::CrossHatch),
    OptionCheck(LetteringOption::kHatch, FormCheck::Hatch),
    {.key = u"DxfOut", .kind = SettingKind::Check, .check = FormCheck::DxfOut},
    {.key = u"Text", .kind = SettingKind::Lines, .field = FormField::Text},
    {.key = u"Font", .kind = SettingKind::Face},
};


void ReadSetting(const Setting& s, Profile& profile, Form& form,
                 const std::function<void(FormCheck, bool)>& setCheck) {
  switch (s.kind) {
    case SettingKind::Text:
      form.SetFieldText(s.field, profile.ReadText(kSettingsSection, s.key, FieldControl(s.field).text));
      break;
    case SettingKind::Position:
      form.SetDivisionCount(std::clamp(profile.ReadInteger(kSettingsSection, s.key, DefaultDivisionCount()),
                                        kFewestDivisions, kMostDivisions));
      break;
    case SettingKind::Check:
      setCheck(s.check, profile.ReadBool(kSettingsSection, s.key, false));
      break;
    case SettingKind::Face:
      if (std::u16string face = profile.ReadText(kSettingsSection, s.key, kDefaultFace); !face.empty()) {
        FaceStyle font = form.TextFont();
        font.face = std::move(face);
        form.SetTextFont(font);
      }
      break;
    case SettingKind::Lines: {
      const std::u16string text = profile.ReadText(kSettingsSection, s.key, FieldControl(s.field).text);
      const bool escaped = profile.ReadBool(kSettingsSection, kTextEscapedKey, false);
      form.SetFieldText(s.field, escaped ? UnescapeLineBreaks(text) : text);
      break;
    }
  }
}

// A single-line text is written as it is, as version 1.21b wrote it; the mark
// is written only when the text needs it or the file has it set.
void WriteLines(std::u16string_view key, Profile& profile, std::u16string_view text) {
  const bool escape = HasLineBreak(text);
  profile.WriteText(kSettingsSection, key, escape ? EscapeLineBreaks(text) : std::u16string(text));
  if (escape || profile.ReadBool(kSettingsSection, kTextEscapedKey, false)) {
    profile.WriteBool(kSettingsSection, kTextEscapedKey, escape);
  }
}

void WriteSetting(const Setting& s, Profile& profile, const Form& form, const LetteringTexts& texts) {
  if (s.option && !KeySetWritten(RowOf(*s.option).keySet, profile, texts)) return;
  switch (s.kind) {
    case SettingKind::Text:
      profile.WriteText(kSettingsSection, s.key, form.FieldText(s.field));
      break;
    case SettingKind::Position:
      profile.WriteInteger(kSettingsSection, s.key, form.DivisionCount());
      break;
    case SettingKind::Check:
      profile.WriteBool(kSettingsSection, s.key, form.IsChecked(s.check));
      break;
    case SettingKind::Face:
      profile.WriteText(kSettingsSection, s.key, form.TextFont().face);
      break;
    case SettingKind::Lines:
      WriteLines(s.key, profile, form.FieldText(s.field));
      break;
  }
}

}  // namespace

std::filesystem::path SettingsFilePath(const std::filesystem::path& executable) {
  return std::filesystem::path(executable).replace_extension(".ini");
}

void ReadSettings(Profile& profile, Form& form, const std::function<void(FormCheck, bool)>& setCheck) {
  for (const Setting& s : kSettings) ReadSetting(s, profile, form, setCheck);
}

void WriteSettings(Profile& profile, const Form& form) {
  LetteringTexts texts = DefaultLetteringTexts();
  ReadWindowOptions(form, texts);
  for (const Setting& s : kSettings) WriteSetting(s, profile, form, texts);
}
