/*
 * A text is laid out through one helper that builds the outline text and then hands its parameters
 * and context to a finishing step: drawing the region for LetterText, checking distances on a
 * trial region for CheckRegionFits. Line spacing, tolerance and region distance errors become
 * OptionError naming their option.
 */
#include "run/lettering_run.h"

#include <optional>

#include "engine/layout/text_layout.h"
#include "engine/outline/curve_tolerance.h"
#include "run/option_error.h"
#include "shaping/harfbuzz_shaper.h"

namespace {

// The region's refusal names the option the distance came from.
OptionError AsOptionError(const RegionDistanceError& e) {
  // A distance from the offset names the offset option; any other distance is taken as a border.
  const LetteringOption option =
      e.distance == RegionDistance::kOffset ? LetteringOption::kOffset : LetteringOption::kBorders;
  return OptionError(option, e.what());
}

// Where the trial layout draws: nowhere.
class DiscardingSink final : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view, std::span<const DrawingPoint>) override {}
  void AddArcPolyline(std::u16string_view, std::span<const BulgeVertex>) override {}
  void AddLine(std::u16string_view, const DrawingPoint&, const DrawingPoint&) override {}
};

// Lays the text out into the ports, handing the glyphs to the region when
// there is one, then lets `after` finish with the layout's numbers and context.
template <typename After>
void LayOut(std::u16string_view text, const RunOptions& options, GlyphHatch* hatch, const RunPorts& ports,
            LetteringRegion* region, After after) {
  std::optional<HarfBuzzShaper> shaper;
  // A shaper is built only when the layout options ask for shaping; otherwise the context carries
  // null.
  if (options.layout.UsesShaping()) shaper.emplace(ports.glyphs);
  LayoutContext context{ports.glyphs, ports.sink,    ports.progress,           ports.layer,
                        ports.beforeGlyph, hatch,    ports.layoutNotices,      options.layout,
                        shaper ? &*shaper : nullptr, region};
  OutlineParams params = options.params;
  // Hatching stays off when no hatch is given, even if the options ask for it, as in the trial
  // run.
  params.hatchWanted = params.hatchWanted && hatch;
  try {
    BuildOutlineText(text, params, context);
  } catch (const LineSpacingError& e) {
    throw OptionError(LetteringOption::kLineSpacing, e.what());
  } catch (const ToleranceError& e) {
    throw OptionError(LetteringOption::kTolerance, e.what());
  }
  // Only the finishing step's region distance errors are mapped here; the build's own errors were
  // mapped above.
  try {
    after(params, context);
  } catch (const RegionDistanceError& e) {
    throw AsOptionError(e);
  }
}

}  // namespace

void LetterText(std::u16string_view text, RunOptions& options, const RunPorts& ports) {
  std::optional<LetteringRegion> region;
  if (options.region) region.emplace(*options.region);
  // The hatch is passed as a pointer into the options, which needs the options non-const.
  GlyphHatch* hatch = options.hatch ? &*options.hatch : nullptr;
  LayOut(text, options, hatch, ports, region ? &*region : nullptr,
         [&](const OutlineParams& params, const LayoutContext& context) {
           if (region) region->Draw(params, context, ports.regionNotices);
         });
}

// The trial draws nothing and tells nothing; the region needs the glyphs' contours only.
void CheckRegionFits(std::u16string_view text, const RunOptions& options, GlyphSource& glyphs) {
  if (!options.region) return;
  LetteringRegion trial(*options.region);
  DiscardingSink sink;
  UnshownProgress progress;
  LayOut(text, options, nullptr, {glyphs, sink, progress, u"0", {}, nullptr}, &trial,
         [&](const OutlineParams&, const LayoutContext&) { trial.CheckDistances(); });
}

void CheckToleranceFits(const RunOptions& options, GlyphSource& glyphs) {
  // A tolerance that is zero, negative or NaN skips the check, since the negated comparison holds
  // for all three.
  if (!(options.params.tolerance > 0)) return;
  OutlineParams params = options.params;
  try {
    // Scaling a copy of the parameters to the reference height is what raises ToleranceError; the
    // scaled copy is then dropped.
    ScaleToReferenceHeight(params, glyphs);
  } catch (const ToleranceError& e) {
    throw OptionError(LetteringOption::kTolerance, e.what());
  }
}
