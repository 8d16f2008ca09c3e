#include "engine/outline/curve_flattening.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

struct Vec {
  long double x = 0;
  long double y = 0;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(long double k, Vec a) { return {k * a.x, k * a.y}; }
long double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
long double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
long double Length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
Vec V(GlyphPoint p) { return {p.x, p.y}; }
GlyphPoint Rounded(Vec v) { return {static_cast<double>(v.x), static_cast<double>(v.y), true}; }

long double SegmentDistance(Vec p, Vec a, Vec b) {
  const Vec ab = b - a;
  const long double length2 = Dot(ab, ab);
  const long double k = length2 > 0 ? std::clamp(Dot(p - a, ab) / length2, 0.0L, 1.0L) : 0;
  return Length(p - (a + k * ab));
}

// A quadratic piece in power form: B(t) = s + 2t d + t^2 dd.
struct Quadratic {
  Quadratic(GlyphPoint s0, GlyphPoint c, GlyphPoint e)
      : s(V(s0)), d(V(c) - V(s0)), dd(V(s0) - 2 * V(c) + V(e)) {}
  Vec Tangent(long double t) const { return d + t * dd; }  // half the derivative
  Vec s, d, dd;
};

// The arc over [a, b] strays from its chord by s(1 - s) h^2 dd at its own
// parameter s; across the chord that is at most h^2 / 4 times dd's part
// across it, and every point of the arc lies over the chord as long as
// both end tangents lean forward along it. Otherwise the arc lies in the
// triangle of its ends and its own control point, no further from the chord
// than that point, and never further than h^2 / 4 times the whole of dd.
// Since the arc's shadow on the chord's line covers the chord, no point of
// the chord lies further from the arc either.
long double Distance(const Quadratic& q, long double a, long double b) {
  const long double h = b - a;
  const Vec chord = h * (2 * q.d + (a + b) * q.dd);
  const long double bow = h * h / 4;
  const long double length = Length(chord);
  if (length > 0 && Dot(q.Tangent(a), chord) >= 0 && Dot(q.Tangent(b), chord) >= 0) {
    return bow * std::fabs(Cross(q.dd, chord)) / length;
  }
  const Vec start = q.s + (2 * a) * q.d + (a * a) * q.dd;
  const Vec control = start + h * q.Tangent(a);
  return std::min(bow * Length(q.dd), SegmentDistance(control, start, start + chord));
}

// An approximation of the integral of (1 + 4x^2)^(-1/4) from 0, and of its
// inverse: the number of chords a stretch of the parabola y = x^2 needs
// grows with it.
constexpr long double kIntegralShape = 0.67L;
constexpr long double kInverseShape = 0.39L;

long double ParabolaIntegral(long double x) {
  const long double d = kIntegralShape;
  return x / (1 - d + std::sqrt(std::sqrt(d * d * d * d + x * x / 4)));
}

long double ParabolaIntegralInverse(long double a) {
  const long double b = kInverseShape;
  return a * (1 - b + std::sqrt(b * b + a * a / 4));
}

// The piece as the stretch [x0, x1] of the parabola y = x^2 scaled by
// `scale`: the integral's values at its ends, their inverses, and the number
// of chords it needs for a tolerance.
struct ParabolaStretch {
  long double a0, a1, u0, u1, chords;
};

std::optional<ParabolaStretch> StretchOf(const Quadratic& q, long double tolerance) {
  const long double dd2 = Dot(q.dd, q.dd);
  const long double cross = Cross(q.d, q.dd);
  if (dd2 == 0 || cross == 0) return std::nullopt;  // straight: the control point lies on the chord's line
  const long double x0 = Dot(q.d, q.dd) / (2 * cross);
  const long double x1 = x0 + dd2 / (2 * cross);
  const long double scale = 4 * cross * cross / (dd2 * std::sqrt(dd2));
  const long double a0 = ParabolaIntegral(x0), a1 = ParabolaIntegral(x1);
  // Over the vertex, a stretch sharper than the tolerance counts as its chords there.
  const long double chords = x0 * x1 >= 0 ? std::fabs(a1 - a0) * std::sqrt(scale / tolerance) / 2
                                          : std::fabs(a1 - a0) / (2 * ParabolaIntegral(std::sqrt(tolerance / scale)));
  if (!std::isfinite(chords) || !std::isfinite(a0) || !std::isfinite(a1)) return std::nullopt;
  return ParabolaStretch{a0, a1, ParabolaIntegralInverse(a0), ParabolaIntegralInverse(a1), chords};
}

// How far a trial's chords stray: the worst of all, or, where only whether
// they keep within matters, the first that does not (the trial stops there).
enum class Strays { kWorst, kFirstOutside };

// `n` chords at equal steps of the integral; how far they stray against the
// tolerance.
long double IntegralSteps(const Quadratic& q, const ParabolaStretch& p, long double n, long double tolerance,
                          std::vector<long double>& parameters, Strays strays = Strays::kWorst) {
  parameters.clear();
  long double worst = 0, previous = 0;
  for (long double i = 1; i <= n; ++i) {
    long double t = 1;
    if (i < n) {
      const long double u = ParabolaIntegralInverse(p.a0 + (p.a1 - p.a0) * (i / n));
      t = std::clamp((u - p.u0) / (p.u1 - p.u0), previous, 1.0L);
    }
    worst = std::max(worst, Distance(q, previous, t) / tolerance);
    if (strays == Strays::kFirstOutside && worst > 1) return worst;
    parameters.push_back(t);
    previous = t;
  }
  return worst;
}

// Up to this many chords, equal parameter steps are tried as well.
constexpr long double kFewChords = 4;

void EqualSteps(long double n, std::vector<long double>& parameters) {
  parameters.clear();
  for (long double i = 1; i < n; ++i) parameters.push_back(i / n);
  parameters.push_back(1);
}

// `n` chords at equal parameter steps; how far they stray against the tolerance.
long double EqualStepsStray(const Quadratic& q, long double n, long double tolerance,
                            std::vector<long double>& parameters, Strays strays = Strays::kWorst) {
  EqualSteps(n, parameters);
  long double worst = 0, previous = 0;
  for (long double t : parameters) {
    worst = std::max(worst, Distance(q, previous, t) / tolerance);
    if (strays == Strays::kFirstOutside && worst > 1) return worst;
    previous = t;
  }
  return worst;
}

// The fewest chords of a family of placements (`steps` places n chords and
// returns how far the worst strays against the tolerance) that keep within
// the tolerance: from the estimated count, raised by the square root of how
// far the worst chord strays (the distances shrink with the square of the
// count) until all keep within, then lowered by bisection down to where that
// square root expects the fewest. False when `ceiling` chords are reached first.
template <typename Steps>
bool FewestSteps(long double estimate, long double ceiling, Steps steps, std::vector<long double>& parameters) {
  std::vector<long double> trial;
  long double n = std::max(2.0L, std::ceil(estimate));
  long double worst = steps(n, trial);
  while (worst > 1) {
    if (n >= ceiling) return false;
    n = std::min(ceiling, std::max(n + 1, std::ceil(n * std::sqrt(worst))));
    worst = steps(n, trial);
  }
  parameters.swap(trial);
  // One chord was tried before: below `low` none is expected to do.
  long double low = std::max(1.0L, std::ceil(n * std::sqrt(worst)) - 1), high = n;
  while (high - low > 1) {
    const long double middle = std::floor((low + high) / 2);
    if (steps(middle, trial) <= 1) {
      high = middle;
      parameters.swap(trial);
    } else {
      low = middle;
    }
  }
  return true;
}

// A piece whose control point lies on the line of its ends runs along that
// line, turning back once where its tangent vanishes.
void StraightSteps(const Quadratic& q, std::vector<long double>& parameters) {
  parameters.clear();
  const long double turn = -Dot(q.d, q.dd) / Dot(q.dd, q.dd);
  if (turn > 0 && turn < 1) parameters.push_back(turn);
  parameters.push_back(1);
}

// A cubic piece in power form: B(t) = p0 + t d1 + t^2 d2 + t^3 d3.
struct Cubic {
  Cubic(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e)
      : p0(V(s)),
        d1(3 * (V(c1) - V(s))),
        d2(3 * (V(s) - 2 * V(c1) + V(c2))),
        d3(V(e) - 3 * V(c2) + 3 * V(c1) - V(s)) {}
  Vec At(long double t) const { return p0 + t * d1 + (t * t) * d2 + (t * t * t) * d3; }
  Vec Derivative(long double t) const { return d1 + (2 * t) * d2 + (3 * t * t) * d3; }
  Vec p0, d1, d2, d3;
};

// The least of (1-t)^2 g0 + 2t(1-t) g1 + t^2 g2 over [0, 1].
long double LeastOfQuadratic(long double g0, long double g1, long double g2) {
  long double least = std::min(g0, g2);
  const long double bend = g0 - 2 * g1 + g2;
  if (bend != 0) {
    const long double t = (g0 - g1) / bend;
    if (t > 0 && t < 1) least = std::min(least, (1 - t) * (1 - t) * g0 + 2 * t * (1 - t) * g1 + t * t * g2);
  }
  return least;
}

// The arc over [a, b] as its own control points p0..p3: across its chord it
// strays by d(t) = 3t(1-t)^2 d1 + 3t^2(1-t) d2 (d1, d2 how far p1 and p2 lie
// across it), which peaks where the quadratic d' vanishes; that is its
// distance while the arc runs forward along the chord all the way. Otherwise
// the arc lies in the hull of its control points, no further from the chord
// than p1 or p2.
long double Distance(const Cubic& k, long double a, long double b) {
  const long double h = b - a;
  const Vec p0 = k.At(a), p3 = k.At(b);
  const Vec p1 = p0 + (h / 3) * k.Derivative(a), p2 = p3 - (h / 3) * k.Derivative(b);
  const Vec chord = p3 - p0;
  const long double length = Length(chord);
  if (!(length > 0) || LeastOfQuadratic(Dot(p1 - p0, chord), Dot(p2 - p1, chord), Dot(p3 - p2, chord)) < 0) {
    return std::max(SegmentDistance(p1, p0, p3), SegmentDistance(p2, p0, p3));
  }
  const long double d1 = Cross(chord, p1 - p0) / length, d2 = Cross(chord, p2 - p0) / length;
  auto across = [&](long double t) { return std::fabs(3 * t * (1 - t) * ((1 - t) * d1 + t * d2)); };
  long double worst = 0;
  // d'(t) / 3 = 3 (d1 - d2) t^2 + (2 d2 - 4 d1) t + d1.
  const long double qa = 3 * (d1 - d2), qb = 2 * d2 - 4 * d1, qc = d1;
  auto consider = [&](long double t) {
    if (t > 0 && t < 1) worst = std::max(worst, across(t));
  };
  if (qa == 0) {
    if (qb != 0) consider(-qc / qb);
  } else if (const long double discriminant = qb * qb - 4 * qa * qc; discriminant >= 0) {
    consider((-qb + std::sqrt(discriminant)) / (2 * qa));
    consider((-qb - std::sqrt(discriminant)) / (2 * qa));
  }
  return worst;
}

// Where the chords of a cubic go: the quadratics that follow it within a
// share of the tolerance guide them, each part [j/m, (j+1)/m] by its own
// parabola's integral, so that chords fall at equal steps of the summed
// integral and run across the quadratics' joins where they may. Near an
// inflection a part is nearly straight for its quadratic but not for the
// cubic: a part takes at least the square root of how far the cubic strays
// from its chord over it, against the tolerance.
class CubicGuide {
 public:
  CubicGuide(const Cubic& k, const std::vector<QuadraticPiece>& pieces, long double tolerance)
      : parts_(static_cast<long double>(pieces.size())) {
    for (const QuadraticPiece& piece : pieces) {
      const long double j = static_cast<long double>(stretches_.size());
      const long double own = std::sqrt(Distance(k, j / parts_, (j + 1) / parts_) / tolerance);
      const std::optional<ParabolaStretch> stretch = StretchOf(Quadratic(piece.s, piece.c, piece.e), tolerance);
      stretches_.push_back(stretch);
      starts_.push_back(total_);
      chords_.push_back(std::max(own, stretch ? stretch->chords : 0));
      total_ += chords_.back();
    }
  }
  long double Chords() const { return total_; }

