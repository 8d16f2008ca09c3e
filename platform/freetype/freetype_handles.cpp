#include "platform/freetype/freetype_handles.h"

#include <string>

#include "engine/font_error.h"

namespace {

std::string Quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

FtFace OpenFaceOrThrow(FT_Library library, const std::filesystem::path& file, FT_Long index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
    throw FontError("not a font file FreeType can open: " + Quoted(file));
  }
  return FtFace(face);
}

}  // namespace

FtLibrary NewFreeTypeLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw FontError("FreeType could not be initialised");
  return FtLibrary(library);
}

FtFace OpenFace(FT_Library library, const std::filesystem::path& file, int faceIndex) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw FontError("font file not found: " + Quoted(file));
  }
  // The first face tells how many the file holds, so that a wrong index gets
  // its own message rather than FreeType's generic argument error. The high
  // half of an index may name an instance of a variable face.
  FtFace first = OpenFaceOrThrow(library, file, 0);
  const FT_Long count = first->num_faces;
  if (faceIndex < 0 || (faceIndex & 0xFFFF) >= count) {
    throw FontError("face index " + std::to_string(faceIndex) + " out of range: " + Quoted(file) +
                    " holds " + std::to_string(count) + " face(s)");
  }
  return faceIndex == 0 ? std::move(first) : OpenFaceOrThrow(library, file, faceIndex);
}
