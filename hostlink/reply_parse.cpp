#include "hostlink/reply_parse.h"

#include <charconv>
#include <string>

#include "hostlink/host_text.h"

namespace {

bool IsNumberCharacter(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'e' || unit == u'E' ||
         unit == u'-' || unit == u'+';
}

std::u16string_view WithoutBlanks(std::u16string_view text) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  return text;
}

// An optional sign, digits with the period as decimal separator and an
// optional exponent, blanks around it allowed; never the C locale.
// Characters are checked first: from_chars would also take "inf" and "nan".
bool ReadNumber(std::u16string_view text, long double& value) {
  text = WithoutBlanks(text);
  if (text.starts_with(u'+') && !text.substr(1).starts_with(u'-')) text.remove_prefix(1);
  std::string ascii;
  for (const char16_t unit : text) {
    if (!IsNumberCharacter(unit)) return false;
    ascii += static_cast<char>(unit);
  }
  long double read = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), read);
  if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size()) return false;
  value = read;
  return true;
}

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
  std::u16string_view rest = text.substr(at + key.size());
  if (rest.starts_with(u'.')) rest = Trimmed(rest.substr(1));
  return std::u16string(Trimmed(rest.substr(0, rest.find(u')'))));
}

bool ParsePointText(std::u16string_view text, TAcadPoint& point) {
  point = TAcadPoint{};
  text = WithoutQuotes(text);
  const std::u16string_view xText = BeforeComma(text);
  if (xText.empty() || !ReadNumber(xText, point.x)) return false;
  const std::u16string_view rest = AfterComma(text);
  const std::u16string_view yText = BeforeComma(rest);
  if (yText.empty()) return ReadNumber(rest, point.y);
  return ReadNumber(yText, point.y) && ReadNumber(AfterComma(rest), point.z);
}
