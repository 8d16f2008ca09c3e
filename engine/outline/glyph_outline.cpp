#include "engine/outline/glyph_outline.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/outline/curve_flattening.h"
#include "engine/outline/glyph_point_set.h"
#include "engine/outline/native_outline.h"

std::size_t GlyphPointHash::operator()(GlyphPoint p) const {
  // Adding 0 turns -0 into 0, so that the two equal zeros hash alike.
  const std::uint64_t x = std::bit_cast<std::uint64_t>(p.x + 0.0);
  const std::uint64_t y = std::bit_cast<std::uint64_t>(p.y + 0.0);
  return static_cast<std::size_t>(x ^ (y * 0x9E3779B97F4A7C15ull) ^ (y >> 29));
}

namespace {

// How curve pieces become segments: a fixed number each, or chords within a
// tolerance in cell units (above 0), which lifts the point limit.
struct CurveCut {
  int divisions = 0;
  long double tolerance = 0;
  bool ByTolerance() const { return tolerance > 0; }
  bool AddsPoints() const { return ByTolerance() || divisions > 0; }
};

// One contour being read: its stored points, its start and the current point.
class ContourWalk {
 public:
  // `stored`: the duplicate test's set, emptied here and filled by this walk alone.
  ContourWalk(GlyphPoint start, CurveCut cut, GlyphPointSet& stored) : stored_(stored), current_(start), cut_(cut) {
    stored_.Clear();
    points_.push_back(start);  // the start is stored without a duplicate test
    stored_.Insert(start);
  }

  bool Full() const { return !cut_.ByTolerance() && points_.size() > kContourPointLimit; }
  void Line(GlyphPoint p);
  void QuadraticRun(std::span<const GlyphPoint> r);
  void CubicRun(std::span<const GlyphPoint> r);
  GlyphContour Close() &&;

 private:
  void Add(GlyphPoint p);
  void FlattenQuadratic(GlyphPoint s, GlyphPoint c, GlyphPoint e);
  void FlattenCubic(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e);
  void ChordsOfQuadratic(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double tolerance);
  long double Parameter(int i) const;

