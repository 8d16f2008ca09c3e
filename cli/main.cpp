// sorvane: hollow lettering from a TrueType face into a DXF R12 file.

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/command_run.h"
#include "cli/platform.h"
#include "cli/print_text.h"

namespace {

// Blanks and control characters only: nothing to letter.
bool IsBlank(const std::string& text) {
  for (unsigned char c : text) {
    if (c > 32) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CliOptions options = ParseCliOptions(Utf8Arguments(argc, argv));
    if (options.help) {
      WriteText(stdout, CliHelp());
      return 0;
    }
    if (options.version) {
      WriteText(stdout, CliVersion());
      return 0;
    }
    if (IsBlank(options.text)) {
      WriteText(stderr, "sorvane: the text is blank; nothing written\n");
      return 1;
    }
    RunCommand(options, stderr);
    return 0;
  } catch (const std::bad_alloc&) {
    WriteText(stderr, "sorvane: out of memory\n");
    return 1;
  } catch (const std::exception& e) {
    PrintText(stderr, "sorvane: %s\n", e.what());
    return 1;
  }
}
