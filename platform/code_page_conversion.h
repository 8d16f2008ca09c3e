#pragma once
// The conversions between UTF-16 and a Windows code page that each platform
// library implements (iconv on Linux, WideCharToMultiByte on Windows), and
// the code page the core is handed, built on them.

#include <string>
#include <string_view>

#include "engine/drawing/code_page.h"

std::string EncodeToCodePage(std::u16string_view text, unsigned codePage);
std::u16string DecodeFromCodePage(std::string_view bytes, unsigned codePage);

class SystemCodePage final : public CodePage {
 public:
  explicit SystemCodePage(unsigned number) : number_(number) {}
  unsigned Number() const override { return number_; }
  std::string Encode(std::u16string_view text) const override { return EncodeToCodePage(text, number_); }
  std::u16string Decode(std::string_view bytes) const override { return DecodeFromCodePage(bytes, number_); }

 private:
  unsigned number_;
};
