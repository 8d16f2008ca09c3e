#pragma once
// The text shaper on HarfBuzz, over the tables of the glyph source's face, so
// that every system that gives those tables shapes alike. The only file that
// calls HarfBuzz.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/outline/glyph_source.h"
#include "engine/layout/text_shaper.h"

class HarfBuzzShaper final : public TextShaper {
 public:
  // Shapes with the face `glyphs` has now; it must outlive the shaper and keep
  // that face. Throws FontError when the face gives no tables to shape with.
  explicit HarfBuzzShaper(const GlyphSource& glyphs);
  ~HarfBuzzShaper() override;
  HarfBuzzShaper(const HarfBuzzShaper&) = delete;
  HarfBuzzShaper& operator=(const HarfBuzzShaper&) = delete;

  std::vector<ShapedGlyph> Shape(std::u32string_view run, RunDirection direction,
                                 const ShapingFeatures& features) override;
  double EmBoxMiddle() const override { return emBoxMiddle_; }

 private:
  struct Font;
  std::unique_ptr<Font> font_;
  double cellUnitsPerFontUnit_ = 0;
  double emBoxMiddle_ = 0;
};
