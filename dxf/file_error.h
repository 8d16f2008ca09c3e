#pragma once
// A file that cannot be created, written or put in place; the message names
// the path and the system's reason.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

class FileError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The error "<what> "<path>": <reason>", the path in UTF-8.
inline FileError FileErrorAbout(std::string_view what, const std::filesystem::path& path, std::string_view reason) {
  const std::u8string name = path.u8string();
  std::string message(what);
  message.append(" \"").append(name.begin(), name.end()).append("\": ").append(reason);
  return FileError(message);
}
