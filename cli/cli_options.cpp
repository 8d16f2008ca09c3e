/*
 * Parses the command line with CLI11 into CliOptions. One CommandLine binds every declared option
 * to its own fields: the catalogue's rows and the face, batch and output options. ParseCliOptions
 * splits "--name=" arguments, parses, and copies the number, choice and list texts into the
 * lettering texts. It then refuses combinations that would do nothing or clash, and last reads the
 * text from TEXT or --text-file. The copy must come before the checks, because the checks read the
 * lettering texts.
 */
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "cli/text_file.h"
#include "cli/utf8_path.h"

#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"
#include "engine/layout/text_layout.h"
#include "engine/outline/glyph_outline.h"
#include "run/option_catalogue.h"
#include "run/run_options.h"

namespace {

// A check that reads the option's text as the run will: the problem it finds
// is the option's error.
CLI::Validator OptionCheck(LetteringOption option, const char* kind) {
  // CLI11 takes an empty string from a check as success and any other string as the error; the
  // catalogue's check of the text decides, and its exception's message becomes that error.
  return CLI::Validator(
      [option](std::string& text) -> std::string {
        try {
          CheckOptionText(option, Utf8ToUtf16(text));
          return {};
        } catch (const std::exception& e) {
          return e.what();
        }
      },
      "", kind);
}

// A count or number outside the fields: a whole number, `least` or more.
CLI::Validator WholeNumberFrom(int least) {
  // A value that does not parse and one below `least` get the same message: with least 1, "0"
  // gives "needs a whole number of 1 or more, not '0'".
  return CLI::Validator(
      [least](std::string& text) -> std::string {
        try {
          if (ParseIntegerField(Utf8ToUtf16(text)) >= least) return {};
        } catch (const std::exception&) {
        }
        return "needs a whole number of " + std::to_string(least) + " or more, not '" + text + "'";
      },
      "", "whole number");
}

std::string Footer() {
  return "Limits: only the first " + std::to_string(kMaxLayoutUnits) +
         " UTF-16 units of the text are lettered, and a contour ends at " + std::to_string(kContourPointLimit) +
         " points (a large --div can reach that); the command names what it leaves out on stderr.\n"
         "Errors are reported on stderr with a non-zero exit status; a failed run leaves no partial file behind.";
}

// The texts of the catalogue's options as CLI11 fills them: one string per
// number or choice, the values of a list option, apart.
struct GivenTexts {
  // Both vectors are indexed by the option's enum value, so every value must be below the
  // catalogue's size; a row fills only the vector its kind uses.
  std::vector<std::string> values{std::size(kOptionCatalogue)};
  std::vector<std::vector<std::string>> lists{std::size(kOptionCatalogue)};
};

// A catalogue row as an option of the command; its value starts at the
// option's default, which --help shows.
void DeclareOption(CLI::App& app, const OptionRow& row, CliOptions& o, GivenTexts& given) {
  const std::string name(row.commandName), help(row.help), valueName(row.valueName);
  const std::size_t index = static_cast<std::size_t>(row.option);
  // The group is set on the defaults before the option is added, so the option lands in its row's
  // group.
  app.option_defaults()->group(std::string(row.group));
  switch (row.kind) {
    case OptionKind::kFlag:
      // A flag binds straight to its lettering member, so it needs no copying after the parse.
      app.add_flag(name, o.lettering.*row.flag, help);
      break;
    case OptionKind::kNumber:
    case OptionKind::kChoice:
      // The text starts as the default, so --help can show it and an option that is not given
      // keeps it.
      given.values[index] = Utf16ToUtf8(row.defaultText);
      app.add_option(name, given.values[index], help)
          ->type_name(valueName)
          ->check(OptionCheck(row.option, row.kind == OptionKind::kChoice ? "choice" : "number"));
      break;
    case OptionKind::kList:
      // Each occurrence of a list option takes a single value, so the words after it stay TEXT.
      app.add_option(name, given.lists[index], help)
          ->type_name(valueName)
          ->allow_extra_args(false)
          ->check(OptionCheck(row.option, "numbers"));
      break;
  }
}

// Every option, once: the catalogue's, then the face's and the output's.
void DeclareOptions(CLI::App& app, CliOptions& o, GivenTexts& given, std::vector<std::string>& words) {
  // Captured defaults feed --help, and a flag given a value with = is refused.
  app.option_defaults()->always_capture_default()->disable_flag_override();
  for (const OptionRow& row : kOptionCatalogue) DeclareOption(app, row, o, given);
  // Each group call changes the defaults for the options added after it, until the next call.
  app.option_defaults()->group("Setting");
  app.add_option("--text-file", o.textFile,
                 "the text from a UTF-8 file instead of TEXT (\"-\": standard input); each line a line")
      ->type_name("FILE");

  app.option_defaults()->group("Face");
  app.add_option("--font", o.face, "family name; Windows Japanese faces map to their metric-compatible IPA faces")
      ->type_name("FACE");
  app.add_option("--font-file", o.fontFile, "a font file instead of a family name")->type_name("PATH");
  app.add_option("--face-index", o.faceIndex, "face within a collection file")->type_name("N")->check(WholeNumberFrom(0));
  app.add_flag("--bold", o.bold, "bold face, synthesised when the family has none");
  app.add_flag("--italic", o.italic, "italic face, synthesised when the family has none");

  app.option_defaults()->group("Batch");
  app.add_option("--csv", o.csv,
                 "one plate per data row of a CSV list (UTF-8 or Shift_JIS); TEXT is the plates' template: {COLUMN} or "
                 "{1} takes the row's field, {n} the serial, {n:04} the serial with 4 digits, {{ and }} are braces")
      ->type_name("FILE");
  app.add_option("--csv-encoding", o.csvEncoding, "the list's encoding, instead of detecting it")
      ->type_name("utf-8|cp932")
      ->check(CLI::IsMember({"utf-8", "cp932"}));
  app.add_option("--count", o.count, "K plates without a list, numbered by the serials")
      ->type_name("K")
      ->check(WholeNumberFrom(0));
  app.add_option("--serial-start", o.serialStart, "the first plate's serial {n}")->type_name("N");
  app.add_option("--serial-step", o.serialStep, "from one plate's serial to the next")->type_name("S");
  app.add_option("--grid", o.grid, "plates to a row of the sheet, left to right, top to bottom")
      ->type_name("C")
      ->check(WholeNumberFrom(1));
  app.add_option("--gap", o.gap, "between the sheet's cells (default: the height)")->type_name("G");
  app.add_flag("--each", o.each, "one DXF per plate, named by -o with placeholders (\"plate-{n:03}.dxf\")");

  app.option_defaults()->group("Output");
  app.add_option("-o,--output", o.output,
                 "the DXF file (default: the text, or the --csv list's name, made safe, with \".dxf\", in the current folder); \"-\" writes it to "
                 "standard output")
      ->type_name("FILE");
  app.add_option("--svg", o.svg, "also write a picture of the same geometry")->type_name("FILE");
  app.add_option("--layer", o.layer, "layer of every entity")->type_name("NAME");
  app.add_option("--codepage", o.codePage, "code page of the file's text (932 is Shift-JIS)")
      ->type_name("N")
      ->check(WholeNumberFrom(0));
  app.add_flag("-h,--help", o.help, "show this help");
  app.add_flag("-V,--version", o.version, "show the version, and those of the libraries built in");

  app.option_defaults()->group("Positionals");
  // The positional takes every remaining word; the empty default string keeps --help from showing
  // a default.
  app.add_option("TEXT", words, "the text to letter; several words are joined with blanks; a newline starts a line")
      ->type_name("")
      ->default_str("");
  app.footer(Footer());
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  // The words are joined with single blanks: {"a", "b"} gives "a b", and no words give an empty
  // text.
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
    // Only before "--", and only when the name has at least one letter; "--=" and "--" stay whole.
    // For example, {"--width=", "x"} becomes {"--width", "", "x"} and is returned as {"x", "",
    // "--width"}.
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
  GivenTexts given;
  std::vector<std::string> words;
  CLI::App app{kDescription, "sorvane"};

  CommandLine() {
    // With no argument this drops CLI11's own help flag, so -h sets options.help like any other
    // flag and parsing never stops for help.
    app.set_help_flag();  // declared with the others
    // The defaults are in place before the options are declared, because flags bind to these
    // members and the captured defaults are read from them.
    options.lettering = DefaultLetteringTexts();
    DeclareOptions(app, options, given, words);
  }

  // The given texts into the lettering's; a list's values apart by commas.
  void TakeGivenTexts() {
    for (const OptionRow& row : kOptionCatalogue) {
      const std::size_t index = static_cast<std::size_t>(row.option);
      if (row.kind == OptionKind::kNumber || row.kind == OptionKind::kChoice) {
        options.lettering.*row.text = Utf8ToUtf16(given.values[index]);
      } else if (row.kind == OptionKind::kList) {
        std::string list;
        // A list's values are joined by commas: given 1 and then 2, the text is "1,2".
        for (const std::string& value : given.lists[index]) list += (list.empty() ? "" : ",") + value;
        options.lettering.*row.text = Utf8ToUtf16(list);
      }
    }
  }

  // An option that shapes only what another draws is refused without it, so
  // that it never silently does nothing.
  void RefuseIdleOptions() const {
    // An empty offset or borders text is taken as not given.
    const bool region = !options.lettering.offset.empty() || !options.lettering.borders.empty();
    for (const LetteringOption idle : {LetteringOption::kJoin, LetteringOption::kMiterLimit}) {
      const std::string name(RowOf(idle).commandName);
      // app.count counts occurrences, so an option counts as given even when its value equals the
      // default.
      if (app.count(name) > 0 && !region) {
        throw std::invalid_argument(name + ": shapes the corners of --offset or --border, and neither is given (see --help)");
      }
    }
    const std::string division(RowOf(LetteringOption::kDivision).commandName);
    // The division count and --tolerance are refused together, whatever their values.
    if (app.count(division) > 0 && app.count(std::string(RowOf(LetteringOption::kTolerance).commandName)) > 0) {
      throw std::invalid_argument(division + ": --tolerance takes the place of the division count; give one of them (see --help)");
    }
  }
};

std::filesystem::path Resolved(const std::string& name) {
  std::error_code ignored;
  // The path is made absolute first and then weakly canonical, so "a.svg" and "./a.svg" compare
  // equal even before the file exists; the error_code form does not throw.
  return std::filesystem::weakly_canonical(std::filesystem::absolute(Utf8Path(name)), ignored);
}

// The picture is a file of its own: never the drawing's, never standard output.
void RefuseSharedPicture(const CliOptions& o) {
  if (!o.svg) return;
  if (*o.svg == "-") throw std::invalid_argument("--svg: the picture needs a file; \"-\" is the drawing's standard output (see --help)");
  // A drawing written to standard output has no file to share, so only a named -o is compared.
  if (o.output && *o.output != "-" && Resolved(*o.svg) == Resolved(*o.output)) {
    throw std::invalid_argument("--svg: '" + *o.svg + "' is the drawing's own file (-o); the picture needs a file of its own");
  }
}

// The batch's options need a batch, and a sheet's layout no --each.
void RefuseIdleBatchOptions(const CliOptions& o, const CLI::App& app) {
  // The checks run in this order: list against count, then batch options without a batch, then
  // what --each rules out and what it needs.
  if (o.csv && o.count) throw std::invalid_argument("give either --csv or --count: a list numbers its own plates (see --help)");
  if (!o.Batch()) {
    for (const char* name : {"--csv-encoding", "--serial-start", "--serial-step", "--grid", "--gap", "--each"}) {
      if (app.count(name) > 0) throw std::invalid_argument(std::string(name) + ": a batch option, and neither --csv nor --count is given (see --help)");
    }
  }
  if (!o.each) return;
  for (const char* name : {"--grid", "--gap", "--svg"}) {
    if (app.count(name) > 0) throw std::invalid_argument(std::string(name) + ": lays out a sheet, and --each writes a file per plate (see --help)");
  }
  // --each names every file from -o's template, so -o must be given and must not be "-".
  if (!o.output || *o.output == "-") {
    throw std::invalid_argument("--each: needs -o with a file name template, as -o \"plate-{n:03}.dxf\" (see --help)");
  }
}

}  // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args) {
  CommandLine line;
  try {
    // CLI11's parse errors come back as invalid_argument with a pointer to --help.
    line.app.parse(WithEmptyValuesApart(args));
  } catch (const CLI::ParseError& e) {
    throw std::invalid_argument(std::string(e.what()) + " (see --help)");
  }
  line.TakeGivenTexts();
  line.RefuseIdleOptions();
  RefuseSharedPicture(line.options);
  RefuseIdleBatchOptions(line.options, line.app);
  if (line.options.textFile) {
    if (!line.words.empty()) throw std::invalid_argument("give the text either as TEXT or with --text-file (see --help)");
    // "-" is passed as the path itself, not through Utf8Path, together with std::cin; any other
    // name goes through Utf8Path.
    line.options.text = ReadTextFile(*line.options.textFile == "-" ? std::filesystem::path("-") : Utf8Path(*line.options.textFile), std::cin);
  } else {
    line.options.text = Joined(line.words);
  }
  return line.options;
}

// A fresh CommandLine is used, so the help shows the defaults and never the values from a parse.
std::string CliHelp() { return CommandLine().app.help(); }
