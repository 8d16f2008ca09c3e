/*
 * Reads a host system variable by typing a query and reading the answer from wherever the host
 * puts it. QueryHostVariable types the text QueryText builds, then reads the prompt line. An idle
 * prompt means the value was printed to the history, which ValueInHistory searches. Any other
 * prompt is the host asking for a new value: ValueInPrompt cuts the current one out, and ESC then
 * cancels the question.
 */
#include "hostlink/host_variable.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "hostlink/host_history.h"
#include "hostlink/host_keys.h"
#include "hostlink/host_text.h"
#include "hostlink/host_texts.h"
#include "hostlink/host_windows.h"

namespace {

std::u16string AsciiUpper(std::u16string_view text) {
  std::u16string upper(text);
  for (char16_t& unit : upper) {
    if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
  }
  return upper;
}

std::u16string QueryText(std::u16string_view name, std::u16string_view upperName) {
  const bool typedAsCommand = std::ranges::find(kVariablesTypedAsCommands, upperName) !=
                              std::end(kVariablesTypedAsCommands);
  // Example: "osmode" gives "'SETVAR osmode\r" and "acadver" gives "acadver\r"; the name is typed
  // as given, and only the list lookup uses the upper-case form.
  std::u16string text(typedAsCommand ? u"" : kSetVariableCommand);
  return text.append(name).append(1, kEnter);
}

// The host asks for a new value and shows the current one between the last
// "<" and the last ">" of its prompt.
std::u16string ValueInPrompt(std::u16string_view prompt) {
  const std::size_t open = prompt.rfind(u'<');
  const std::size_t close = prompt.rfind(u'>');
  if (open == std::u16string_view::npos || close == std::u16string_view::npos || close < open) return {};
  return std::u16string(Trimmed(prompt.substr(open + 1, close - open - 1)));
}

// The host printed "NAME = value (...)" into its history and is idle again.
std::u16string ValueInHistory(HostLink& host, std::u16string_view upperName) {
  std::vector<std::u16string> lines;
  CaptureHostHistory(host, lines);
  // Newest lines first, so the latest answer for the name wins over older ones.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->starts_with(upperName)) return TextBetween(u"=", u"(", *line);
  }
  return {};
}

}  // namespace

std::u16string QueryHostVariable(HostLink& host, std::u16string_view name) {
  if (!IsHostAlive(host)) return {};
  const std::u16string upperName = AsciiUpper(name);
  SendToHost(host, QueryText(name, upperName));
  const std::u16string prompt = ReadHostPrompt(host);
  if (prompt == kIdlePrompt) return ValueInHistory(host, upperName);
  std::u16string value = ValueInPrompt(prompt);
  SendToHost(host, std::u16string(1, kEscape));
  return value;
}
