#pragma once
// Curve pieces cut into chords that keep within a tolerance, with close to
// the fewest chords: a quadratic piece is mapped onto a segment of the
// parabola y = x^2, where an approximation of the integral of
// (1 + 4x^2)^(-1/4) gives both the number of chords and where they end
// (chords of equal share of that integral stray alike). The count is checked
// against each chord's exact distance from its arc. A cubic piece's chords
// are placed by the quadratics that follow it within a share of the
// tolerance, and checked against the cubic itself.

#include <vector>

#include "engine/outline/glyph_outline.h"

// The share of the tolerance the quadratics that guide a cubic's chords may
// stray from it.
inline constexpr long double kCubicShare = 0.15L;

// The parameters in (0, 1], ascending, the last exactly 1, at which the
// quadratic piece (start s, control c, end e) is cut into chords that each
// keep within `tolerance` (> 0) of it, both ways. Replaces `parameters`.
void QuadraticChordParameters(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double tolerance,
                              std::vector<long double>& parameters);

// The farthest any point of the arc over [a, b] of the quadratic piece lies
// from the chord joining its ends (at most; exact where the arc turns by
// less than a right angle against its chord).
long double ChordDistance(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double a, long double b);

// The point of the quadratic piece at parameter t; exactly e at t = 1.
GlyphPoint QuadraticPoint(GlyphPoint s, GlyphPoint c, GlyphPoint e, long double t);

struct QuadraticPiece {
  GlyphPoint s, c, e;
};

// The parameters in (0, 1], ascending, the last exactly 1, at which the cubic
// piece (s, c1, c2, e) is cut into chords that each keep within `tolerance`
// (> 0) of it, both ways: placed by the quadratics that follow it, checked
// against the cubic itself. Replaces `parameters`.
void CubicChordParameters(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e, long double tolerance,
                          std::vector<long double>& parameters);

// The point of the cubic piece at parameter t; exactly e at t = 1.
GlyphPoint CubicPoint(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e, long double t);

// The cubic piece (s, c1, c2, e) as quadratic pieces in order, each within
// `tolerance` of its part of the cubic (the same parameter range), joined end
// to start on points of the cubic, the first starting at s and the last
// ending exactly at e. Replaces `pieces`.
void CubicAsQuadratics(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e, long double tolerance,
                       std::vector<QuadraticPiece>& pieces);
