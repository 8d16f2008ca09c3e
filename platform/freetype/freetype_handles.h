#pragma once
// Owners of the FreeType library and face handles, and opening a face with a
// message that names the file.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <memory>

struct FtLibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FtFaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

using FtLibrary = std::unique_ptr<FT_LibraryRec_, FtLibraryDeleter>;
using FtFace = std::unique_ptr<FT_FaceRec_, FtFaceDeleter>;

// Throws FontError when FreeType cannot start.
FtLibrary NewFreeTypeLibrary();

// Throws FontError naming the file when it is missing, is no font FreeType can
// open, or holds no face with this index.
FtFace OpenFace(FT_Library library, const std::filesystem::path& file, int faceIndex);
