#pragma once
// The lettering reshaped as a whole after the layout: the glyphs merged into
// one region, grown or shrunk, and ringed by borders. The layout hands it
// every glyph (GlyphShapes); Draw then writes the letters it replaces, their
// hatch and the rings.

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/errors.h"
#include "engine/layout/glyph_shapes.h"
#include "engine/outline/outline_params.h"
#include "engine/region/region_options.h"
#include "engine/layout/text_layout.h"

// Which distance of the region a refusal is about.
enum class RegionDistance { kOffset, kBorder };

// An offset or border the run cannot carry out.
class RegionDistanceError : public ArithmeticError {
 public:
  RegionDistanceError(RegionDistance distance, const std::string& message)
      : ArithmeticError(message), distance(distance) {}
  RegionDistance distance;
};

// What an inward offset did to the characters.
class RegionNotices {
 public:
  virtual ~RegionNotices() = default;
  virtual void GlyphThinned(char32_t code, bool vanished) = 0;
};

// A round join's arc is cut into at most this many chords per full turn;
// an offset that would need more against the flattening tolerance is refused.
inline constexpr long double kMaxArcChords = 100000;

// A round join's chords stray from the arc by at most the outline's own
// flattening error divided by this: never more than the outline strays from
// its curves, and fine enough that what the chords cut off stays below a
// thousandth of the area even of thin lettering shrunk to a fraction.
inline constexpr long double kArcToleranceDivisor = 10;

// The arc tolerance never goes below this part of the lettering's height, so
// that an outline of straight lines (no flattening at all) still gets arcs.
inline constexpr long double kMinArcTolerance = 1e-5L;

class LetteringRegion final : public GlyphShapes {
 public:
  explicit LetteringRegion(RegionOptions options) : options_(std::move(options)) {}

  const RegionOptions& Options() const { return options_; }
  bool ReplacesGlyphs() const override { return options_.ReplacesGlyphs(); }
  void Add(GlyphShape glyph) override { glyphs_.push_back(std::move(glyph)); }

  // After the layout, before the drawing is ended: the letters (when they are
  // replaced: their contours when contours are wanted, their hatch when hatch
  // is), then the rings. Throws RegionDistanceError, before drawing anything,
  // for an offset or border the polygon grid cannot hold.
  void Draw(const OutlineParams& params, const LayoutContext& context, RegionNotices* notices) const;
  // The same refusal alone, drawing nothing.
  void CheckDistances() const;

 private:
  struct Plan;
  Plan MakePlan() const;
  void TellThinned(const Plan& plan, RegionNotices& notices) const;

  RegionOptions options_;
  std::vector<GlyphShape> glyphs_;
};