  // The cubic's parameter at the share `f` of the summed integral.
  long double ParameterAt(long double f) const {
    const long double target = f * total_;
    std::size_t j = std::upper_bound(starts_.begin(), starts_.end(), target) - starts_.begin() - 1;
    while (j > 0 && chords_[j] == 0) --j;
    const long double local = chords_[j] > 0 ? std::clamp((target - starts_[j]) / chords_[j], 0.0L, 1.0L) : 1;
    long double within = local;
    if (const std::optional<ParabolaStretch>& p = stretches_[j]) {
      const long double u = ParabolaIntegralInverse(p->a0 + (p->a1 - p->a0) * local);
      within = std::clamp((u - p->u0) / (p->u1 - p->u0), 0.0L, 1.0L);
    }
    return (static_cast<long double>(j) + within) / parts_;
  }

 private:
  long double parts_;
  std::vector<std::optional<ParabolaStretch>> stretches_;
  std::vector<long double> chords_;  // each part's share of the count
  std::vector<long double> starts_;  // the summed count before each part
  long double total_ = 0;
};

long double GuidedSteps(const Cubic& k, const CubicGuide& guide, long double n, long double tolerance,
                        std::vector<long double>& parameters) {
  parameters.clear();
  long double worst = 0, previous = 0;
  for (long double i = 1; i <= n; ++i) {
    const long double t = i < n ? std::clamp(guide.ParameterAt(i / n), previous, 1.0L) : 1;
    worst = std::max(worst, Distance(k, previous, t) / tolerance);
    parameters.push_back(t);
    previous = t;
  }
  return worst;
}

}  // namespace

