#pragma once
// The temporary drawing's path as it is typed into the host, where a blank
// ends an entry.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/app_files.h"

// A path the host could not be given; the message names it.
class HostPathError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path exactly, when it holds no blank; otherwise the blank-free name the
// system gives the existing file. Throws HostPathError when there is none.
std::u16string HostTypedPath(AppFiles& files, const std::filesystem::path& file);
