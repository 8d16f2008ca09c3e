#include "app/option_settings.h"

#include <string_view>

#include "app/settings.h"

namespace {

struct CheckKey {
  std::u16string_view key;
  bool LetteringOptionTexts::*value;
};

struct TextKey {
  std::u16string_view key;
  std::u16string LetteringOptionTexts::*value;
};

// "Vertical" comes first: the write tells from it that the file has the keys.
constexpr CheckKey kCheckKeys[] = {
    {u"Vertical", &LetteringOptionTexts::vertical},
    {u"Kerning", &LetteringOptionTexts::kerning},
    {u"Proportional", &LetteringOptionTexts::proportional},
    {u"Union", &LetteringOptionTexts::unite},
};

constexpr TextKey kTextKeys[] = {
    {u"LineSpacing", &LetteringOptionTexts::lineSpacing}, {u"Align", &LetteringOptionTexts::alignment},
    {u"Offset", &LetteringOptionTexts::offset},           {u"Join", &LetteringOptionTexts::join},
    {u"MiterLimit", &LetteringOptionTexts::miterLimit},   {u"Borders", &LetteringOptionTexts::borders},
};

bool FileHasOptionKeys(Profile& profile) {
  return !profile.ReadText(kSettingsSection, kCheckKeys[0].key, u"").empty();
}

}  // namespace

LetteringOptionTexts ReadOptionSettings(Profile& profile) {
  LetteringOptionTexts options;
  for (const CheckKey& k : kCheckKeys) {
    options.*k.value = profile.ReadBool(kSettingsSection, k.key, options.*k.value);
  }
  for (const TextKey& k : kTextKeys) {
    options.*k.value = profile.ReadText(kSettingsSection, k.key, options.*k.value);
  }
  return options;
}

void WriteOptionSettings(Profile& profile, const LetteringOptionTexts& options) {
  if (!options.AnySet() && !FileHasOptionKeys(profile)) return;
  for (const CheckKey& k : kCheckKeys) profile.WriteBool(kSettingsSection, k.key, options.*k.value);
  for (const TextKey& k : kTextKeys) profile.WriteText(kSettingsSection, k.key, options.*k.value);
}
