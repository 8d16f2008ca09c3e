#include "engine/geometry/arc_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

// Arcs up to a half circle: longer ones gain little and their centre moves
// far with a small change of the bulge.
constexpr double kLargestBulge = 1;
// Spans of this many segments or more are probed at a few points first.
constexpr std::size_t kProbedSpan = 8;

// The fit works in doubles, on points taken relative to the contour's start:
// the differences it takes stay exact enough for any tolerance the height allows.
struct Vec {
  double x, y;
};

Vec Minus(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
// Coordinates fit a double, so their squares cannot overflow the extended type.
double Norm(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double DistanceToSegment(const Vec& q, const Vec& a, const Vec& b) {
  const Vec ab = Minus(b, a), aq = Minus(q, a);
  const double squared = Dot(ab, ab);
  const double t = squared > 0 ? std::clamp(Dot(aq, ab) / squared, 0.0, 1.0) : 0.0;
  return Norm({aq.x - t * ab.x, aq.y - t * ab.y});
}

// Where a point lies beside a span: how far along it its nearest point is
// (0 at the start, 1 at the end) and how far away.
struct Foot {
  double along;
  double distance;
};

// A straight segment or a circular arc from a to b, given by its bulge.
class Span {
 public:
  Span(const Vec& a, const Vec& b, double bulge);
  Foot FootOf(const Vec& q) const;
  // How far the span strays from segment p-q between two positions along it.
  // The ends are the segment ends' feet, so only an arc's bulge between them
  // can stray further.
  double StrayBetween(const Vec& p, const Vec& q, double from, double to) const;
  double Length() const { return length_; }
  // At least the sagitta of a chord of this length of the arc; 0 when straight.
  double SagittaBound(double chord) const {
    if (straight_) return 0;
    return chord <= radius_ ? chord * chord / (4 * radius_) : std::numeric_limits<double>::infinity();
  }

 private:
  double AlongIn(Vec direction, double length) const;

  Vec a_, b_;
  bool straight_;
  double bulge_;
  Vec centre_{};
  Vec middle_{};  // unit direction from the centre to the arc's middle
  double radius_ = 0, length_ = 0;
};

Span::Span(const Vec& a, const Vec& b, double bulge)
    : a_(a), b_(b), straight_(bulge == 0), bulge_(bulge) {
  const Vec chord = Minus(b, a);
  const double c = Norm(chord);
  length_ = c;
  if (straight_) return;
  // The centre lies on the chord's perpendicular bisector, at (1 - bulge^2) /
  // (2 bulge) half chords to the chord's left.
  const double half = c / 2;
  const double offset = half * (1 - bulge * bulge) / (2 * bulge);
  const Vec left{-chord.y / c, chord.x / c};
  centre_ = {(a.x + b.x) / 2 + offset * left.x, (a.y + b.y) / 2 + offset * left.y};
  radius_ = half * (1 + bulge * bulge) / (2 * std::fabs(bulge));
  // The middle lies the sagitta, bulge half chords, to the chord's right.
  const Vec middle{(a.x + b.x) / 2 + bulge * chord.y / 2, (a.y + b.y) / 2 - bulge * chord.x / 2};
  middle_ = {(middle.x - centre_.x) / radius_, (middle.y - centre_.y) / radius_};
  // At least the arc's length, (1 + bulge^2) atan(bulge) / bulge chords.
  length_ = c * (1 + bulge * bulge);
}

// A direction's position along the arc without an arc tangent: the tangent
// of half its angle from the middle, which grows with the angle and is
// +-bulge at the ends (bulge = tan(included angle / 4)), scaled to run from
// 0 to 1 over the arc.
double Span::AlongIn(Vec direction, double length) const {
  if (length == 0) return 0.5;
  const double denominator = length + Dot(middle_, direction);
  // Straight away from the middle: beyond either end.
  if (denominator <= 0) return std::numeric_limits<double>::infinity();
  const double halfTangent = Cross(middle_, direction) / denominator;
  return 0.5 + halfTangent / (2 * bulge_);
}

Foot Span::FootOf(const Vec& q) const {
  if (straight_) {
    const Vec ab = Minus(b_, a_);
    const double squared = Dot(ab, ab);
    const double t = squared > 0 ? Dot(Minus(q, a_), ab) / squared : 0;
    return {t, DistanceToSegment(q, a_, b_)};
  }
  const Vec fromCentre = Minus(q, centre_);
  const double fromCentreLength = Norm(fromCentre);
  const double along = AlongIn(fromCentre, fromCentreLength);
  if (along < 0) return {along, Norm(Minus(q, a_))};
  if (along > 1) return {along, Norm(Minus(q, b_))};
  return {along, std::fabs(fromCentreLength - radius_)};
}

double Span::StrayBetween(const Vec& p, const Vec& q, double from,
                               double to) const {
  const Vec pq = Minus(q, p);
  const double length = Norm(pq);
  if (straight_ || length == 0) return 0;
  // Between its ends, the arc is furthest from the segment's line where its
  // radius is square to the segment.
  const Vec unitNormal{-pq.y / length, pq.x / length};
  double stray = 0;
  for (const double sign : {1.0, -1.0}) {
    const Vec normal{unitNormal.x * sign, unitNormal.y * sign};
    const double along = AlongIn(normal, 1);
    if (along <= from || along >= to) continue;
    const Vec onArc{centre_.x + radius_ * normal.x, centre_.y + radius_ * normal.y};
    stray = std::max(stray, DistanceToSegment(onArc, p, q));
  }
  return stray;
}

double RoundToBulgeStep(double bulge) { return std::nearbyint(bulge / static_cast<double>(kBulgeStep)) * static_cast<double>(kBulgeStep); }

// The polyline from its chosen start, once round, with the start again at
// the end; segment k runs from point k to point k + 1.
struct Loop {
  std::vector<Vec> points;
  std::vector<std::size_t> source;  // each point's index in the polyline
  std::vector<bool> arcAllowed;     // per segment
  std::vector<double> lengths;      // per segment
  double tolerance;
};

// The bulge of the circle through the span's ends that comes closest to the
// points between them (least squares on the squared distances from the
// centre, which are linear in the centre's offset along the bisector), on
// the side where the points lie.
double FittedBulge(const Loop& loop, std::size_t first, std::size_t last) {
  const Vec& a = loop.points[first];
  const Vec& b = loop.points[last];
  const Vec chord = Minus(b, a);
  const double c = Norm(chord);
  const double half = c / 2;
  const Vec left{-chord.y / c, chord.x / c};
  const Vec middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  double sumAB = 0, sumBB = 0, sumB = 0;
  for (std::size_t i = first + 1; i < last; ++i) {
    const Vec v = Minus(loop.points[i], middle);
    const double across = Dot(v, left);
    sumAB += (Dot(v, v) - half * half) * across;
    sumBB += across * across;
    sumB += across;
  }
  if (sumBB == 0) return 0;
  const double offset = sumAB / (2 * sumBB);  // the centre's, to the left
  const double radius = std::sqrt(half * half + offset * offset);
  // The sagitta on either side, each in the form that does not cancel.
  if (sumB < 0) {
    const double right = offset > 0 ? half * half / (radius + offset) : radius - offset;
    return RoundToBulgeStep(right / half);
  }
  const double leftSagitta = offset < 0 ? half * half / (radius - offset) : radius + offset;
  return RoundToBulgeStep(-leftSagitta / half);
}

// Whether the arc between the feet of segment p-q keeps within the tolerance
// of it. The arc's own chord between the feet lies within the feet's
// distances of the segment, and the arc within its sagitta of that chord,
// which c^2 / (4 r) bounds for a chord c up to the radius: the exact
// search is needed only where the two together come near the tolerance.
bool PieceFits(const Span& span, const Vec& p, const Vec& q, double length, const Foot& atP, const Foot& atQ,
               double tolerance) {
  const double nearer = std::max(atP.distance, atQ.distance);
  const double chord = length + atP.distance + atQ.distance;
  if (nearer + span.SagittaBound(chord) <= tolerance) return true;
  const double from = std::min(atP.along, atQ.along), to = std::max(atP.along, atQ.along);
  return span.StrayBetween(p, q, from, to) <= tolerance;
}

// Whether the span from point `first` to point `last` with this bulge keeps
// within the tolerance of the polyline between them, both ways. The points'
// feet must follow each other along the span, so that the pieces between
// them cover it.
bool SpanFits(const Loop& loop, std::size_t first, std::size_t last, double bulge) {
  const Span span(loop.points[first], loop.points[last], bulge);
  // A long span strays most often around its middle: a quick refusal.
  if (last - first >= kProbedSpan) {
    for (const std::size_t probe : {(first + last) / 2, (3 * first + last) / 4, (first + 3 * last) / 4}) {
      if (span.FootOf(loop.points[probe]).distance > loop.tolerance) return false;
    }
  }
  // The pieces between consecutive feet cover the span from 0 to 1.
  Foot previous{0, 0};
  double reached = 0;
  for (std::size_t i = first + 1; i <= last; ++i) {
    const Foot foot = i == last ? Foot{1, 0} : span.FootOf(loop.points[i]);
    if (foot.distance > loop.tolerance) return false;
    if ((reached - foot.along) * span.Length() > loop.tolerance) return false;
    if (!PieceFits(span, loop.points[i - 1], loop.points[i], loop.lengths[i - 1], previous, foot, loop.tolerance)) {
      return false;
    }
    reached = std::max(reached, foot.along);
    previous = foot;
  }
  return true;
}

// The bulge of an arc from `first` to `last` that fits, if there is one.
bool FitSpan(const Loop& loop, std::size_t first, std::size_t last, double& bulge) {
  if (last == first + 1) {
    bulge = 0;
    return true;
  }
  if (Norm(Minus(loop.points[last], loop.points[first])) == 0) return false;
  bulge = FittedBulge(loop, first, last);
  return std::fabs(bulge) <= kLargestBulge && SpanFits(loop, first, last, bulge);
}

struct Arc {
  double bulge;
  std::size_t last;  // the point where it ends
};

// The longest arc from `first` that ends at a point up to `end`: doubling
// the reach from `reach` (the arc before spanned as many segments, and
// neighbouring arcs of a curve are alike) until an arc fails, then halving
// the gap between the last fit and the first failure.
Arc LongestArc(const Loop& loop, std::size_t first, std::size_t end, std::size_t reach) {
  double bulge = 0, trial = 0;
  std::size_t fits = first + 1, fails = end + 1;
  for (std::size_t step = std::max<std::size_t>(reach, 2); fits < end; step *= 2) {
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
  return {bulge, fits};
}

Vec Step(const DrawingPoint& from, const DrawingPoint& to) {
  return {static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y)};
}

double TurnAt(std::span<const DrawingPoint> polyline, std::size_t i) {
  const std::size_t n = polyline.size();
  const Vec in = Step(polyline[(i + n - 1) % n], polyline[i]);
  const Vec out = Step(polyline[i], polyline[(i + 1) % n]);
  return std::fabs(std::atan2(Cross(in, out), Dot(in, out)));
}

// Where the walk starts: after a straight segment, so that no run of arcs is
// cut by the start; on a contour of curves only, at its sharpest turn.
std::size_t StartVertex(std::span<const DrawingPoint> polyline, const std::vector<bool>& arcAllowed) {
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    if (!arcAllowed[i]) return i;
  }
  std::size_t sharpest = 0;
  double sharpestTurn = -1;
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    const double turn = TurnAt(polyline, i);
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
  Loop loop{{}, {}, {}, {}, static_cast<double>(tolerance)};
  loop.points.reserve(n + 1);
  loop.source.reserve(n + 1);
  loop.arcAllowed.reserve(n);
  loop.lengths.reserve(n);
  for (std::size_t k = 0; k <= n; ++k) {
    loop.points.push_back(Step(polyline[start], polyline[(start + k) % n]));
    loop.source.push_back((start + k) % n);
  }
  for (std::size_t k = 0; k < n; ++k) {
    loop.arcAllowed.push_back(arcAllowed[(start + k + 1) % n]);
    loop.lengths.push_back(Norm(Minus(loop.points[k + 1], loop.points[k])));
  }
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
  fitted.reserve(n);
  for (std::size_t k = 0; k < n;) {
    if (!loop.arcAllowed[k]) {
      fitted.push_back({polyline[loop.source[k]], 0});
      ++k;
      continue;
    }
    std::size_t end = k + 1;
    while (end < n && loop.arcAllowed[end]) ++end;
    for (std::size_t reach = 2; k < end;) {
      const Arc arc = LongestArc(loop, k, end, reach);
      // Kept to the written decimals exactly, as the extended type holds them.
      fitted.push_back({polyline[loop.source[k]], std::round(arc.bulge / kBulgeStep) * kBulgeStep});
      reach = arc.last - k;
      k = arc.last;
    }
  }
  return fitted;
}