  GlyphContour points_;
  GlyphPointSet& stored_;  // the same points, for the duplicate test
  GlyphPoint current_;  // its flag: whether a curve piece led to it
  CurveCut cut_;
  std::vector<long double> parameters_;  // scratch of the chords' ends
};

GlyphPoint Midpoint(GlyphPoint a, GlyphPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Every stored point of the contour takes part, so a second visit is dropped.
void ContourWalk::Add(GlyphPoint p) {
  if (stored_.Insert(p)) points_.push_back(p);
}

void ContourWalk::Line(GlyphPoint p) {
  p.curved = false;
  current_ = p;
  Add(p);
}

// Consecutive control points imply on-curve midpoints between them; the last
// point of the run is on the curve.
void ContourWalk::QuadraticRun(std::span<const GlyphPoint> r) {
  native::ForEachQuadraticPiece(current_, r, Midpoint, [this](GlyphPoint s, GlyphPoint c, GlyphPoint e) {
    if (Full()) return false;
    FlattenQuadratic(s, c, e);
    return true;
  });
  current_ = r.back();
  current_.curved = r.size() >= 2;
}

// Cubic records hold (control, control, end) triples; a trailing incomplete
// triple draws nothing.
void ContourWalk::CubicRun(std::span<const GlyphPoint> r) {
  native::ForEachCubicPiece(current_, r, [this](GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e) {
    if (Full()) return false;
    FlattenCubic(s, c1, c2, e);
    return true;
  });
  current_ = r.back();
  current_.curved = r.size() >= 3;
}

// t = (1/n)·i rounded to a double, and exactly 1 at i = n so that every piece
// ends on its end point.
long double ContourWalk::Parameter(int i) const {
  if (i == cut_.divisions) return 1;
  return static_cast<double>((1.0L / cut_.divisions) * i);
}

void ContourWalk::ChordsOfQuadratic(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double tolerance) {
  QuadraticChordParameters(s, c, e, tolerance, parameters_);
  for (long double t : parameters_) Add(QuadraticPoint(s, c, e, t));
}

void ContourWalk::FlattenQuadratic(GlyphPoint s, GlyphPoint c, GlyphPoint e) {
  if (cut_.ByTolerance()) return ChordsOfQuadratic(s, c, e, cut_.tolerance);
  for (int i = 1; i <= cut_.divisions && !Full(); ++i) {
    const long double t = Parameter(i);
    auto at = [t](long double a, long double b, long double z) {
      return static_cast<double>((a - 2 * b + z) * (t * t) + 2 * (b - a) * t + a);
    };
    Add({at(s.x, c.x, e.x), at(s.y, c.y, e.y), true});
  }
}

void ContourWalk::FlattenCubic(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e) {
  if (cut_.ByTolerance()) {
    CubicChordParameters(s, c1, c2, e, cut_.tolerance, parameters_);
    for (long double t : parameters_) Add(CubicPoint(s, c1, c2, e, t));
    return;
  }
  for (int i = 1; i <= cut_.divisions && !Full(); ++i) {
    const long double t = Parameter(i);
    const long double u = 1 - t;
    auto at = [t, u](long double a, long double b, long double c, long double z) {
      return static_cast<double>(a * u * u * u + 3 * b * t * u * u + 3 * c * t * t * u + z * t * t * t);
    };
    Add({at(s.x, c1.x, c2.x, e.x), at(s.y, c1.y, c2.y, e.y), true});
  }
}

// A contour whose last point read was never stored (cut short by the point
// limit, or ending in a spline that added nothing) is closed through its
// start by straight segments. The closing segment into the start follows a
// curve when a curve piece ended on the start.
GlyphContour ContourWalk::Close() && {
  GlyphPoint start = points_.front();
  start.curved = false;
  if (current_ == start) {
    points_.front().curved = current_.curved && cut_.AddsPoints();
  } else if (!stored_.Contains(current_)) {
    points_.push_back(start);
    points_.push_back({current_.x, current_.y, false});
  }
  return std::move(points_);
}

GlyphPoint ToGlyphPoint(native::FixedPoint p) {
  return {native::FixedToDouble(p.x), native::FixedToDouble(p.y)};
}

// Applies one record to the walk; false when its type ends the contour.
bool ApplyRecord(ContourWalk& walk, std::uint16_t type, std::span<const GlyphPoint> points) {
  switch (type) {
    case native::kPrimLine:
      for (GlyphPoint p : points) {
        walk.Line(p);
        if (walk.Full()) break;
      }
      return true;
    case native::kPrimQSpline:
      if (!points.empty()) walk.QuadraticRun(points);
      return true;
    case native::kPrimCSpline:
      if (!points.empty()) walk.CubicRun(points);
      return true;
    default:
      return false;
  }
}

// The duplicate test's set, kept from contour to contour and glyph to glyph,
// so that reading a contour neither allocates nor fills a fresh table.
GlyphPointSet& ReusedPointSet() {
  thread_local GlyphPointSet set;
  return set;
}

// Walks the buffer contour by contour; a contour ends at the point limit, at
// a record whose type the walk does not know, or where its records end.
GlyphOutline ParseOutline(std::span<const std::uint8_t> buffer, CurveCut cut) {
  GlyphPointSet& stored = ReusedPointSet();
  GlyphOutline outline;
  std::optional<ContourWalk> walk;
  std::vector<GlyphPoint> points;
  const auto close = [&] {
    if (walk) outline.push_back(std::move(*walk).Close());
  };
  native::WalkRecords(
      buffer,
      [&](native::FixedPoint start) {
        close();
        walk.emplace(ToGlyphPoint(start), cut, stored);
      },
      [&](std::uint16_t type, std::span<const native::FixedPoint> record) {
        if (walk->Full()) return false;
        points.clear();
        for (const native::FixedPoint& p : record) points.push_back(ToGlyphPoint(p));
        return ApplyRecord(*walk, type, points);
      });
  close();
  return outline;
}

}  // namespace

GlyphOutline ParseNativeOutline(std::span<const std::uint8_t> buffer, int divisions) {
  return ParseOutline(buffer, {.divisions = divisions});
}

GlyphOutline ParseNativeOutlineWithin(std::span<const std::uint8_t> buffer, long double tolerance) {
  return ParseOutline(buffer, {.tolerance = tolerance});
}

GlyphOutline ReadGlyphOutline(GlyphSource& source, char32_t code, int divisions) {
  const std::vector<std::uint8_t> buffer = source.NativeOutline(code);
  return ParseNativeOutline(buffer, divisions);
}

bool ReachesPointLimit(const GlyphOutline& outline) {
  return std::ranges::any_of(outline, [](const GlyphContour& c) { return c.size() > kContourPointLimit; });
}

std::optional<int> LargestDivisionsBelowLimit(std::span<const std::uint8_t> buffer, int divisions) {
  auto fits = [buffer](int d) { return !ReachesPointLimit(ParseNativeOutline(buffer, d)); };
  if (!fits(0)) return std::nullopt;
  int low = 0, high = divisions - 1;  // low fits; the answer lies in [low, high]
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

double MeasureReferenceHeight(GlyphSource& source, char32_t code, int divisions) {
  double top = 0;
  for (const GlyphContour& contour : ReadGlyphOutline(source, code, divisions)) {
    for (GlyphPoint p : contour) top = std::max(top, p.y);
  }
  return top;
}
