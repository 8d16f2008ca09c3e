#pragma once
// Writing a whole file so that readers see either the old file or the complete
// new one, never a part.

#include <filesystem>
#include <string_view>

// Writes the bytes through OpenReplacement: to a new file beside the target
// that takes its place once complete. Throws FileError; a file already at the
// target is then left as it was.
void ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);
