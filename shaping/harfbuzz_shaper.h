#pragma once
// The text shaper on HarfBuzz, over the bytes of the face's font file, so that
// every system that gives those bytes shapes alike. The only file that calls
// HarfBuzz.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/glyph_source.h"
#include "engine/text_shaper.h"

class HarfBuzzShaper final : public TextShaper {
 public:
  // Throws FontError when the bytes hold no such face or the em size is unknown.
  explicit HarfBuzzShaper(FaceFile file);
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