long double ChordDistance(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double a, long double b) {
  return Distance(Quadratic(s, c, e), a, b);
}

GlyphPoint QuadraticPoint(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double t) {
  if (t == 1) return {e.x, e.y, true};
  auto at = [t](long double a, long double b, long double z) {
    return static_cast<double>((a - 2 * b + z) * (t * t) + 2 * (b - a) * t + a);
  };
  return {at(s.x, c.x, e.x), at(s.y, c.y, e.y), true};
}

// Equal parameter steps keep within h^2 |dd| / 4 each, which bounds the
// count: where the integral's steps would need as many, equal steps are taken.
void QuadraticChordParameters(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double tolerance,
                              std::vector<long double>& parameters) {
  const Quadratic q(s, c, e);
  const long double equal = std::max(1.0L, std::ceil(std::sqrt(Length(q.dd) / (4 * tolerance))));
  if (equal == 1 || Distance(q, 0, 1) <= tolerance) return EqualSteps(1, parameters);
  if (Cross(q.d, q.dd) == 0) return StraightSteps(q, parameters);
  const std::optional<ParabolaStretch> stretch = StretchOf(q, tolerance);
  std::vector<long double> equalSteps;
  // A few chords across a sharp turn do better at equal parameter steps,
  // which put a vertex at the turn of a symmetric piece.
  auto steps = [&](long double n, std::vector<long double>& out) {
    long double worst = IntegralSteps(q, *stretch, n, tolerance, out);
    if (n <= kFewChords && worst > 1) {
      const long double equalWorst = EqualStepsStray(q, n, tolerance, equalSteps);
      if (equalWorst < worst) {
        out.swap(equalSteps);
        worst = equalWorst;
      }
    }
    return worst;
  };
  // The same choice where only whether the chords keep within matters.
  auto within = [&](long double n, std::vector<long double>& out) {
    return IntegralSteps(q, *stretch, n, tolerance, out, Strays::kFirstOutside) <= 1 ||
           EqualStepsStray(q, n, tolerance, out, Strays::kFirstOutside) <= 1;
  };
  if (!stretch) return EqualSteps(equal, parameters);
  // Few chords are counted up one by one where equal steps alone need few:
  // the bisection below expects fewer chords never to do where more do not,
  // which a turn met by a vertex at one count and not at the next belies.
  if (equal <= 4 * kFewChords) {
    for (long double n = 2; n <= kFewChords; ++n) {
      if (within(n, parameters)) return;
    }
  }
  if (!FewestSteps(stretch->chords, equal, steps, parameters)) EqualSteps(equal, parameters);
}

