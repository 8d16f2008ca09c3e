// sorvane: hollow lettering from a TrueType face into a DXF R12 file.

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/lettering_run.h"
#include "cli/platform.h"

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
      std::fputs(CliHelp().c_str(), stdout);
      return 0;
    }
    if (IsBlank(options.text)) {
      std::fputs("sorvane: the text is blank; nothing written\n", stderr);
      return 0;
    }
    RunLettering(options, stderr);
    return 0;
  } catch (const std::bad_alloc&) {
    std::fputs("sorvane: out of memory\n", stderr);
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sorvane: %s\n", e.what());
    return 1;
  }
}
