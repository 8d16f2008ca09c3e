#include "engine/layout/text_layout.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/fields/errors.h"
#include "engine/layout/arc_contours.h"
#include "engine/outline/curve_tolerance.h"
#include "engine/outline/flattening_error.h"
#include "engine/outline/outline_top.h"

namespace {

constexpr long double kLargestLineOffset = std::numeric_limits<double>::max() / 2;

constexpr char32_t kReferenceCharacter = U'A';

bool FitsDouble(long double v) { return std::fabs(v) <= std::numeric_limits<double>::max(); }

// The height of "A" in cell units: of its flattening at the division count,
// or under a tolerance, which the scale decides in turn, of its true outline.
double ReferenceHeight(const OutlineParams& params, GlyphSource& glyphs) {
  if (params.tolerance > 0) return OutlineTop(glyphs.NativeOutline(kReferenceCharacter));
  return MeasureReferenceHeight(glyphs, kReferenceCharacter, params.divisionCount);
}

}  // namespace

double ScaleToReferenceHeight(OutlineParams& params, GlyphSource& glyphs) {
  const double r = ReferenceHeight(params, glyphs);
  if (r == 0) {
    const std::string face = glyphs.UsedFaceDescription();
    throw ArithmeticError((face.empty() ? "the face" : "face " + face) + " has no letter A to measure the height by");
  }
  const long double scale = static_cast<long double>(params.scale) * 200 / r;
  if (!FitsDouble(scale)) throw ArithmeticError("the height is out of range for this face");
  params.scale = static_cast<double>(scale);
  CheckCellTolerance(params);
  return r;
}

