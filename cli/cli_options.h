#pragma once
// The command line of `sorvane`: the lettering options of the catalogue, the
// face and the output, each declared once with its default, help and check.

#include <optional>
#include <string>
#include <vector>

#include "run/lettering_texts.h"

struct CliOptions {
  // Every lettering option as given, or at its default: the window's texts.
  LetteringTexts lettering;

  std::string face = "ＭＳ Ｐ明朝";
  std::optional<std::string> fontFile;
  int faceIndex = 0;
  bool bold = false;
  bool italic = false;

  std::optional<std::string> textFile;
  std::string layer = "0";
  unsigned codePage = 932;
  std::optional<std::string> output;
  std::optional<std::string> svg;

  // Plates in batches: the text is then a template, lettered per plate.
  std::optional<std::string> csv;
  std::string csvEncoding;  // empty: detected
  std::optional<std::size_t> count;
  int serialStart = 1;
  int serialStep = 1;
  std::size_t grid = 1;
  std::optional<std::string> gap;  // none: the height
  bool each = false;
  bool Batch() const { return csv || count; }

  bool help = false;
  bool version = false;
  std::string text;  // the TEXT words joined with blanks, or the text file's text
};

// Throws std::invalid_argument with a one-line message for a bad command line.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

// The text of --help, made from the same declarations.
std::string CliHelp();

// The text of --version: the release's version, then each library built into
// the command with its version.
std::string CliVersion();
