#include "run/run_options.h"

#include <algorithm>

#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"
#include "engine/layout/arc_contours.h"
#include "engine/outline/curve_tolerance.h"
#include "run/option_error.h"

namespace {

using enum LetteringOption;

bool IsBlank(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t unit) { return unit <= u' '; });
}

// A number field left empty keeps its 1.21b meaning; anything else must be a
// number the geometry can compute with.
void CheckNumberOrBlank(std::u16string_view text) {
  if (!text.empty()) ParseFiniteField(text);
}

LayoutOptions ReadLayout(const LetteringTexts& t) {
  LayoutOptions layout;
  layout.vertical = t.vertical;
  layout.kerning = t.kerning;
  layout.proportional = t.proportional;
  layout.lineSpacing = ReadAs(kLineSpacing, [&] { return ReadLineSpacing(t.lineSpacing); });
  layout.alignment = ReadAs(kAlignment, [&] { return ReadLineAlignment(t.alignment); });
  return layout;
}

// An offset makes the region merge the glyphs first.
std::optional<RegionOptions> ReadRegion(const LetteringTexts& t) {
  RegionOptions region;
  if (!IsBlank(t.offset)) region.offset = ReadAs(kOffset, [&] { return ReadRegionDistance(t.offset); });
  region.unite = t.unite || region.offset.has_value();
  region.join = ReadAs(kJoin, [&] { return ReadOffsetJoin(t.join); });
  region.miterLimit = ReadAs(kMiterLimit, [&] { return ReadMiterLimit(t.miterLimit); });
  for (const std::u16string& border : ListValues(t.borders)) {
    region.borders.push_back(ReadAs(kBorders, [&] { return ReadBorderDistance(border); }));
  }
  if (!region.Any()) return std::nullopt;
  return region;
}

// A stated tolerance replaces the division count; arcs without one keep
// within a share of the height. Both are measured against the typed height,
// a blank one being the 200-unit cell's.
void ReadCurves(const LetteringTexts& t, OutlineParams& params) {
  const long double height = t.height.empty() ? 200 : ParseFloatField(t.height);
  if (!IsBlank(t.tolerance)) {
    params.tolerance = ReadAs(kTolerance, [&] { return ReadToleranceForHeight(t.tolerance, height); });
  } else if (t.arcs) {
    params.tolerance = ArcsTolerance(height);
  }
  params.arcs = t.arcs;
}

// Under a tolerance the region's polygon work takes a share of it, and the
// glyphs are flattened within their own.
void ShareTolerance(RegionOptions& region, OutlineParams& params) {
  region.tolerance = params.tolerance;
  params.flatteningShare = static_cast<double>(kRegionFlatteningShare);
}

// Arcs are fitted within the rest of the tolerance to chords, and to the
// region's contours, that keep within their share of it.
void ShareWithArcs(RunOptions& run) {
  run.params.flatteningShare *= kArcsChordShare;
  if (run.region) run.region->tolerance *= kArcsChordShare;
}

// Hatching needs a height and a pitch even where the layout takes a blank
// height as the cell's; a spacing too fine or impossible is the pitch's fault.
std::optional<HatchGenerator> ReadHatch(const LetteringTexts& t, bool wanted) {
  if (!wanted) return std::nullopt;
  ReadAs(kHeight, [&] { return ParseFloatField(t.height); });
  ReadAs(kPitch, [&] { return ParseFloatField(t.pitch); });
  return ReadAs(kPitch, [&] { return HatchForRun(true, {t.height, t.pitch, t.hatchAngle, t.crossHatch}); });
}

// An option without a reader of its own is read as its kind says: a number
// (blank for none), a list of numbers, or one of its choices; a flag has no text.
void CheckByKind(const OptionRow& row, std::u16string_view text) {
  switch (row.kind) {
    case OptionKind::kNumber:
      CheckNumberOrBlank(text);
      break;
    case OptionKind::kList:
      for (const std::u16string& value : ListValues(text)) ParseFiniteField(value);
      break;
    case OptionKind::kChoice:
      if (std::ranges::none_of(row.choices, [&](const OptionChoice& c) { return c.value == text; })) {
        throw ConversionError("'" + Utf16ToUtf8(text) + "' is not one of its choices");
      }
      break;
    case OptionKind::kFlag:
      break;
  }
}

// The hatch's own fields are read only when hatching, as version 1.21b read
// its pitch: a field it does not use cannot stop a run.
bool ReadOnlyWithHatch(LetteringOption option) {
  return option == kPitch || option == kHatchAngle;
}

}  // namespace

void CheckOptionText(LetteringOption option, std::u16string_view text) {
  switch (option) {
    case kDivision:
      if (!text.empty()) ParseIntegerField(text);
      break;
    case kLineSpacing:
      ReadLineSpacing(text);
      break;
    case kAlignment:
      ReadLineAlignment(text);
      break;
    case kOffset:
      if (!IsBlank(text)) ReadRegionDistance(text);
      break;
    case kJoin:
      ReadOffsetJoin(text);
      break;
    case kMiterLimit:
      ReadMiterLimit(text);
      break;
    case kBorders:
      for (const std::u16string& value : ListValues(text)) ReadBorderDistance(value);
      break;
    case kTolerance:
      if (!IsBlank(text)) ReadTolerance(text);
      break;
    default:
      CheckByKind(RowOf(option), text);
      break;
  }
}

RunOptions ReadRunOptions(const LetteringTexts& t) {
  const bool hatch = t.hatch || t.noOutline || t.crossHatch;
  for (const OptionRow& row : kOptionCatalogue) {
    if (!row.text || (ReadOnlyWithHatch(row.option) && !hatch)) continue;
    ReadAs(row.option, [&] { CheckOptionText(row.option, t.*row.text); });
  }
  RunOptions run;
  run.params = DeriveOutlineParams({t.height, t.width, t.oblique, t.division, t.noOutline, hatch});
  ReadCurves(t, run.params);
  run.hatch = ReadHatch(t, hatch);
  run.layout = ReadLayout(t);
  run.region = ReadRegion(t);
  if (run.region && run.params.tolerance > 0) ShareTolerance(*run.region, run.params);
  if (run.params.arcs) ShareWithArcs(run);
  return run;
}
