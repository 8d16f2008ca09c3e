/*
 * Turns an OptionError into each front end's message by prefixing the problem with the option's
 * name from its catalogue row.
 */
#include "run/option_error.h"

#include "engine/fields/utf16.h"

std::string CommandMessage(const OptionError& error) {
  return std::string(RowOf(error.option).commandName) + ": " + error.what();
}

std::u16string WindowMessage(const OptionError& error) {
  const std::u16string_view name = RowOf(error.option).windowName;
  const std::u16string problem = Utf8ToUtf16(error.what());
  // An empty window name leaves the problem unprefixed.
  return name.empty() ? problem : std::u16string(name) + u": " + problem;
}
