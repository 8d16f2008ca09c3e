#pragma once
// Runs one glyph through a hatch generator the way the glyph emitter does:
// HatchContour after every contour, HatchFinish after the last.

#include <string_view>

#include "engine/hatch/hatch.h"
#include "tests/engine/hatch_reference.h"
#include "tests/support/recording_sink.h"

enum class Generator { kProduction, kReference };

struct HatchRun {
  HatchCrossings crossings;
  std::vector<RecordedEntity> lines;
};

inline constexpr std::u16string_view kHatchLayer = u"HATCH";

inline HatchRun RunHatch(Generator generator, const GlyphOutline& glyph, const OutlineParams& params,
                         const HatchSpacing& spacing) {
  HatchRun run;
  RecordingSink sink;
  DirectionMemo directions;
  for (const GlyphContour& contour : glyph) {
    if (generator == Generator::kProduction) {
      HatchContour(contour, params, spacing, run.crossings, directions);
    } else {
      ReferenceHatchContour(contour, params, spacing, run.crossings);
    }
  }
  if (generator == Generator::kProduction) {
    HatchFinish(run.crossings, params, kHatchLayer, sink);
  } else {
    ReferenceHatchFinish(run.crossings, params, kHatchLayer, sink);
  }
  run.lines = std::move(sink.entities);
  return run;
}

// Run numbers without the field texts: scale, width factor, shear, pen origin.
inline OutlineParams Params(double scale, double width, double oblique = 0, double x0 = 0, double y0 = 0) {
  OutlineParams p;
  p.scale = scale;
  p.widthFactor = width;
  p.obliqueTangent = oblique;
  p.x0 = x0;
  p.y0 = y0;
  return p;
}

inline GlyphContour Rectangle(double left, double bottom, double right, double top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}
