#pragma once
// A glyph source of hand-made outlines: each code has a native buffer and an
// advance; codes it does not know have no outline and advance 0.

#include <map>
#include <vector>

#include "engine/outline/glyph_source.h"
#include "engine/outline/native_outline.h"

// Whole-unit coordinates to 16.16 fixed.
inline native::FixedPoint Fx(double x, double y) {
  return {static_cast<std::int32_t>(x * 65536), static_cast<std::int32_t>(y * 65536)};
}

// A native buffer of straight-edged contours, each closed back to its start.
inline std::vector<std::uint8_t> PolygonOutline(const std::vector<std::vector<native::FixedPoint>>& contours) {
  native::OutlineBuilder builder;
  for (const auto& contour : contours) {
    builder.BeginContour(contour.front());
    std::vector<native::FixedPoint> rest(contour.begin() + 1, contour.end());
    rest.push_back(contour.front());
    builder.AddRecord(native::kPrimLine, rest);
    builder.EndContour();
  }
  return builder.Take();
}

// One contour: a quadratic run of `pieces` pieces that zigzag to the right, so
// that every division adds a point: 1 + pieces × divisions points in all.
inline std::vector<std::uint8_t> ZigzagQuadraticOutline(int pieces) {
  std::vector<native::FixedPoint> controls;
  for (int i = 1; i <= pieces + 1; ++i) controls.push_back(Fx(10 * i, i % 2 * 100));
  native::OutlineBuilder builder;
  builder.BeginContour(Fx(0, 0));
  builder.AddRecord(native::kPrimQSpline, controls);
  builder.EndContour();
  return builder.Take();
}

class FakeGlyphSource : public GlyphSource {
 public:
  struct Glyph {
    std::vector<std::uint8_t> outline;
    int advance = 0;
  };

  void Set(char32_t code, Glyph glyph) { glyphs_[code] = std::move(glyph); }
  void SetFace(const FaceStyle& style) override { face = style; }
  std::vector<std::uint8_t> NativeOutline(char32_t code) override {
    outlineRequests.push_back(code);
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? std::vector<std::uint8_t>{} : it->second.outline;
  }
  // Glyph indices are the codes themselves.
  std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t glyph) override {
    return NativeOutline(static_cast<char32_t>(glyph));
  }
  int AdvanceWidth(char32_t code) override {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? 0 : it->second.advance;
  }
  bool HasGlyph(char32_t code) override { return glyphs_.contains(code); }

  std::string UsedFaceDescription() const override { return description; }

  FaceStyle face;
  std::string description;
  std::vector<char32_t> outlineRequests;

 private:
  std::map<char32_t, Glyph> glyphs_;
};
