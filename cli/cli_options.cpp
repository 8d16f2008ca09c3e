#include "cli/cli_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace {

using Setter = std::function<void(CliOptions&, const std::string&)>;

template <typename Int>
Int WholeNumber(const std::string& option, const std::string& value) {
  Int n{};
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
    throw std::invalid_argument(option + " needs a whole number, not '" + value + "'");
  }
  return n;
}

// Options that take a value.
const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options{
      {"--height", [](CliOptions& o, const std::string& v) { o.height = v; }},
      {"--width", [](CliOptions& o, const std::string& v) { o.width = v; }},
      {"--oblique", [](CliOptions& o, const std::string& v) { o.oblique = v; }},
      {"--div", [](CliOptions& o, const std::string& v) { o.division = v; }},
      {"--pitch", [](CliOptions& o, const std::string& v) { o.pitch = v; }},
      {"--font", [](CliOptions& o, const std::string& v) { o.face = v; }},
      {"--font-file", [](CliOptions& o, const std::string& v) { o.fontFile = v; }},
      {"--face-index", [](CliOptions& o, const std::string& v) { o.faceIndex = WholeNumber<int>("--face-index", v); }},
      {"--layer", [](CliOptions& o, const std::string& v) { o.layer = v; }},
      {"--codepage", [](CliOptions& o, const std::string& v) { o.codePage = WholeNumber<unsigned>("--codepage", v); }},
      {"-o", [](CliOptions& o, const std::string& v) { o.output = v; }},
      {"--output", [](CliOptions& o, const std::string& v) { o.output = v; }},
      {"--svg", [](CliOptions& o, const std::string& v) { o.svg = v; }},
  };
  return options;
}

// Switches; --no-outline turns hatching on, as the window's check boxes do.
const std::map<std::string, std::function<void(CliOptions&)>>& Switches() {
  static const std::map<std::string, std::function<void(CliOptions&)>> switches{
      {"--hatch", [](CliOptions& o) { o.hatch = true; }},
      {"--no-outline", [](CliOptions& o) { o.noOutline = o.hatch = true; }},
      {"--bold", [](CliOptions& o) { o.bold = true; }},
      {"--italic", [](CliOptions& o) { o.italic = true; }},
      {"-h", [](CliOptions& o) { o.help = true; }},
      {"--help", [](CliOptions& o) { o.help = true; }},
  };
  return switches;
}

bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

void AppendText(CliOptions& o, const std::string& word) {
  if (!o.text.empty()) o.text += ' ';
  o.text += word;
}

// Handles args[i] (and its value); returns the index of the last argument used.
std::size_t ParseOption(const std::vector<std::string>& args, std::size_t i, CliOptions& o) {
  std::string name = args[i];
  std::optional<std::string> inlineValue;
  if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
    inlineValue = name.substr(eq + 1);
    name.resize(eq);
  }
  if (const auto s = Switches().find(name); s != Switches().end() && !inlineValue) {
    s->second(o);
    return i;
  }
  const auto v = ValueOptions().find(name);
  if (v == ValueOptions().end()) throw std::invalid_argument("unknown option '" + args[i] + "' (see --help)");
  if (inlineValue) {
    v->second(o, *inlineValue);
    return i;
  }
  if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
  v->second(o, args[i + 1]);
  return i + 1;
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions o;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!optionsEnded && args[i] == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && IsOption(args[i])) {
      i = ParseOption(args, i, o);
    } else {
      AppendText(o, args[i]);
    }
  }
  return o;
}

const char* const kCliHelp = R"(Usage: sorvane [options] TEXT...
Letters TEXT in a TrueType face as hollow outlines (one closed polyline per
glyph contour), optionally filled with horizontal hatch lines, and writes a
DXF R12 file. Several TEXT words are joined with blanks.

Lettering (the texts are read like the window's fields; the period is the
decimal separator):
  --height H        height of the letter "A" in drawing units (default 200.0;
                    negative turns the lettering upside down)
  --width W         width factor (default 1.0; negative mirrors)
  --oblique DEG     slant in degrees (default 0.0)
  --div N           straight segments per curve piece (default 5)
  --hatch           fill the glyphs with horizontal hatch lines
  --pitch P         distance between hatch lines (default 2.0)
  --no-outline      leave the contours out, hatch only (turns --hatch on)

Face:
  --font FACE       family name (default "ＭＳ Ｐ明朝"); Windows Japanese faces
                    map to their metric-compatible IPA faces
  --font-file PATH  a font file instead of a family name
  --face-index N    face within a collection file (default 0)
  --bold, --italic  styled face, synthesised when the family has none

Output:
  -o, --output FILE the DXF file (default: the text, made safe, with ".dxf",
                    in the current folder); "-o -" writes it to standard output
  --svg FILE        also write a picture of the same geometry
  --layer NAME      layer of every entity (default "0")
  --codepage N      code page of the file's text (default 932, Shift-JIS)
  -h, --help        show this help

Errors are reported on stderr with a non-zero exit status; a failed run
leaves no partial file behind.
)";
