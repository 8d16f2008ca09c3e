#pragma once
// Errors of arithmetic and of number fields; a command that raises one ends,
// and the front end shows the message.

#include <stdexcept>

// A field text that is not a number; the message quotes the text.
class ConversionError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A computation that cannot be carried out (division by zero, overflow, a
// workload refused as absurd).
class ArithmeticError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
