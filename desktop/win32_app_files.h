#pragma once
// The commands' file operations on Windows: the standard library's, and the
// short (8.3) name of a file as the blank-free name the host can be given.

#include "app/app_files.h"

class Win32AppFiles final : public PortableAppFiles {
 public:
  std::optional<std::filesystem::path> BlankFreeName(const std::filesystem::path& file) override;
  std::unique_ptr<OutputFile> OpenReplacement(const std::filesystem::path& target) override;
};
