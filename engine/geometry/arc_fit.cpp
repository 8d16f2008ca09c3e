#include "engine/geometry/arc_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;
// Arcs up to a half circle: longer ones gain little and their centre moves
// far with a small change of the bulge.
constexpr long double kLargestBulge = 1;

struct Vec {
  long double x, y;
};

Vec Minus(const DrawingPoint& a, const DrawingPoint& b) { return {a.x - b.x, a.y - b.y}; }
long double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
long double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
long double Norm(Vec v) { return std::hypot(v.x, v.y); }

long double DistanceToSegment(const DrawingPoint& q, const DrawingPoint& a, const DrawingPoint& b) {
  const Vec ab = Minus(b, a), aq = Minus(q, a);
  const long double squared = Dot(ab, ab);
  const long double t = squared > 0 ? std::clamp(Dot(aq, ab) / squared, 0.0L, 1.0L) : 0.0L;
  return Norm({aq.x - t * ab.x, aq.y - t * ab.y});
}

// Where a point lies beside a span: how far along it its nearest point is
// (0 at the start, 1 at the end) and how far away.
struct Foot {
  long double along;
  long double distance;
};

// A straight segment or a circular arc from a to b, given by its bulge.
class Span {
 public:
  Span(const DrawingPoint& a, const DrawingPoint& b, long double bulge);
  Foot FootOf(const DrawingPoint& q) const;
  // How far the span strays from segment p-q between two positions along it.
  // The ends are the segment ends' feet, so only an arc's bulge between them
  // can stray further.
  long double StrayBetween(const DrawingPoint& p, const DrawingPoint& q, long double from, long double to) const;
  long double Length() const { return length_; }

 private:
  long double AlongAt(long double angle) const;

  DrawingPoint a_, b_;
  bool straight_;
  DrawingPoint centre_{};
  long double radius_ = 0, sweep_ = 0, middleAngle_ = 0, length_ = 0;
};

Span::Span(const DrawingPoint& a, const DrawingPoint& b, long double bulge) : a_(a), b_(b), straight_(bulge == 0) {
  const Vec chord = Minus(b, a);
  const long double c = Norm(chord);
  length_ = c;
  if (straight_) return;
  // The centre lies on the chord's perpendicular bisector, at (1 - bulge^2) /
  // (2 bulge) half chords to the chord's left.
  const long double half = c / 2;
  const long double offset = half * (1 - bulge * bulge) / (2 * bulge);
  const Vec left{-chord.y / c, chord.x / c};
  centre_ = {(a.x + b.x) / 2 + offset * left.x, (a.y + b.y) / 2 + offset * left.y, 0};
  radius_ = half * (1 + bulge * bulge) / (2 * std::fabs(bulge));
  sweep_ = 4 * std::atan(bulge);
  middleAngle_ = std::atan2(a.y - centre_.y, a.x - centre_.x) + sweep_ / 2;
  length_ = radius_ * std::fabs(sweep_);
}

long double Span::AlongAt(long double angle) const {
  return 0.5L + std::remainder(angle - middleAngle_, kTwoPi) / sweep_;
}

Foot Span::FootOf(const DrawingPoint& q) const {
  if (straight_) {
    const Vec ab = Minus(b_, a_);
    const long double squared = Dot(ab, ab);
    const long double t = squared > 0 ? Dot(Minus(q, a_), ab) / squared : 0;
    return {t, DistanceToSegment(q, a_, b_)};
  }
  const Vec fromCentre = Minus(q, centre_);
  const long double along = AlongAt(std::atan2(fromCentre.y, fromCentre.x));
  if (along < 0) return {along, Norm(Minus(q, a_))};
  if (along > 1) return {along, Norm(Minus(q, b_))};
  return {along, std::fabs(Norm(fromCentre) - radius_)};
}

long double Span::StrayBetween(const DrawingPoint& p, const DrawingPoint& q, long double from,
                               long double to) const {
  const Vec pq = Minus(q, p);
  const long double length = Norm(pq);
  if (straight_ || length == 0) return 0;
  // Between its ends, the arc is furthest from the segment's line where its
  // radius is square to the segment.
  long double stray = 0;
  for (const long double sign : {1.0L, -1.0L}) {
    const Vec normal{-pq.y / length * sign, pq.x / length * sign};
    const long double along = AlongAt(std::atan2(normal.y, normal.x));
    if (along <= from || along >= to) continue;
    const DrawingPoint onArc{centre_.x + radius_ * normal.x, centre_.y + radius_ * normal.y, 0};
    stray = std::max(stray, DistanceToSegment(onArc, p, q));
  }
  return stray;
}

long double RoundToBulgeStep(long double bulge) { return std::round(bulge / kBulgeStep) * kBulgeStep; }

// The polyline from its chosen start, once round, with the start again at
// the end; segment k runs from point k to point k + 1.
struct Loop {
  std::vector<DrawingPoint> points;
  std::vector<bool> arcAllowed;  // per segment
  long double tolerance;
};

