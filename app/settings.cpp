#include "app/settings.h"

#include <algorithm>
#include <string>

namespace {

enum class SettingKind {
  Text,      // a field's text
  Position,  // the up-down's curve division count
  Check,     // a check box, stored as 1 or 0
  Face,      // the face name of the text field's font
};

struct Setting {
  std::u16string_view key;
  SettingKind kind;
  FormField field = FormField::Text;
  FormCheck check = FormCheck::DxfOut;
  std::u16string_view defaultText = u"";
  int defaultNumber = 0;
};

// The order is the file's and the start-up's: the check boxes in this order
// let their handlers settle "NoOutLine" before "Haatch" is read.
constexpr Setting kSettings[] = {
    {.key = u"TextH", .kind = SettingKind::Text, .field = FormField::Height, .defaultText = u"200.0"},
    {.key = u"TextW", .kind = SettingKind::Text, .field = FormField::Width, .defaultText = u"1.0"},
    {.key = u"TextO", .kind = SettingKind::Text, .field = FormField::Oblique, .defaultText = u"0.0"},
    {.key = u"TextB", .kind = SettingKind::Position, .defaultNumber = kDefaultDivisions},
    {.key = u"HatchP", .kind = SettingKind::Text, .field = FormField::Pitch, .defaultText = u"2.0"},
    {.key = u"HatchR", .kind = SettingKind::Text, .field = FormField::HatchAngle, .defaultText = u"0.0"},
    {.key = u"NoOutLine", .kind = SettingKind::Check, .check = FormCheck::NoOutline},
    {.key = u"Haatch", .kind = SettingKind::Check, .check = FormCheck::Hatch},
    {.key = u"DxfOut", .kind = SettingKind::Check, .check = FormCheck::DxfOut},
    {.key = u"Text", .kind = SettingKind::Text, .field = FormField::Text, .defaultText = u"AutoCAD"},
    {.key = u"Font", .kind = SettingKind::Face, .defaultText = u"ＭＳ Ｐ明朝"},
};

void ReadSetting(const Setting& s, Profile& profile, Form& form,
                 const std::function<void(FormCheck, bool)>& setCheck) {
  switch (s.kind) {
    case SettingKind::Text:
      form.SetFieldText(s.field, profile.ReadText(kSettingsSection, s.key, s.defaultText));
      break;
    case SettingKind::Position:
      form.SetDivisionCount(std::clamp(profile.ReadInteger(kSettingsSection, s.key, s.defaultNumber),
                                        kFewestDivisions, kMostDivisions));
      break;
    case SettingKind::Check:
      setCheck(s.check, profile.ReadBool(kSettingsSection, s.key, s.defaultNumber != 0));
      break;
    case SettingKind::Face:
      if (std::u16string face = profile.ReadText(kSettingsSection, s.key, s.defaultText); !face.empty()) {
        FaceStyle font = form.TextFont();
        font.face = std::move(face);
        form.SetTextFont(font);
      }
      break;
  }
}

void WriteSetting(const Setting& s, Profile& profile, const Form& form) {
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
  for (const Setting& s : kSettings) WriteSetting(s, profile, form);
}
