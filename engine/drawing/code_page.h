#pragma once
// The legacy code page of the files the tool writes: the drawing file, where
// only a layer name can need it, and the settings file. The platform layer
// implements it (iconv, or the Windows conversion functions) and hands it in.

#include <string>
#include <string_view>

class CodePage {
 public:
  virtual ~CodePage() = default;
  // The Windows code page number (932 is Shift-JIS as Windows defines it).
  virtual unsigned Number() const = 0;
  // A character the code page cannot represent, or a lone surrogate, becomes
  // '?'. Throws std::runtime_error for a code page this system does not know.
  virtual std::string Encode(std::u16string_view text) const = 0;
  // A byte sequence the code page does not define, or one cut off at the end,
  // becomes U+FFFD. Throws std::runtime_error for a code page this system
  // does not know.
  virtual std::u16string Decode(std::string_view bytes) const = 0;
};
