#pragma once
// A lettering option the run cannot take: which option, and what is wrong
// with its value. Each front end names the option its own way (the command
// by its name, the window by its caption) from the catalogue.

#include <string>

#include "engine/fields/errors.h"
#include "run/option_catalogue.h"

class OptionError : public ConversionError {
 public:
  OptionError(LetteringOption option, const std::string& problem) : ConversionError(problem), option(option) {}
  LetteringOption option;
};

// "--border: <problem>", as the command names an option.
std::string CommandMessage(const OptionError& error);

// "縁取り: <problem>", as the window names an option; the problem alone for
// the fields of version 1.21b, whose error boxes named none.
std::u16string WindowMessage(const OptionError& error);

// Runs read() and raises any error it throws as the option's.
template <typename Read>
auto ReadAs(LetteringOption option, Read read) {
  try {
    return read();
  } catch (const OptionError&) {
    throw;
  } catch (const std::exception& e) {
    throw OptionError(option, e.what());
  }
}