namespace {

GlyphOutline ReadOutline(std::span<const std::uint8_t> buffer, const OutlineParams& params) {
  if (params.tolerance > 0) return ParseNativeOutlineWithin(buffer, CellTolerance(params));
  return ParseNativeOutline(buffer, params.divisionCount);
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
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override {
    for (const BulgeVertex& v : vertices) Check(v.point);
    sink_.AddArcPolyline(layer, vertices);
  }
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override {
    Check(p1);
    Check(p2);
    sink_.AddLine(layer, p1, p2);
  }

  static void Check(const DrawingPoint& p) {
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

void EmitContour(const GlyphContour& contour, const OutlineParams& params, const LayoutContext& context,
                 DrawingSink& sink) {
  const std::vector<bool> curved = params.arcs ? CurvedSegments(contour) : std::vector<bool>{};
  DrawContour(PlaceGlyphContour(contour, params), curved, params, context.layer, sink);
}

// The glyph as it would be drawn, its contours checked as drawn ones are: the
// polygon grid takes finite coordinates only.
GlyphShape PlaceGlyph(char32_t code, GlyphOutline glyph, std::span<const std::uint8_t> buffer,
                      const OutlineParams& params, std::size_t line) {
  GlyphShape placed{code, std::move(glyph), params, FlatteningError(buffer, params), line};
  for (const DrawingContour& contour : PlaceGlyphOutline(placed.outline, params)) {
    for (const DrawingPoint& p : contour) FiniteCoordinates::Check(p);
  }
  return placed;
}

// A newline starts a new line; a carriage return before it belongs to it.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t newline = text.find(u'\n', start);
    std::u16string_view line = text.substr(start, newline == std::u16string_view::npos ? newline : newline - start);
    if (newline != std::u16string_view::npos && line.ends_with(u'\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (newline == std::u16string_view::npos) return lines;
    start = newline + 1;
  }
}

std::vector<PlacedLine> PlaceLines(std::u16string_view text, const OutlineParams& params, LayoutContext& context) {
  std::vector<PlacedLine> placed;
  for (std::u16string_view line : SplitLines(text)) {
    placed.push_back(context.options.UsesShaping() ? PlaceShaped(line, params, *context.shaper, context.options)
                                                   : PlaceByAdvances(line, params, context.glyphs));
  }
  return placed;
}

double AlignmentShare(LineAlignment alignment) {
  switch (alignment) {
    case LineAlignment::kCenter: return 0.5;
    case LineAlignment::kRight: return 1.0;
    case LineAlignment::kLeft: break;
  }
  return 0.0;
}

// How far each line moves from where it was placed: down by the line pitch
// (columns: left by it), and along the line by its share of the difference to
// the longest line, so that the first line of a left-aligned text stays where
// a single line is.
std::vector<DrawingPoint> LineOffsets(const std::vector<PlacedLine>& lines, const OutlineParams& params,
                                      double referenceHeight, const LayoutOptions& options) {
  const long double start = options.vertical ? params.y0 : params.x0;
  long double longest = 0;
  for (const PlacedLine& line : lines) {
    if (std::fabs(line.end - start) > std::fabs(longest)) longest = line.end - start;
  }
  const long double pitch = static_cast<long double>(options.lineSpacing) * referenceHeight;
  std::vector<DrawingPoint> offsets;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const long double along = (longest - (lines[k].end - start)) * AlignmentShare(options.alignment);
    const long double across = -pitch * static_cast<long double>(k);
    DrawingPoint offset;
    if (options.vertical) {
      offset.x = across * params.scale * params.widthFactor;
      offset.y = along;
    } else {
      offset.x = along;
      offset.y = across * params.scale;
    }
    // The line's distance from the first, which the spacing makes; half the
    // range of a double leaves room for the glyphs around the line.
    const long double fromFirst = options.vertical ? offset.x : offset.y;
    if (!(std::fabs(fromFirst) <= kLargestLineOffset)) {
      throw LineSpacingError("puts line " + std::to_string(k + 1) +
                             " beyond the range of the drawing's coordinates");
    }
    offsets.push_back(offset);
  }
  return offsets;
}

// A glyph lying in a column: a quarter turn clockwise about its origin.
GlyphContour TurnedContour(const GlyphContour& contour) {
  GlyphContour turned;
  turned.reserve(contour.size());
  for (GlyphPoint p : contour) turned.push_back({p.y, -p.x, p.curved});
  return turned;
}

std::vector<std::uint8_t> NativeOutlineOf(const PlacedGlyph& glyph, GlyphSource& glyphs) {
  return glyph.glyph ? glyphs.GlyphIndexOutline(*glyph.glyph) : glyphs.NativeOutline(glyph.code);
}

// Glyph 0 is the face's missing-glyph box, by shaping or by the character map.
bool IsMissing(const PlacedGlyph& glyph, GlyphSource& glyphs) {
  return glyph.glyph ? *glyph.glyph == 0 : !glyphs.HasGlyph(glyph.code);
}

// Emits the glyph at the pen origin of `params`; it lies in line `line`.
void EmitPlacedGlyph(const PlacedGlyph& placed, const OutlineParams& params, std::size_t line, LayoutContext& context) {
  if (context.beforeGlyph) context.beforeGlyph();
  if (params.hatchWanted && context.hatch == nullptr) throw std::logic_error("hatching wanted without a hatch");
  const std::vector<std::uint8_t> buffer = NativeOutlineOf(placed, context.glyphs);
  GlyphOutline glyph = ReadOutline(buffer, params);
  if (context.notices && IsMissing(placed, context.glyphs)) context.notices->GlyphMissing(placed.code);
  // Only the division count's walk ends at the point limit.
  if (context.notices && params.tolerance == 0 && ReachesPointLimit(glyph)) {
    context.notices->ContourCut(placed.code, LargestDivisionsBelowLimit(buffer, params.divisionCount));
  }
  if (placed.turned) {
    for (GlyphContour& contour : glyph) contour = TurnedContour(contour);
  }
  FiniteCoordinates sink(context.sink);
  if (context.shapes) {
    context.shapes->Add(PlaceGlyph(placed.code, glyph, buffer, params, line));
    if (context.shapes->ReplacesGlyphs()) return;
  }
  for (const GlyphContour& contour : glyph) {
    if (params.contoursWanted) EmitContour(contour, params, context, sink);
    if (params.hatchWanted) context.hatch->AfterContour(contour, params);
  }
  if (params.hatchWanted) context.hatch->AfterLastContour(params, context.layer, sink);
}

}  // namespace

void BuildOutlineText(std::u16string_view text, OutlineParams& params, LayoutContext& context) {
  if (text.empty()) return;
  if (context.options.UsesShaping() && context.shaper == nullptr) throw std::logic_error("shaping without a shaper");
  const double referenceHeight = ScaleToReferenceHeight(params, context.glyphs);
  const std::vector<PlacedLine> lines = PlaceLines(text, params, context);
  const std::vector<DrawingPoint> offsets = LineOffsets(lines, params, referenceHeight, context.options);
  ProgressIndicator& progress = context.progress;
  const int step = progress.Maximum() / static_cast<int>(text.size());
  progress.SetPosition(step);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    for (const PlacedGlyph& glyph : lines[k].glyphs) {
      params.x0 = static_cast<double>(glyph.x0 + offsets[k].x);
      params.y0 = static_cast<double>(glyph.y0 + offsets[k].y);
      params.hatchWholeGlyph = glyph.turned;
      if (glyph.drawn) EmitPlacedGlyph(glyph, params, k, context);
      progress.SetPosition(progress.Position() + step);
    }
  }
  if (context.notices) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (!lines[k].dropped.empty()) context.notices->TextCut(k + 1, lines[k].dropped);
    }
  }
  progress.SetPosition(progress.Maximum());
  progress.SetPosition(0);
}
