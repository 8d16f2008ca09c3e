#pragma once
// The values the window's handlers share, owned by the application record.

#include <cstdint>
#include <filesystem>
#include <string>

#include "dxf/acad_point.h"

// What the convert command read from the picked TEXT and its style.
struct TSourceTextEntity {
  std::u16string styleName;  // as printed, in double quotes
  TAcadPoint insertPoint;
  std::int32_t flags = 0;      // text generation flags: 2 mirrored, 4 upside down
  double height = 2.5;
  double widthFactor = 1;
  double obliqueDegrees = 0;
  std::u16string text;
  std::u16string fontFile;
};

struct AppValues {
  bool HostMode = true;  // the negation of DxfMode
  bool DxfMode = false;
  // Cleared at the start of every create run and set once the output is chosen.
  bool EmitEnabled = false;
  // Set by the convert command for the create run it starts; cleared when that run ends.
  bool ConvertPending = false;
  std::u16string CurrentLayer;
  std::filesystem::path OutputPath;
  TSourceTextEntity SourceTextEntity;
};
