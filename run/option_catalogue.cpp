/*
 * Default texts are derived from the catalogue's rows and compared against given texts, and list
 * options are split into their values.
 */
#include "run/option_catalogue.h"

LetteringTexts DefaultLetteringTexts() {
  LetteringTexts texts;
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.text) texts.*row.text = row.defaultText;
  }
  return texts;
}

bool IsSet(const OptionRow& row, const LetteringTexts& texts) {
  // The defaults are built once, on first use, and each row compares either its flag or its text.
  static const LetteringTexts defaults = DefaultLetteringTexts();
  return row.flag ? texts.*row.flag != defaults.*row.flag : texts.*row.text != defaults.*row.text;
}

bool AnyDialogOptionSet(const LetteringTexts& texts) {
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.place == OptionPlace::kOptionsDialog && IsSet(row, texts)) return true;
  }
  return false;
}

namespace {

// Commas, spaces, tabs and the ideographic space all separate values.
bool IsSeparator(char16_t unit) { return unit == u',' || unit == u' ' || unit == u'\t' || unit == u'　'; }

}  // namespace

std::vector<std::u16string> ListValues(std::u16string_view list) {
  std::vector<std::u16string> values;
  std::u16string current;
  for (const char16_t unit : list) {
    if (!IsSeparator(unit)) {
      current += unit;
    } else if (!current.empty()) {
      values.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) values.push_back(std::move(current));
  return values;
}
