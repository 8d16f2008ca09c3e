/*
 * Lays out a UTF-16 text glyph by glyph: BuildOutlineText scales the parameters by the measured
 * height of the reference letter A, decodes each character, moves the pen's X origin by the
 * previous character's advance, and hands every non-blank character to EmitGlyph. EmitGlyph parses
 * the glyph's native outline and reports cut contours. It then either collects the placed shape
 * for region work or draws the contours and feeds the hatch. Every drawn or collected point passes
 * FiniteCoordinates::Check, which throws ArithmeticError when a coordinate cannot fit a double.
 */
#include "engine/text_layout.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/flattening_error.h"

namespace {

constexpr char32_t kReferenceCharacter = U'A';
constexpr char32_t kBlank = U' ';
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// A surrogate starts a two-unit character; the unit after the text's end is 0.
// A proper pair gives its scalar value, anything else the replacement character.
char32_t TwoUnitCode(char16_t high, char16_t low) {
  if (high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
    // High 0xD83D with low 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a low surrogate
    // in first place fails the first test and yields the replacement character.
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00);
  }
  return kReplacementCharacter;
}

// Reads the character at unit i and moves i past it.
char32_t NextCharacter(std::u16string_view text, std::size_t& i) {
  const char16_t unit = text[i++];
  if (!IsSurrogate(unit)) return unit;
  const char16_t next = i < text.size() ? text[i] : u'\0';
  // i moves past the second unit even when it is no low surrogate or lies past the end, so a
  // broken pair uses up two units.
  ++i;
  return TwoUnitCode(unit, next);
}

// A character without advance moves the pen by the width of the reference "A".
int AdvanceOf(GlyphSource& glyphs, char32_t code) {
  const int width = glyphs.AdvanceWidth(code);
  return width != 0 ? width : glyphs.AdvanceWidth(kReferenceCharacter);
}

bool FitsDouble(long double v) { return std::fabs(v) <= std::numeric_limits<double>::max(); }

void ScaleToReferenceHeight(OutlineParams& params, GlyphSource& glyphs) {
  const double r = MeasureReferenceHeight(glyphs, kReferenceCharacter, params.divisionCount);
  if (r == 0) {
    const std::string face = glyphs.UsedFaceDescription();
    throw ArithmeticError((face.empty() ? "the face" : "face " + face) + " has no letter A to measure the height by");
  }
  // A scale of 2 with a measured A height of 400 gives 2 × 200 / 400 = 1.
  const long double scale = static_cast<long double>(params.scale) * 200 / r;
  if (!FitsDouble(scale)) throw ArithmeticError("the height is out of range for this face");
  params.scale = static_cast<double>(scale);
}

// Hands entities on once every coordinate fits a double: a reader of the
// drawing could take no larger one. X depends on every field, Y on the height.
class FiniteCoordinates final : public DrawingSink {
 public:
  explicit FiniteCoordinates(DrawingSink& sink) : sink_(sink) {}
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override {
    for (const DrawingPoint& p : vertices) Check(p);
    sink_.AddPolyline(layer, vertices);
  }
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override {
    Check(p1);
    Check(p2);
    sink_.AddLine(layer, p1, p2);
  }

  static void Check(const DrawingPoint& p) {
    // Y is checked first, so a point out of range on both axes reports the height.
    if (!FitsDouble(p.y)) {
      throw ArithmeticError("the height is too large: the drawing's Y coordinates are out of range");
    }
    if (!FitsDouble(p.x)) {
      throw ArithmeticError(
          "the height, width factor and oblique angle are too large together: the drawing's X coordinates are "
          "out of range");
    }
  }

 private:
  DrawingSink& sink_;
};

std::vector<DrawingPoint> PlacedContour(const Contour& contour, const OutlineParams& params) {
  std::vector<DrawingPoint> vertices;
  vertices.reserve(contour.size());
  for (GlyphPoint p : contour) vertices.push_back(PlaceGlyphPoint(p, params));
  return vertices;
}

void EmitContour(const Contour& contour, const OutlineParams& params, const LayoutContext& context,
                 DrawingSink& sink) {
  sink.AddPolyline(context.layer, PlacedContour(contour, params));
}

// The contours as they would be drawn, checked as drawn ones are: the
// polygon grid takes finite coordinates only.
GlyphShape PlaceGlyph(char32_t code, const GlyphOutline& glyph, std::span<const std::uint8_t> buffer,
                       const OutlineParams& params) {
  GlyphShape placed{code, {}, FlatteningError(buffer, params)};
  for (const Contour& contour : glyph) placed.contours.push_back(PlacedContour(contour, params));
  for (const auto& contour : placed.contours) {
    for (const DrawingPoint& p : contour) FiniteCoordinates::Check(p);
  }
  return placed;
}

}  // namespace

void BuildOutlineText(std::u16string_view text, OutlineParams& params, LayoutContext& context) {
  if (text.empty()) return;
  ScaleToReferenceHeight(params, context.glyphs);
  ProgressIndicator& progress = context.progress;
  // Integer division: when the text has more units than the maximum, step is 0 and the bar stays
  // put until the end.
  const int step = progress.Maximum() / static_cast<int>(text.size());
  progress.SetPosition(step);
  int previousAdvance = 0;
  std::size_t i = 0;
  while (i < text.size() && i < kMaxLayoutUnits) {
    // The pen moves before the character is read, by the previous advance times scale and
    // widthFactor, so a negative widthFactor moves it left; blanks are not drawn but still advance
    // it.
    params.x0 = static_cast<double>(params.x0 + (static_cast<long double>(previousAdvance) * params.scale) *
                                                    params.widthFactor);
    const char32_t code = NextCharacter(text, i);
    previousAdvance = AdvanceOf(context.glyphs, code);
    if (code != kBlank) EmitGlyph(code, params, context);
    progress.SetPosition(progress.Position() + step);
  }
  // Stopping at kMaxLayoutUnits leaves i short of the end, and the uncut rest is reported once.
  if (i < text.size() && context.notices) context.notices->TextCut(text.substr(i));
  // The bar is set to its maximum to show completion, then reset to 0.
  progress.SetPosition(progress.Maximum());
  progress.SetPosition(0);
}

void EmitGlyph(char32_t code, const OutlineParams& params, LayoutContext& context) {
  if (context.beforeGlyph) context.beforeGlyph();
  // Checked before any outline work, so a missing hatch throws before anything of this glyph is
  // drawn.
  if (params.hatchWanted && context.hatch == nullptr) throw std::logic_error("hatching wanted without a hatch");
  const std::vector<std::uint8_t> buffer = context.glyphs.NativeOutline(code);
  const GlyphOutline glyph = ParseNativeOutline(buffer, params.divisionCount);
  if (context.notices && ReachesPointLimit(glyph)) {
    context.notices->ContourCut(code, LargestDivisionsBelowLimit(buffer, params.divisionCount));
  }
  // Wraps the context's sink so every emitted point is checked before it is passed on.
  FiniteCoordinates sink(context.sink);
  if (context.shapes) {
    context.shapes->Add(PlaceGlyph(code, glyph, buffer, params));
    // When the collected shapes replace the glyphs, this glyph is neither drawn nor hatched here.
    if (context.shapes->ReplacesGlyphs()) return;
  }
  for (const Contour& contour : glyph) {
    if (params.contoursWanted) EmitContour(contour, params, context, sink);
    if (params.hatchWanted) context.hatch->AfterContour(contour, params);
  }
  // The hatch is finished once per glyph, after all of its contours have been fed.
  if (params.hatchWanted) context.hatch->AfterLastContour(params, context.layer, sink);
}
