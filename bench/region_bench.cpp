// Union plus offset of a lettering, timed inside one process so that the
// comparison with another polygon library (bench/region_bench.py) sees the
// polygon work only. Lays out the first N glyphs of a text file in a face at
// height 200 and division count 5, keeps every glyph's placed contours, and
// times the lettering region's merge and offset by D with round joins,
// drawing into a sink that only counts.
//
// usage: region_bench FACE TEXT_FILE N D REPEATS CONTOURS_OUT
// prints: glyphs, points in, contours and points out, the arc tolerance and
// the median seconds of one union plus offset.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/region/lettering_region.h"
#include "engine/layout/text_layout.h"
#include "engine/fields/utf16.h"
#include "engine/drawing/progress.h"
#include "platform/freetype/freetype_glyph_source.h"

namespace {

class CountingSink : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view, std::span<const DrawingPoint> vertices) override {
    ++contours;
    points += vertices.size();
  }
  void AddArcPolyline(std::u16string_view, std::span<const BulgeVertex> vertices) override {
    ++contours;
    points += vertices.size();
  }
  void AddLine(std::u16string_view, const DrawingPoint&, const DrawingPoint&) override {}
  std::size_t contours = 0;
  std::size_t points = 0;
};

// Keeps the glyphs for the file, and hands them on to the region.
class KeptShapes : public GlyphShapes {
 public:
  explicit KeptShapes(LetteringRegion& region) : region_(region) {}
  bool ReplacesGlyphs() const override { return true; }
  void Add(GlyphShape glyph) override {
    glyphs.push_back(glyph);
    region_.Add(std::move(glyph));
  }
  std::vector<GlyphShape> glyphs;

 private:
  LetteringRegion& region_;
};

std::u16string FirstCharacters(const char* path, std::size_t count) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  const std::u16string text = Utf8ToUtf16(line);
  std::u16string out;
  for (std::size_t i = 0, n = 0; i < text.size() && n < count; ++n) {
    const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF;
    out += text.substr(i, pair ? 2 : 1);
    i += pair ? 2 : 1;
  }
  return out;
}

void WriteContours(const char* path, const std::vector<GlyphShape>& glyphs) {
  std::FILE* out = std::fopen(path, "w");
  for (const GlyphShape& glyph : glyphs) {
    std::fputs("glyph\n", out);
    for (const auto& contour : PlaceGlyphOutline(glyph.outline, glyph.params)) {
      for (const DrawingPoint& p : contour) std::fprintf(out, "%.17Lg %.17Lg ", p.x, p.y);
      std::fputc('\n', out);
    }
  }
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fputs("usage: region_bench FACE TEXT_FILE N D REPEATS CONTOURS_OUT\n", stderr);
    return 2;
  }
  const std::u16string face = Utf8ToUtf16(argv[1]);
  const std::u16string text = FirstCharacters(argv[2], std::stoul(argv[3]));
  RegionOptions options;
  options.unite = true;
  options.offset = std::stold(argv[4]);
  const int repeats = std::stoi(argv[5]);

  FreeTypeGlyphSource source;
  source.SetFace({face, false, false});
  LetteringRegion region(options);
  KeptShapes shapes(region);
  CountingSink ignored;
  UnshownProgress progress;
  LayoutContext context{source, ignored, progress, u"0", {}, nullptr, nullptr, {}, nullptr, &shapes};
  OutlineParams params = DeriveOutlineParams({u"200", u"", u"", u"5", false, false});
  BuildOutlineText(text, params, context);
  WriteContours(argv[6], shapes.glyphs);

  std::vector<double> seconds;
  CountingSink sink;
  for (int r = 0; r < repeats; ++r) {
    sink = {};
    LayoutContext drawing{source, sink, progress, u"0", {}, nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    region.Draw(params, drawing, nullptr);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(seconds);
  std::size_t pointsIn = 0;
  long double flattening = 0;
  for (const GlyphShape& g : shapes.glyphs) {
    for (const auto& c : g.outline) pointsIn += c.size();
    flattening = std::max(flattening, g.flatteningError);
  }
  std::printf("glyphs %zu points_in %zu contours_out %zu points_out %zu arc_tolerance %.9Lg seconds %.6f\n",
              shapes.glyphs.size(), pointsIn, sink.contours, sink.points, flattening / kArcToleranceDivisor,
              seconds[seconds.size() / 2]);
}
