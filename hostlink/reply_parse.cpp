/*
 * Cuts group values and points out of the host's printed replies by searching for fixed
 * characters; the numbers themselves are read by ReadPlainNumber.
 */
#include "hostlink/reply_parse.h"

#include <string>

#include "hostlink/host_text.h"
#include "engine/fields/plain_number.h"

namespace {

// The part before the first comma; empty when there is no comma.
std::u16string_view BeforeComma(std::u16string_view text) {
  const std::size_t comma = text.find(u',');
  return comma == std::u16string_view::npos ? std::u16string_view() : text.substr(0, comma);
}

std::u16string_view AfterComma(std::u16string_view text) { return text.substr(text.find(u',') + 1); }

std::u16string_view WithoutQuotes(std::u16string_view text) {
  if (!text.starts_with(u'"')) return text;
  return text.size() < 2 ? std::u16string_view() : text.substr(1, text.size() - 2);
}

std::u16string AsciiToUtf16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace

std::u16string GroupValue(int code, std::u16string_view text) {
  const std::u16string key = u"(" + AsciiToUtf16(std::to_string(code)) + u" ";
  const std::size_t at = text.find(key);
  if (at == std::u16string_view::npos) return {};
  // Example: code 8 in "((0 . "LINE") (8 . "0"))" finds "(8 ", skips the dotted pair's dot and
  // blank, and keeps "\"0\"" up to the next ")".
  std::u16string_view rest = text.substr(at + key.size());
  if (rest.starts_with(u'.')) rest = Trimmed(rest.substr(1));
  return std::u16string(Trimmed(rest.substr(0, rest.find(u')'))));
}

bool ParsePointText(std::u16string_view text, DrawingPoint& point) {
  point = DrawingPoint{};
  text = WithoutQuotes(text);
  const std::u16string_view xText = BeforeComma(text);
  if (xText.empty() || !ReadPlainNumber(xText, point.x)) return false;
  const std::u16string_view rest = AfterComma(text);
  const std::u16string_view yText = BeforeComma(rest);
  // With a single comma the rest is y, and z keeps the 0 from the reset above: "1.5,2" gives (1.5,
  // 2, 0).
  if (yText.empty()) return ReadPlainNumber(rest, point.y);
  // With two commas the text after the second one is z, so "1,2,3" gives (1, 2, 3).
  return ReadPlainNumber(yText, point.y) && ReadPlainNumber(AfterComma(rest), point.z);
}
