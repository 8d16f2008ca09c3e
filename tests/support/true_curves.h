#pragma once
// Test helper: glyph contours as the font defines them (lines, quadratic and
// cubic pieces), their native buffer, and dense samples of them placed in
// the drawing, to measure how far drawn polylines stray from the true curves.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/outline/outline_params.h"
#include "tests/support/fake_glyph_source.h"

// A contour as the font has it: its start, then straight or curved pieces
// each ending at its last point, in cell units.
struct Piece {
  std::vector<GlyphPoint> points;  // 1: a line; 2: a quadratic; 3: a cubic
};
struct TrueContour {
  GlyphPoint start;
  std::vector<Piece> pieces;
};

inline native::FixedPoint ToFixed(GlyphPoint p) { return Fx(p.x, p.y); }

inline std::vector<std::uint8_t> Buffer(const std::vector<TrueContour>& contours) {
  native::OutlineBuilder b;
  for (const TrueContour& c : contours) {
    b.BeginContour(ToFixed(c.start));
    for (const Piece& piece : c.pieces) {
      std::vector<native::FixedPoint> points;
      for (GlyphPoint p : piece.points) points.push_back(ToFixed(p));
      const std::uint16_t type = piece.points.size() == 1   ? native::kPrimLine
                                 : piece.points.size() == 2 ? native::kPrimQSpline
                                                            : native::kPrimCSpline;
      b.AddRecord(type, points);
    }
    b.EndContour();
  }
  return b.Take();
}

// A rounded box of four quadratic corners, 100 cell units wide and high.
inline const std::vector<TrueContour> kRound = {{{100, 50},
                                                 {{{{100, 100}, {50, 100}}},
                                                  {{{0, 100}, {0, 50}}},
                                                  {{{0, 0}, {50, 0}}},
                                                  {{{100, 0}, {100, 50}}}}}};

// Dense samples of the placed true contour, closed.
inline std::vector<DrawingPoint> PlacedSamples(const TrueContour& c, const OutlineParams& params) {
  constexpr int kPerPiece = 6000;
  std::vector<DrawingPoint> samples{PlaceGlyphPoint(c.start, params)};
  GlyphPoint from = c.start;
  for (const Piece& piece : c.pieces) {
    std::vector<GlyphPoint> q{from};
    q.insert(q.end(), piece.points.begin(), piece.points.end());
    for (int i = 1; i <= kPerPiece; ++i) {
      const long double t = static_cast<long double>(i) / kPerPiece, u = 1 - t;
      GlyphPoint p = q.back();
      if (q.size() == 3) {
        p = {static_cast<double>(u * u * q[0].x + 2 * t * u * q[1].x + t * t * q[2].x),
             static_cast<double>(u * u * q[0].y + 2 * t * u * q[1].y + t * t * q[2].y)};
      } else if (q.size() == 4) {
        p = {static_cast<double>(u * u * u * q[0].x + 3 * t * u * u * q[1].x + 3 * t * t * u * q[2].x + t * t * t * q[3].x),
             static_cast<double>(u * u * u * q[0].y + 3 * t * u * u * q[1].y + 3 * t * t * u * q[2].y + t * t * t * q[3].y)};
      } else if (i < kPerPiece) {
        continue;  // a line needs its end only
      }
      samples.push_back(PlaceGlyphPoint(p, params));
    }
    from = piece.points.back();
  }
  return samples;
}

inline long double SegmentDistance(const DrawingPoint& p, const DrawingPoint& a, const DrawingPoint& b) {
  const long double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  const long double k = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0L, 1.0L) : 0;
  return std::hypot(p.x - (a.x + k * dx), p.y - (a.y + k * dy));
}

// How far the point lies from the closed polyline.
inline long double DistanceTo(const DrawingPoint& p, const std::vector<DrawingPoint>& polyline) {
  long double nearest = INFINITY;
  for (std::size_t j = 0; j < polyline.size(); ++j) {
    nearest = std::min(nearest, SegmentDistance(p, polyline[j], polyline[(j + 1) % polyline.size()]));
  }
  return nearest;
}

// The farthest any point of `from` lies from the closed polyline `to`.
inline long double OneWay(const std::vector<DrawingPoint>& from, const std::vector<DrawingPoint>& to) {
  long double worst = 0;
  for (const DrawingPoint& p : from) worst = std::max(worst, DistanceTo(p, to));
  return worst;
}

// The polyline's vertices and points along its edges.
inline std::vector<DrawingPoint> AlongEdges(const std::vector<DrawingPoint>& polyline) {
  std::vector<DrawingPoint> points;
  for (std::size_t j = 0; j < polyline.size(); ++j) {
    const DrawingPoint &a = polyline[j], &b = polyline[(j + 1) % polyline.size()];
    for (int k = 0; k < 8; ++k) points.push_back({a.x + (b.x - a.x) * k / 8, a.y + (b.y - a.y) * k / 8, 0});
  }
  return points;
}

