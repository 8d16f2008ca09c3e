#pragma once
// The settings file on the Windows profile functions, which keep it in the
// system's code page.

#include <string>

#include "run/profile.h"

class PrivateProfile final : public Profile {
 public:
  explicit PrivateProfile(std::u16string file) : file_(std::move(file)) {}

 protected:
  // Read into a buffer of 2048 units, so at most 2047 characters.
  std::u16string ReadValue(std::u16string_view section, std::u16string_view key,
                           std::u16string_view fallback) override;
  // Throws FileError naming the file when the value cannot be written.
  void WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) override;

 private:
  std::u16string file_;
};
