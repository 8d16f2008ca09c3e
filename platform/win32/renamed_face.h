#pragma once
// One face of a font file as a font file of its own under another family
// name. GDI chooses among the faces of a family by style: given the face
// under a name no other face has, it can use no installed face of the same
// family in its place and synthesises the bold or italic the face lacks.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/win32/sfnt_tables.h"

namespace sfnt {

// The face's tables in a font file of one face, its family and full names
// (in every language and on every platform) replaced by `family`, which is
// ASCII, the other
// names and tables unchanged; the checksums are those of the new file.
// nullopt when the face's names cannot be read or the new ones would not fit
// the table.
std::optional<std::vector<std::uint8_t>> RenamedFace(const FontFileFace& face, std::u16string_view family);

}  // namespace sfnt
