#include "platform/freetype/freetype_handles.h"

#include <string>

#include "engine/outline/font_error.h"

namespace {

std::string Quoted(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

// What a path that is no regular file is, for the message.
const char* KindOfNonFile(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory: return "a directory";
    case std::filesystem::file_type::character: return "a character device";
    case std::filesystem::file_type::block: return "a block device";
    case std::filesystem::file_type::fifo: return "a pipe";
    case std::filesystem::file_type::socket: return "a socket";
    default: return "not a regular file";
  }
}

// The number of named instances of a variable face; 0 for any other face.
FT_Long NamedInstances(const FT_Face face) { return face->style_flags >> 16; }

[[noreturn]] void RefuseIndex(int faceIndex, const std::string& what) {
  throw FontError("face index " + std::to_string(faceIndex) + " out of range: " + what);
}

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
  const std::filesystem::file_type type = std::filesystem::status(file, error).type();
  if (type == std::filesystem::file_type::not_found) throw FontError("font file not found: " + Quoted(file));
  if (type != std::filesystem::file_type::regular) {
    throw FontError("the font file " + Quoted(file) + " is " + KindOfNonFile(type));
  }
  // The first face tells how many the file holds, and the face how many named
  // instances it has (the high half of an index names one), so that a wrong
  // index gets its own message rather than FreeType's generic argument error.
  const FT_Long face = faceIndex & 0xFFFF;
  const FT_Long instance = faceIndex >> 16;
  FtFace first = OpenFaceOrThrow(library, file, 0);
  if (faceIndex < 0 || face >= first->num_faces) {
    RefuseIndex(faceIndex, Quoted(file) + " holds " + std::to_string(first->num_faces) + " face(s)");
  }
  if (instance != 0) {
    const FT_Long instances = NamedInstances(OpenFaceOrThrow(library, file, face).get());
    if (instance > instances) {
      RefuseIndex(faceIndex, "face " + std::to_string(face) + " of " + Quoted(file) + " has " +
                                 std::to_string(instances) + " named instance(s)");
    }
  }
  return faceIndex == 0 ? std::move(first) : OpenFaceOrThrow(library, file, faceIndex);
}
