#include "platform/freetype/native_conversion.h"

#include <limits>
#include <optional>

#include "engine/outline/native_outline.h"

namespace {

enum class PointKind { kOnCurve, kConic, kCubic };

struct WalkPoint {
  native::FixedPoint at;
  PointKind kind;
};

// A contour's points from its start point round to that point again.
using Walk = std::vector<WalkPoint>;

// A stretch of a walk that becomes (part of) one record: points [begin, end).
struct Segment {
  std::uint16_t type;
  std::size_t begin;
  std::size_t end;
};

std::optional<std::int32_t> ToFixed32(FT_Pos v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(v);
}

PointKind KindOf(char tag) {
  switch (FT_CURVE_TAG(tag)) {
    case FT_CURVE_TAG_ON:
      return PointKind::kOnCurve;
    case FT_CURVE_TAG_CUBIC:
      return PointKind::kCubic;
    default:
      return PointKind::kConic;
  }
}

bool SamePoint(native::FixedPoint a, native::FixedPoint b) { return a.x == b.x && a.y == b.y; }

// The implied on-curve point between two conic controls, truncated as
// FreeType's own outline decomposition does.
native::FixedPoint Midpoint(native::FixedPoint a, native::FixedPoint b) {
  return {static_cast<std::int32_t>((static_cast<std::int64_t>(a.x) + b.x) / 2),
          static_cast<std::int32_t>((static_cast<std::int64_t>(a.y) + b.y) / 2)};
}

std::optional<Walk> ContourPoints(const FT_Outline& outline, int first, int last) {
  Walk points;
  for (int i = first; i <= last; ++i) {
    const auto x = ToFixed32(outline.points[i].x);
    const auto y = ToFixed32(outline.points[i].y);
    if (!x || !y) return std::nullopt;
    points.push_back({{*x, *y}, KindOf(outline.tags[i])});
  }
  return points;
}

// Puts the contour's start point first, as TrueType defines it: the first
// point when it is on the curve, else the last point when that one is, else
// the implied on-curve point between the two (both conic controls).
std::optional<Walk> StartingOnCurve(const Walk& points) {
  const WalkPoint& first = points.front();
  const WalkPoint& last = points.back();
  if (first.kind == PointKind::kOnCurve) return points;
  Walk walk;
  if (last.kind == PointKind::kOnCurve) {
    walk.push_back(last);
    walk.insert(walk.end(), points.begin(), points.end() - 1);
    return walk;
  }
  if (first.kind != PointKind::kConic || last.kind != PointKind::kConic) return std::nullopt;
  walk.push_back({Midpoint(last.at, first.at), PointKind::kOnCurve});
  walk.insert(walk.end(), points.begin(), points.end());
  return walk;
}

// Ends the walk on its start point: a straight segment back to it, or the
// closing curve ending on it. A last on-curve point already on the start needs
// nothing more.
void CloseWalk(Walk& walk) {
  const WalkPoint& end = walk.back();
  if (end.kind == PointKind::kOnCurve && SamePoint(end.at, walk.front().at)) return;
  walk.push_back(walk.front());
}

std::optional<Walk> ClosedWalk(const FT_Outline& outline, int first, int last) {
  const std::optional<Walk> points = ContourPoints(outline, first, last);
  if (!points) return std::nullopt;
  std::optional<Walk> walk = StartingOnCurve(*points);
  if (walk) CloseWalk(*walk);
  return walk;
}

// The segment starting at walk[begin]; nullopt when the controls there do not
// form a curve ending on an on-curve point.
std::optional<Segment> SegmentAt(const Walk& walk, std::size_t begin) {
  switch (walk[begin].kind) {
    case PointKind::kOnCurve:
      return Segment{native::kPrimLine, begin, begin + 1};
    case PointKind::kConic: {
      std::size_t end = begin;
      while (walk[end].kind == PointKind::kConic) ++end;  // the walk ends on the curve
      if (walk[end].kind != PointKind::kOnCurve) return std::nullopt;
      return Segment{native::kPrimQSpline, begin, end + 1};
    }
    case PointKind::kCubic:
      if (begin + 2 >= walk.size() || walk[begin + 1].kind != PointKind::kCubic ||
          walk[begin + 2].kind != PointKind::kOnCurve) {
        return std::nullopt;
      }
      return Segment{native::kPrimCSpline, begin, begin + 3};
  }
  return std::nullopt;
}

// Joins segments into records: straight segments and cubic pieces join the
// pending record of their kind; a quadratic run is always a record of its own,
// since an on-curve point inside a run would be read as a control point.
class RecordWriter {
 public:
  explicit RecordWriter(native::OutlineBuilder& builder) : builder_(builder) {}

  void Add(const Walk& walk, const Segment& segment) {
    if (type_ != segment.type || segment.type == native::kPrimQSpline) Flush();
    type_ = segment.type;
    for (std::size_t i = segment.begin; i < segment.end; ++i) points_.push_back(walk[i].at);
  }

  void Flush() {
    if (!points_.empty()) builder_.AddRecord(type_, points_);
    points_.clear();
  }

 private:
  native::OutlineBuilder& builder_;
  std::uint16_t type_ = 0;
  std::vector<native::FixedPoint> points_;
};

bool WriteContour(native::OutlineBuilder& builder, const Walk& walk) {
  builder.BeginContour(walk.front().at);
  RecordWriter records(builder);
  for (std::size_t i = 1; i < walk.size();) {
    const std::optional<Segment> segment = SegmentAt(walk, i);
    if (!segment) return false;
    records.Add(walk, *segment);
    i = segment->end;
  }
  records.Flush();
  builder.EndContour();
  return true;
}

}  // namespace

std::vector<std::uint8_t> NativeOutlineOf(const FT_Outline& outline) {
  native::OutlineBuilder builder;
  int first = 0;
  for (int c = 0; c < outline.n_contours; ++c) {
    const int last = outline.contours[c];
    if (last < first || last >= outline.n_points) return {};
    // A single point outlines nothing; fonts use such contours as anchors.
    if (last > first) {
      const std::optional<Walk> walk = ClosedWalk(outline, first, last);
      if (!walk || !WriteContour(builder, *walk)) return {};
    }
    first = last + 1;
  }
  return builder.Take();
}
