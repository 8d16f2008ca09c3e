#pragma once
// The settings file as the application reads and writes it: text values by
// section and key. An implementation supplies the raw text of a value and
// stores one; the rules for numbers, booleans and lengths live here, the same
// for every implementation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Values are read up to this many characters.
inline constexpr std::size_t kMaxProfileValueUnits = 2047;

class Profile {
 public:
  virtual ~Profile() = default;

  // The stored text, cut to kMaxProfileValueUnits; the fallback when missing.
  std::u16string ReadText(std::u16string_view section, std::u16string_view key, std::u16string_view fallback);
  // A decimal number, or hexadecimal after "0x"; the fallback when the value
  // is missing or not such a number within 32 bits.
  std::int32_t ReadInteger(std::u16string_view section, std::u16string_view key, std::int32_t fallback);
  // An integer read as above: any value but 0 is true.
  bool ReadBool(std::u16string_view section, std::u16string_view key, bool fallback);

  // Each value reaches the file at once; a failure throws an error naming the file.
  void WriteText(std::u16string_view section, std::u16string_view key, std::u16string_view value);
  void WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value);
  // Written as 1 or 0.
  void WriteBool(std::u16string_view section, std::u16string_view key, bool value);

 protected:
  // The value as stored, or the fallback when the key is missing.
  virtual std::u16string ReadValue(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view fallback) = 0;
  virtual void WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) = 0;
};
