#pragma once
// The command line of `sorvane`: the main window's fields as options, each
// declared once with its default, help and check.

#include <optional>
#include <string>
#include <vector>

#include "engine/layout_options.h"

struct CliOptions {
  // Field texts, as typed; the defaults are the window's initial texts.
  std::string height = "200.0";
  std::string width = "1.0";
  std::string oblique = "0.0";
  std::string division = "5";
  std::string pitch = "2.0";
  std::string hatchAngle = "0";
  bool crossHatch = false;
  bool hatch = false;
  bool noOutline = false;

  // The lettering as a whole; none of these set draws it exactly as the window does.
  bool unite = false;
  std::optional<std::string> offset;
  std::string join = "round";
  std::string miterLimit = "2";
  std::vector<std::string> borders;

  std::string face = "ＭＳ Ｐ明朝";
  std::optional<std::string> fontFile;
  int faceIndex = 0;
  bool bold = false;
  bool italic = false;

  // Several lines, columns, the font's own spacing; the line spacing and the
  // alignment as typed.
  LayoutOptions layout;
  std::string lineSpacing = "1.5";
  std::string alignment = "left";
  std::optional<std::string> textFile;

  std::string layer = "0";
  unsigned codePage = 932;
  std::optional<std::string> output;
  std::optional<std::string> svg;

  bool help = false;
  std::string text;  // the TEXT words joined with blanks, or the text file's text
};

// Throws std::invalid_argument with a one-line message for a bad command line.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

// The text of --help, made from the same declarations.
std::string CliHelp();
