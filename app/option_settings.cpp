#include "app/option_settings.h"

#include "app/settings.h"

namespace {

const OptionRow& FirstRowOf(KeySet set) {
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.keySet == set) return row;
  }
  return kOptionCatalogue[0];
}

bool IsDialogRow(const OptionRow& row) { return row.place == OptionPlace::kOptionsDialog; }

}  // namespace

bool KeySetWritten(KeySet set, Profile& profile, const LetteringTexts& texts) {
  if (set == KeySet::kVersion121b) return true;
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.keySet == set && IsSet(row, texts)) return true;
  }
  return !profile.ReadText(kSettingsSection, FirstRowOf(set).settingsKey, u"").empty();
}

LetteringTexts ReadDialogSettings(Profile& profile) {
  LetteringTexts texts = DefaultLetteringTexts();
  for (const OptionRow& row : kOptionCatalogue) {
    if (!IsDialogRow(row)) continue;
    if (row.flag) texts.*row.flag = profile.ReadBool(kSettingsSection, row.settingsKey, texts.*row.flag);
    if (row.text) texts.*row.text = profile.ReadText(kSettingsSection, row.settingsKey, texts.*row.text);
  }
  return texts;
}

void WriteDialogSettings(Profile& profile, const LetteringTexts& texts) {
  if (!KeySetWritten(KeySet::kOptionsDialog, profile, texts)) return;
  for (const OptionRow& row : kOptionCatalogue) {
    if (!IsDialogRow(row)) continue;
    if (row.flag) profile.WriteBool(kSettingsSection, row.settingsKey, texts.*row.flag);
    if (row.text) profile.WriteText(kSettingsSection, row.settingsKey, texts.*row.text);
  }
}