// The bulge of the circle through the span's ends that comes closest to the
// points between them (least squares on the squared distances from the
// centre, which are linear in the centre's offset along the bisector), on
// the side where the points lie.
long double FittedBulge(const Loop& loop, std::size_t first, std::size_t last) {
  const DrawingPoint& a = loop.points[first];
  const DrawingPoint& b = loop.points[last];
  const Vec chord = Minus(b, a);
  const long double c = Norm(chord);
  const long double half = c / 2;
  const Vec left{-chord.y / c, chord.x / c};
  const DrawingPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  long double sumAB = 0, sumBB = 0, sumB = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    const Vec v = Minus(loop.points[i], middle);
    const long double across = Dot(v, left);
    sumAB += (Dot(v, v) - half * half) * across;
    sumBB += across * across;
    sumB += across;
  }
  if (sumBB == 0) return 0;
  const long double offset = sumAB / (2 * sumBB);  // the centre's, to the left
  const long double radius = std::hypot(half, offset);
  // The sagitta on either side, each in the form that does not cancel.
  if (sumB < 0) {
    const long double right = offset > 0 ? half * half / (radius + offset) : radius - offset;
    return RoundToBulgeStep(right / half);
  }
  const long double leftSagitta = offset < 0 ? half * half / (radius - offset) : radius + offset;
  return RoundToBulgeStep(-leftSagitta / half);
}

// Whether the span from point `first` to point `last` with this bulge keeps
// within the tolerance of the polyline between them, both ways. The points'
// feet must follow each other along the span, so that the pieces between
// them cover it.
bool SpanFits(const Loop& loop, std::size_t first, std::size_t last, long double bulge) {
  const Span span(loop.points[first], loop.points[last], bulge);
  long double reached = 0;
  for (std::size_t i = first + 1; i <= last; ++i) {
    const Foot foot = i == last ? Foot{1, 0} : span.FootOf(loop.points[i]);
    if (foot.distance > loop.tolerance) return false;
    if ((reached - foot.along) * span.Length() > loop.tolerance) return false;
    const long double from = std::min(reached, foot.along), to = std::max(reached, foot.along);
    if (span.StrayBetween(loop.points[i - 1], loop.points[i], from, to) > loop.tolerance) return false;
    reached = std::max(reached, foot.along);
  }
  return true;
}

// The bulge of an arc from `first` to `last` that fits, if there is one.
bool FitSpan(const Loop& loop, std::size_t first, std::size_t last, long double& bulge) {
  if (last == first + 1) {
    bulge = 0;
    return true;
  }
  if (Norm(Minus(loop.points[last], loop.points[first])) == 0) return false;
  bulge = FittedBulge(loop, first, last);
  return std::fabs(bulge) <= kLargestBulge && SpanFits(loop, first, last, bulge);
}

struct Arc {
  BulgeVertex start;
  std::size_t last;  // the point where it ends
};

// The longest arc from `first` that ends at a point up to `end`: doubling
// the reach until an arc fails, then halving the gap between the last fit
// and the first failure.
Arc LongestArc(const Loop& loop, std::size_t first, std::size_t end) {
  long double bulge = 0, trial = 0;
  std::size_t fits = first + 1, fails = end + 1;
  for (std::size_t step = 2; fits < end; step *= 2) {
    const std::size_t last = std::min(first + step, end);
    if (!FitSpan(loop, first, last, trial)) {
      fails = last;
      break;
    }
    fits = last;
    bulge = trial;
  }
  while (fails <= end && fails - fits > 1) {
    const std::size_t last = fits + (fails - fits) / 2;
    if (FitSpan(loop, first, last, trial)) {
      fits = last;
      bulge = trial;
    } else {
      fails = last;
    }
  }
  return {{loop.points[first], bulge}, fits};
}

long double TurnAt(std::span<const DrawingPoint> polyline, std::size_t i) {
  const std::size_t n = polyline.size();
  const Vec in = Minus(polyline[i], polyline[(i + n - 1) % n]);
  const Vec out = Minus(polyline[(i + 1) % n], polyline[i]);
  return std::fabs(std::atan2(Cross(in, out), Dot(in, out)));
}

// Where the walk starts: after a straight segment, so that no run of arcs is
// cut by the start; on a contour of curves only, at its sharpest turn.
std::size_t StartVertex(std::span<const DrawingPoint> polyline, const std::vector<bool>& arcAllowed) {
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    if (!arcAllowed[i]) return i;
  }
  std::size_t sharpest = 0;
  long double sharpestTurn = -1;
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    const long double turn = TurnAt(polyline, i);
    if (turn > sharpestTurn) {
      sharpest = i;
      sharpestTurn = turn;
    }
  }
  return sharpest;
}

Loop LoopFrom(std::span<const DrawingPoint> polyline, const std::vector<bool>& arcAllowed, long double tolerance) {
  const std::size_t n = polyline.size();
  const std::size_t start = StartVertex(polyline, arcAllowed);
  Loop loop{{}, {}, tolerance};
  for (std::size_t k = 0; k <= n; ++k) loop.points.push_back(polyline[(start + k) % n]);
  for (std::size_t k = 0; k < n; ++k) loop.arcAllowed.push_back(arcAllowed[(start + k + 1) % n]);
  return loop;
}

}  // namespace

BulgeContour FitArcs(std::span<const DrawingPoint> polyline, const std::vector<bool>& arcAllowed,
                     long double tolerance) {
  BulgeContour fitted;
  if (polyline.size() < 3) {
    for (const DrawingPoint& p : polyline) fitted.push_back({p, 0});
    return fitted;
  }
  const Loop loop = LoopFrom(polyline, arcAllowed, tolerance);
  const std::size_t n = polyline.size();
  for (std::size_t k = 0; k < n;) {
    if (!loop.arcAllowed[k]) {
      fitted.push_back({loop.points[k], 0});
      ++k;
      continue;
    }
    std::size_t end = k + 1;
    while (end < n && loop.arcAllowed[end]) ++end;
    while (k < end) {
      const Arc arc = LongestArc(loop, k, end);
      fitted.push_back(arc.start);
      k = arc.last;
    }
  }
  return fitted;
}
