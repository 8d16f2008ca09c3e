#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <stdexcept>
#include <string>

#include "cli/text_file.h"
#include "cli/utf8_path.h"

#include "engine/glyph_outline.h"
#include "engine/number_field.h"
#include "engine/region_options.h"
#include "engine/text_layout.h"
#include "engine/utf16.h"

namespace {

// A check that runs a field reader of the engine on the text: the message of
// the error it raises is the option's error.
template <auto Reader>
CLI::Validator FieldCheck(const char* kind) {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        try {
          Reader(Utf8ToUtf16(text));
          return {};
        } catch (const std::exception& e) {
          return e.what();
        }
      },
      "", kind);
}

// An empty number field is allowed where the window allows it: the layout
// then takes its default (the hatch still needs a height).
long double OptionalFloat(std::u16string_view text) { return text.empty() ? 0 : ParseFloatField(text); }
std::int32_t OptionalInteger(std::u16string_view text) { return text.empty() ? 0 : ParseIntegerField(text); }

// A count or number outside the fields: a whole number, 0 or more.
CLI::Validator NaturalNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        try {
          if (ParseIntegerField(Utf8ToUtf16(text)) >= 0) return {};
        } catch (const std::exception&) {
        }
        return "needs a whole number of 0 or more, not '" + text + "'";
      },
      "", "natural number");
}

std::string Footer() {
  return "Limits: only the first " + std::to_string(kMaxLayoutUnits) +
         " UTF-16 units of the text are lettered, and a contour ends at " + std::to_string(kContourPointLimit) +
         " points (a large --div can reach that); the command names what it leaves out on stderr.\n"
         "Errors are reported on stderr with a non-zero exit status; a failed run leaves no partial file behind.";
}

