#pragma once
// The POSIX replacement file, with the choice of its temporary made explicit.

#include <filesystem>
#include <memory>

#include "platform/output_files.h"

enum class TemporaryKind {
  // A file without a name until it is complete (Linux's O_TMPFILE): nothing
  // to remove however the process ends. Named where the system offers none.
  Unnamed,
  // "<target name>.<random hex>.tmp" beside the target from the start,
  // removed by a handler on SIGINT, SIGTERM and SIGHUP.
  Named,
};

std::unique_ptr<OutputFile> OpenReplacement(const std::filesystem::path& target, TemporaryKind preferred);
