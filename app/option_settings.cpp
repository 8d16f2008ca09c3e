/*
 * Decides which catalogue key sets reach the settings file, and reads or writes the options
 * dialog's keys through the Profile. The 1.21b set is always written. Any other set is written
 * when one of its options is set in the texts, or when the file already holds a non-empty value
 * for one of its keys.
 */
#include "app/option_settings.h"

#include "app/settings.h"

namespace {

bool IsDialogRow(const OptionRow& row) { return row.place == OptionPlace::kOptionsDialog; }

}  // namespace

bool KeySetWritten(KeySet set, Profile& profile, const LetteringTexts& texts) {
  if (set == KeySet::kVersion121b) return true;
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.keySet == set && IsSet(row, texts)) return true;
  }
  for (const OptionRow& row : kOptionCatalogue) {
    // An empty read counts as absent, so a key stored empty does not keep its set written.
    if (row.keySet == set && !profile.ReadText(kSettingsSection, row.settingsKey, u"").empty()) return true;
  }
  return false;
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
  // Only the dialog set and the curves set are handled here, and within them only rows placed in
  // the options dialog.
  for (const KeySet set : {KeySet::kOptionsDialog, KeySet::kCurves}) {
    if (!KeySetWritten(set, profile, texts)) continue;
    for (const OptionRow& row : kOptionCatalogue) {
      if (!IsDialogRow(row) || row.keySet != set) continue;
      if (row.flag) profile.WriteBool(kSettingsSection, row.settingsKey, texts.*row.flag);
      if (row.text) profile.WriteText(kSettingsSection, row.settingsKey, texts.*row.text);
    }
  }
}
