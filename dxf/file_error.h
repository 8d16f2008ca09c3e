#pragma once
// A file that cannot be created, written or put in place; the message names
// the path and the system's reason.

#include <stdexcept>

class FileError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};
