#pragma once
// Writing a whole file so that readers see either the old file or the complete
// new one, never a part.

#include <filesystem>
#include <string_view>

// Writes the bytes to a new temporary file in the target's folder and renames
// it over the target. On failure throws FileError and removes the temporary;
// a file already at the target is then left as it was.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);
