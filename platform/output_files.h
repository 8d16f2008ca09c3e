#pragma once
// The output files each platform library implements.

#include <filesystem>
#include <memory>

#include "dxf/output_file.h"

// A new file beside the target. The target may be absent, a regular file
// (whose permission bits the new file takes) or a symbolic link to either (the
// file it leads to is replaced, the link stays). Anything else, a folder, a
// device, a fifo, is refused with FileError before any file is made. A process
// ended while the file is written by SIGINT, SIGTERM or SIGHUP, or on Windows
// by Ctrl-C, Ctrl-Break or closing its console, leaves no trace of it.
std::unique_ptr<OutputFile> OpenReplacement(const std::filesystem::path& target);

// The process's standard output, written in binary.
std::unique_ptr<OutputFile> OpenStandardOutput();
