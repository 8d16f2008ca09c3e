#pragma once
// The lettering reshaped as a whole after the layout: the glyphs merged into
// one region, grown or shrunk, and ringed by borders. The layout hands it
// every glyph (GlyphShapes), which it keeps compactly (KeptGlyphs); Draw then
// writes the letters it replaces, their hatch and the rings, a run of whole
// lines at a time, so that only one run's contours are ever held.

#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/errors.h"
#include "engine/layout/glyph_shapes.h"
#include "engine/outline/outline_params.h"
#include "engine/region/glyph_loss.h"
#include "engine/region/kept_glyphs.h"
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

// What the region left out of the drawing.
class RegionNotices {
 public:
  virtual ~RegionNotices() = default;
  // An inward offset removed parts of a character, or all of it.
  virtual void GlyphThinned(char32_t code, const GlyphLoss& loss) = 0;
  // `count` pieces of the offset lettering or of the ring at `distance`,
  // smaller than a square `smallest` wide, were left out.
  virtual void PiecesLeftOut(RegionDistance from, long double distance, std::size_t count, long double smallest) = 0;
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
  void Add(GlyphShape glyph) override { glyphs_.Add(std::move(glyph)); }

  // After the layout, before the drawing is ended, batch after batch of
  // whole lines that no merge, offset or ring joins to another line: the
  // batch's letters (when they are replaced: their contours when contours are
  // wanted, their hatch when hatch is), then a ring around its final letters
  // at each distinct border distance. A single line is one batch. Throws
  // RegionDistanceError, before drawing anything, for an offset or border the
  // polygon grid cannot hold and for a border closer than the region's
  // tolerance; and, having drawn nothing, for an offset that removes every
  // letter. The notices come after the drawing.
  void Draw(const OutlineParams& params, const LayoutContext& context, RegionNotices* notices) const;
  // The refusals that the glyphs' places decide, alone, drawing nothing.
  void CheckDistances() const;

 private:
  struct Plan;
  struct Tally;
  struct Batch {
    std::size_t first;  // kept glyphs first to last, not included
    std::size_t last;
  };
  Plan MakePlan() const;
  std::vector<Batch> Batches(const Plan& plan) const;
  void DrawBatch(const Plan& plan, Batch batch, const OutlineParams& params, const LayoutContext& context,
                 Tally& tally) const;
  std::vector<DrawingContours> Letters(const Plan& plan, const std::vector<DrawingContours>& shapes, Batch batch,
                                       Tally& tally) const;
  void DrawRings(const Plan& plan, const std::vector<DrawingContours>& letters, const OutlineParams& params,
                 const LayoutContext& context, Tally& tally) const;
  void Tell(const Plan& plan, const Tally& tally, RegionNotices& notices) const;

  RegionOptions options_;
  KeptGlyphs glyphs_;
};
