#pragma once
// The values the window's handlers share, owned by the application record.

#include <cstdint>
#include <filesystem>
#include <string>

#include "run/lettering_texts.h"
#include "run/option_catalogue.h"
#include "engine/geometry/drawing_point.h"

// What the convert command read from the picked TEXT and its style.
struct SourceText {
  std::u16string styleName;  // as printed, in double quotes
  DrawingPoint insertPoint;
  std::int32_t flags = 0;      // text generation flags: 2 mirrored, 4 upside down
  double height = 2.5;
  double widthFactor = 1;
  double obliqueDegrees = 0;
  std::u16string text;
  std::u16string fontFile;
};

struct AppValues {
  // "DXFOUT": a named file instead of the host.
  bool dxfMode = false;
  std::u16string currentLayer;
  std::filesystem::path outputPath;
  // The TEXT the latest convert command picked.
  SourceText sourceText;
  // The options dialog's values, and the face the label names.
  // (Its main-window members are unused: the window's fields hold those.)
  LetteringTexts options = DefaultLetteringTexts();
  std::u16string labelFace;
};