// Equal parameter steps keep within h^2 / 8 times the largest second
// derivative, which is largest at an end.
void CubicChordParameters(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e, long double tolerance,
                          std::vector<long double>& parameters) {
  const Cubic k(s, c1, c2, e);
  const long double bend = std::max(Length(2 * k.d2), Length(2 * k.d2 + 6 * k.d3));
  const long double equal = std::max(1.0L, std::ceil(std::sqrt(bend / (8 * tolerance))));
  if (equal == 1 || Distance(k, 0, 1) <= tolerance) return EqualSteps(1, parameters);
  std::vector<QuadraticPiece> pieces;
  CubicAsQuadratics(s, c1, c2, e, kCubicShare * tolerance, pieces);
  const CubicGuide guide(k, pieces, tolerance);
  auto steps = [&](long double n, std::vector<long double>& out) { return GuidedSteps(k, guide, n, tolerance, out); };
  if (!(guide.Chords() > 0) || !FewestSteps(guide.Chords(), equal, steps, parameters)) EqualSteps(equal, parameters);
}

GlyphPoint CubicPoint(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e, long double t) {
  if (t == 1) return {e.x, e.y, true};
  return Rounded(Cubic(s, c1, c2, e).At(t));
}

// Each part [a, b] of the cubic becomes the quadratic whose control point is
// (3 (p1 + p2) - p0 - p3) / 4 of the part's cubic: it strays from the part
// by at most sqrt(3) / 36 times the part's third difference, which is h^3
// times the whole cubic's.
void CubicAsQuadratics(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e, long double tolerance,
                       std::vector<QuadraticPiece>& pieces) {
  pieces.clear();
  const Vec p0 = V(s), d1 = 3 * (V(c1) - p0), d2 = 3 * (p0 - 2 * V(c1) + V(c2));
  const Vec d3 = V(e) - 3 * V(c2) + 3 * V(c1) - p0;
  auto at = [&](long double t) { return p0 + t * d1 + (t * t) * d2 + (t * t * t) * d3; };
  auto derivative = [&](long double t) { return d1 + (2 * t) * d2 + (3 * t * t) * d3; };
  const long double reach = std::numbers::sqrt3_v<long double> / 36 * Length(d3);
  const long double m = std::max(1.0L, std::ceil(std::cbrt(reach / tolerance)));
  GlyphPoint start = s;
  for (long double j = 1; j <= m; ++j) {
    const long double a = (j - 1) / m, b = j / m, h = b - a;
    const GlyphPoint end = j == m ? e : Rounded(at(b));
    const Vec control = 0.5L * (V(start) + V(end)) + (h / 4) * (derivative(a) - derivative(b));
    pieces.push_back({start, Rounded(control), end});
    start = end;
  }
}