// Every option, once: its name, where its value goes (the field's initial
// value there is the default shown), its help and its check.
void DeclareOptions(CLI::App& app, CliOptions& o, std::vector<std::string>& words) {
  const auto floatField = FieldCheck<OptionalFloat>("number");
  const auto integerField = FieldCheck<OptionalInteger>("whole number");
  app.option_defaults()->always_capture_default()->disable_flag_override()->group("Lettering");

  app.add_option("--height", o.height,
                 "height of the letter \"A\" in drawing units (negative turns the lettering upside down)")
      ->type_name("H")
      ->check(floatField);
  app.add_option("--width", o.width, "width factor (negative mirrors)")->type_name("W")->check(floatField);
  app.add_option("--oblique", o.oblique, "slant in degrees")->type_name("DEG")->check(floatField);
  app.add_option("--div", o.division, "straight segments per curve piece")->type_name("N")->check(integerField);
  app.add_flag("--hatch", o.hatch, "fill the glyphs with hatch lines");
  app.add_option("--pitch", o.pitch, "distance between hatch lines")->type_name("P")->check(floatField);
  app.add_option("--hatch-angle", o.hatchAngle,
                 "direction of the hatch lines in degrees, counter-clockwise from the drawing's x axis")
      ->type_name("DEG")
      ->check(floatField);
  app.add_flag("--cross-hatch", o.crossHatch, "add a second family of hatch lines at right angles to the first");
  app.add_flag("--no-outline", o.noOutline, "leave the contours out, hatch only (turns --hatch on)");

  app.option_defaults()->group("Setting");
  app.add_flag("--kerning", o.layout.kerning, "place glyphs by shaping, with the font's kerning");
  app.add_flag("--proportional", o.layout.proportional,
               "proportional widths of full-width glyphs (the font's palt/vpal alternates; shapes)");
  app.add_flag("--vertical", o.layout.vertical,
               "vertical writing: each line a column, top to bottom, columns right to left (shapes)");
  app.add_option("--line-spacing", o.lineSpacing,
                 "baseline to baseline (column to column) in heights of the letter \"A\"")
      ->type_name("F")
      ->check(FieldCheck<ReadLineSpacing>("number"));
  app.add_option("--align", o.alignment, "alignment of the lines: left, center or right (in a column: top to bottom)")
      ->type_name("WHERE")
      ->check(FieldCheck<ReadLineAlignment>("alignment"));
  app.add_option("--text-file", o.textFile, "the text from a UTF-8 file instead of TEXT; each line a line")
      ->type_name("FILE");

  app.option_defaults()->group("Whole lettering");
  app.add_flag("--union", o.unite, "merge touching and overlapping glyphs into one outline per piece");
  app.add_option("--offset", o.offset, "grow the merged lettering by D drawing units (negative shrinks it)")
      ->type_name("D")
      ->check(FieldCheck<ReadRegionDistance>("number"));
  app.add_option("--join", o.join, "corners of an offset or border: round, miter or square")
      ->type_name("JOIN")
      ->check(FieldCheck<ReadOffsetJoin>("join"));
  app.add_option("--miter-limit", o.miterLimit, "a miter reaching further than M times the distance is squared off")
      ->type_name("M")
      ->check(FieldCheck<ReadMiterLimit>("number"));
  app.add_option("--border", o.borders,
                 "also draw the merged lettering grown by D as a ring around it; repeat for several rings")
      ->type_name("D")
      ->allow_extra_args(false)
      ->check(FieldCheck<ReadRegionDistance>("number"));

  app.option_defaults()->group("Face");
  app.add_option("--font", o.face, "family name; Windows Japanese faces map to their metric-compatible IPA faces")
      ->type_name("FACE");
  app.add_option("--font-file", o.fontFile, "a font file instead of a family name")->type_name("PATH");
  app.add_option("--face-index", o.faceIndex, "face within a collection file")->type_name("N")->check(NaturalNumber());
  app.add_flag("--bold", o.bold, "bold face, synthesised when the family has none");
  app.add_flag("--italic", o.italic, "italic face, synthesised when the family has none");

  app.option_defaults()->group("Output");
  app.add_option("-o,--output", o.output,
                 "the DXF file (default: the text, made safe, with \".dxf\", in the current folder); \"-\" writes it to "
                 "standard output")
      ->type_name("FILE");
  app.add_option("--svg", o.svg, "also write a picture of the same geometry")->type_name("FILE");
  app.add_option("--layer", o.layer, "layer of every entity")->type_name("NAME");
  app.add_option("--codepage", o.codePage, "code page of the file's text (932 is Shift-JIS)")
      ->type_name("N")
      ->check(NaturalNumber());
  app.add_flag("-h,--help", o.help, "show this help");

  app.option_defaults()->group("Positionals");
  app.add_option("TEXT", words, "the text to letter; several words are joined with blanks; a newline starts a line")
      ->type_name("")
      ->default_str("");
  app.footer(Footer());
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// CLI11 reads "--width=" as a value still to come; a field left empty that way
// is passed as an empty argument of its own. The arguments come back in the
// reverse order that CLI11 consumes.
std::vector<std::string> WithEmptyValuesApart(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    optionsEnded = optionsEnded || arg == "--";
    if (!optionsEnded && arg.size() > 3 && arg.starts_with("--") && arg.ends_with('=')) {
      out.push_back(arg.substr(0, arg.size() - 1));
      out.emplace_back();
    } else {
      out.push_back(arg);
    }
  }
  return {out.rbegin(), out.rend()};
}

constexpr const char* kDescription =
    "Letters TEXT in a TrueType face as hollow outlines (one closed polyline per glyph contour), optionally filled "
    "with hatch lines at any angle, and writes a DXF R12 file.";

// The declared options bound to one set of values; not to be copied.
struct CommandLine {
  CliOptions options;
  std::vector<std::string> words;
  CLI::App app{kDescription, "sorvane"};

  CommandLine() {
    app.set_help_flag();  // declared with the others
    DeclareOptions(app, options, words);
  }
};

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args) {
  CommandLine line;
  try {
    line.app.parse(WithEmptyValuesApart(args));
  } catch (const CLI::ParseError& e) {
    throw std::invalid_argument(std::string(e.what()) + " (see --help)");
  }
  if (line.options.noOutline) line.options.hatch = true;  // as the window's check boxes do
  line.options.layout.alignment = ReadLineAlignment(Utf8ToUtf16(line.options.alignment));
  line.options.layout.lineSpacing = ReadLineSpacing(Utf8ToUtf16(line.options.lineSpacing));
  if (line.options.textFile) {
    if (!line.words.empty()) throw std::invalid_argument("give the text either as TEXT or with --text-file (see --help)");
    line.options.text = ReadTextFile(Utf8Path(*line.options.textFile));
  } else {
    line.options.text = Joined(line.words);
  }
  return line.options;
}

std::string CliHelp() { return CommandLine().app.help(); }
