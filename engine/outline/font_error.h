#pragma once
// The failure of finding or opening a font; the message names the face or file.

#include <stdexcept>

class FontError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
