#include "engine/layout/line_placement.h"

#include <string>

#include "engine/layout/column_runs.h"

namespace {

constexpr char32_t kReferenceCharacter = U'A';
constexpr char32_t kBlank = U' ';
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// A surrogate starts a two-unit character; the unit after the text's end is 0.
// A proper pair gives its scalar value, anything else the replacement character.
char32_t TwoUnitCode(char16_t high, char16_t low) {
  if (high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00);
  }
  return kReplacementCharacter;
}

// Reads the character at unit i and moves i past it.
char32_t NextCharacter(std::u16string_view text, std::size_t& i) {
  const char16_t unit = text[i++];
  if (!IsSurrogate(unit)) return unit;
  const char16_t next = i < text.size() ? text[i] : u'\0';
  ++i;
  return TwoUnitCode(unit, next);
}

// The units from i on; none when a surrogate at the end took the unit past it.
std::u16string_view Rest(std::u16string_view line, std::size_t i) {
  return i < line.size() ? line.substr(i) : std::u16string_view{};
}

// A character without advance moves the pen by the width of the reference "A".
int AdvanceOf(GlyphSource& glyphs, char32_t code) {
  const int width = glyphs.AdvanceWidth(code);
  return width != 0 ? width : glyphs.AdvanceWidth(kReferenceCharacter);
}

// The pen after an advance, in the order and precision every drawing has used.
double AdvancedPen(double x0, int advance, const OutlineParams& params) {
  return static_cast<double>(x0 + (static_cast<long double>(advance) * params.scale) * params.widthFactor);
}

// The characters of a line within the unit limit (a two-unit character that
// starts below it is kept whole), and what is left out.
struct LineCharacters {
  std::u32string characters;
  std::u16string_view dropped;
};
LineCharacters CharactersWithinLimit(std::u16string_view line) {
  LineCharacters out;
  std::size_t i = 0;
  while (i < line.size() && i < kMaxLayoutUnits) out.characters += NextCharacter(line, i);
  out.dropped = Rest(line, i);
  return out;
}

// A glyph shaped along a horizontal baseline, laid into a column: a quarter
// turn clockwise takes (x, y) to (y, −x), and the em box's middle goes onto
// the column's centre line.
ShapedGlyph TurnedIntoColumn(const ShapedGlyph& g, double emBoxMiddle) {
  return {g.glyph, g.cluster, {g.offset.y - emBoxMiddle, -g.offset.x}, {g.advance.y, -g.advance.x}};
}

// Lays shaped glyphs from the pen (cell units), moving it.
class ShapedPen {
 public:
  ShapedPen(const OutlineParams& params, std::u32string_view characters, PlacedLine& line)
      : params_(params), characters_(characters), line_(line) {}

  void Lay(const std::vector<ShapedGlyph>& glyphs, std::size_t runBegin, bool turned) {
    for (const ShapedGlyph& g : glyphs) {
      const char32_t code = characters_[runBegin + g.cluster];
      const long double x = x_ + g.offset.x;
      const long double y = y_ + g.offset.y;
      line_.glyphs.push_back({code, g.glyph, code != kBlank, turned, DrawingX(x), DrawingY(y)});
      x_ += g.advance.x;
      y_ += g.advance.y;
    }
  }
  double DrawingX(long double x) const {
    return static_cast<double>((x * params_.scale) * params_.widthFactor + params_.x0);
  }
  double DrawingY(long double y) const { return static_cast<double>(y * params_.scale + params_.y0); }
  double EndX() const { return DrawingX(x_); }
  double EndY() const { return DrawingY(y_); }

 private:
  const OutlineParams& params_;
  std::u32string_view characters_;
  PlacedLine& line_;
  long double x_ = 0;
  long double y_ = 0;
};

void PlaceColumn(std::u32string_view characters, TextShaper& shaper, const ShapingFeatures& features,
                 ShapedPen& pen) {
  for (const ColumnRun& run : SplitColumnRuns(characters)) {
    const std::u32string_view text = characters.substr(run.begin, run.end - run.begin);
    if (!run.turned) {
      pen.Lay(shaper.Shape(text, RunDirection::kTopToBottom, features), run.begin, false);
      continue;
    }
    std::vector<ShapedGlyph> glyphs = shaper.Shape(text, RunDirection::kLeftToRight, features);
    for (ShapedGlyph& g : glyphs) g = TurnedIntoColumn(g, shaper.EmBoxMiddle());
    pen.Lay(glyphs, run.begin, true);
  }
}

}  // namespace

PlacedLine PlaceByAdvances(std::u16string_view line, const OutlineParams& params, GlyphSource& glyphs) {
  PlacedLine placed;
  double x0 = params.x0;
  int previousAdvance = 0;
  std::size_t i = 0;
  while (i < line.size() && i < kMaxLayoutUnits) {
    x0 = AdvancedPen(x0, previousAdvance, params);
    const char32_t code = NextCharacter(line, i);
    previousAdvance = AdvanceOf(glyphs, code);
    placed.glyphs.push_back({code, std::nullopt, code != kBlank, false, x0, params.y0});
  }
  placed.end = AdvancedPen(x0, previousAdvance, params);
  placed.dropped = Rest(line, i);
  return placed;
}

PlacedLine PlaceShaped(std::u16string_view line, const OutlineParams& params, TextShaper& shaper,
                       const LayoutOptions& options) {
  const LineCharacters characters = CharactersWithinLimit(line);
  const ShapingFeatures features{options.kerning, options.proportional};
  PlacedLine placed;
  placed.dropped = characters.dropped;
  ShapedPen pen(params, characters.characters, placed);
  if (options.vertical) {
    PlaceColumn(characters.characters, shaper, features, pen);
    placed.end = pen.EndY();
  } else {
    pen.Lay(shaper.Shape(characters.characters, RunDirection::kLeftToRight, features), 0, false);
    placed.end = pen.EndX();
  }
  return placed;
}
