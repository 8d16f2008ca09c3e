/*
 * Makes one face of a font file selectable through GDI for this process alone, under a family name
 * of its own. The constructor reads the whole file, opens the requested face, and keeps the face's
 * own family name and weight. It then has RenamedFace rebuild the face as a one-face font file
 * named after selectionName_, and adds those bytes as a memory font. The destructor removes that
 * font again. Every failure throws FontError with the file's name in UTF-8.
 */
#include "platform/win32/private_font_file.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/outline/font_error.h"
#include "platform/win32/renamed_face.h"

namespace {

// The u8string's bytes are copied one for one, so the name reaches the message as UTF-8.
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
  // The stream is opened binary and read through the raw stream buffer, so no byte is translated
  // or skipped.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A family name no installed font has, and a new one for every face added:
// a face just removed is not found again under its name. ASCII, and short
// enough for a logical font.
std::u16string NewSelectionName() {
  static std::atomic<unsigned> added{0};
  const std::string name = "Sorvane font file " + std::to_string(++added);
  return std::u16string(name.begin(), name.end());
}

}  // namespace

PrivateFontFile::PrivateFontFile(const std::filesystem::path& file, int faceIndex)
    : selectionName_(NewSelectionName()) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
  const auto face = sfnt::FontFileFace::Open(bytes, faceIndex);
  if (!face) Fail("not a font file, or no face " + std::to_string(faceIndex) + " in it", file);
  const auto family = sfnt::FamilyName(face->Table("name"));
  if (!family || family->empty()) Fail("the font has no family name", file);
  family_ = *family;
  // A face whose 'OS/2' table is missing or too short gets the default Weight: class 400, neither
  // bold nor italic.
  weight_ = sfnt::WeightOf(face->Table("OS/2")).value_or(sfnt::Weight{});
  std::optional<std::vector<std::uint8_t>> renamed = sfnt::RenamedFace(*face, selectionName_);
  if (!renamed) Fail("the font's tables cannot be read", file);
  DWORD faces = 0;
  added_ = AddFontMemResourceEx(renamed->data(), static_cast<DWORD>(renamed->size()), nullptr, &faces);
  // A face count of 0 counts as a refusal even when a handle came back.
  if (!added_ || faces == 0) Fail("the font file was refused", file);
}

// This only runs after the constructor has finished, so added_ here is the handle that
// AddFontMemResourceEx returned.
PrivateFontFile::~PrivateFontFile() { RemoveFontMemResourceEx(added_); }
