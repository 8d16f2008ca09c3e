#pragma once
// One run of the command: the text lettered into a DXF file (and a picture).

#include <cstdio>

#include "cli/cli_options.h"

// Writes the files the options ask for; notices (a substituted face, what the
// layout's limits left out, what an offset removed) go to `notices`. Throws
// with a one-line message on any failure, before the output file is touched
// where the failure can be known in advance.
void RunCommand(const CliOptions& options, std::FILE* notices);
