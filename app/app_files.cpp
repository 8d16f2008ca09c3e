/*
 * Filesystem errors are caught in error codes rather than thrown, so a failed check counts as no
 * file and a failed delete passes silently.
 */
#include "app/app_files.h"

#include <system_error>

bool PortableAppFiles::Exists(const std::filesystem::path& file) {
  std::error_code error;
  // With an error code, exists reports false on failure, so an unreadable path counts as absent.
  return std::filesystem::exists(file, error) && !std::filesystem::is_directory(file, error);
}

void PortableAppFiles::Delete(const std::filesystem::path& file) {
  std::error_code ignored;
  if (Exists(file)) std::filesystem::remove(file, ignored);
}

std::optional<std::filesystem::path> PortableAppFiles::BlankFreeName(const std::filesystem::path&) {
  // Never gives another name, whatever the path.
  return std::nullopt;
}
