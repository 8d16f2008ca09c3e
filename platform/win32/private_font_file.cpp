#include "platform/win32/private_font_file.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/outline/font_error.h"

namespace {

std::string Utf8Name(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  return std::string(name.begin(), name.end());
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
  throw FontError(what + ": '" + Utf8Name(file) + "'");
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot open the font file", file);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PrivateFontFile::PrivateFontFile(const std::filesystem::path& file, int faceIndex) : file_(file) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
  const auto face = sfnt::FontFileFace::Open(bytes, faceIndex);
  if (!face) Fail("not a font file, or no face " + std::to_string(faceIndex) + " in it", file);
  const auto family = sfnt::FamilyName(face->Table("name"));
  if (!family || family->empty()) Fail("the font has no family name", file);
  family_ = *family;
  weight_ = sfnt::WeightOf(face->Table("OS/2")).value_or(sfnt::Weight{});
  if (AddFontResourceExW(file_.c_str(), FR_PRIVATE, nullptr) == 0) Fail("the font file was refused", file);
}

PrivateFontFile::~PrivateFontFile() { RemoveFontResourceExW(file_.c_str(), FR_PRIVATE, nullptr); }
