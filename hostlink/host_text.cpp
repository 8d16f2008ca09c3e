/*
 * Trims, splits and cuts UTF-16 text unit by unit; TextBetween trims its result through Trimmed.
 */
#include "hostlink/host_text.h"

namespace {

// Tabs, CR, LF and NUL count as blanks here, so they are trimmed too.
bool IsBlankOrControl(char16_t unit) { return unit <= 32; }

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

void SplitText(std::u16string_view delimiters, std::u16string_view text,
               std::vector<std::u16string>& lines) {
  lines.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Example: delimiters "\r\n" and text "a\r\nb" give "a", "" and "b"; a surrogate unit never
    // splits, even when listed.
    if (IsSurrogate(text[i]) || delimiters.find(text[i]) == std::u16string_view::npos) continue;
    lines.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  lines.emplace_back(text.substr(start));
}

std::u16string TextBetween(std::u16string_view start, std::u16string_view end,
                           std::u16string_view source) {
  const std::size_t at = source.find(start);
  if (at == std::u16string_view::npos) return {};
  // The end marker is searched only after the start marker: "X = 5 (y)" with "=" and "(" gives
  // "5".
  const std::u16string_view rest = source.substr(at + start.size());
  const std::size_t stop = rest.find(end);
  if (stop == std::u16string_view::npos) return {};
  return std::u16string(Trimmed(rest.substr(0, stop)));
}
