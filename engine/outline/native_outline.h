#pragma once
// The native glyph outline layout (little-endian, as the Windows font engine
// returns it for GGO_NATIVE): per contour a 16-byte header
//   uint32 cb (bytes of the whole contour, header included), uint32 type (24),
//   int32 start.x, int32 start.y (16.16 fixed)
// followed by records
//   uint16 type (1 line, 2 quadratic spline, 3 cubic spline), uint16 count,
//   count points of two int32 16.16 values each.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace native {

inline constexpr std::uint32_t kPolygonType = 24;
inline constexpr std::uint16_t kPrimLine = 1;
inline constexpr std::uint16_t kPrimQSpline = 2;
inline constexpr std::uint16_t kPrimCSpline = 3;
inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr std::size_t kRecordHeaderBytes = 4;
inline constexpr std::size_t kPointBytes = 8;

// A point in 16.16 fixed point, as the raw 32-bit values.
struct FixedPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

inline double FixedToDouble(std::int32_t v) { return v / 65536.0; }

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at);
FixedPoint ReadPoint(std::span<const std::uint8_t> bytes, std::size_t at);

// Walks the buffer as the reader does: each contour's start point
// (onContour), then its records in order (onRecord with the type and the
// points), each lying wholly inside its contour and the buffer. The walk
// stops at a header that does not fit or is not a polygon's; a contour ends
// at a record that does not fit, or after one whose type onRecord refuses
// (returning false).
template <typename OnContour, typename OnRecord>
void WalkRecords(std::span<const std::uint8_t> buffer, OnContour onContour, OnRecord onRecord) {
  std::vector<FixedPoint> points;
  for (std::size_t at = 0; at + kHeaderBytes <= buffer.size();) {
    const std::uint32_t cb = ReadU32(buffer, at);
    // A byte count smaller than the header would never move the walk forward.
    if (ReadU32(buffer, at + 4) != kPolygonType || cb < kHeaderBytes) return;
    const std::size_t end = at + cb < buffer.size() ? at + cb : buffer.size();
    onContour(ReadPoint(buffer, at + 8));
    for (std::size_t pos = at + kHeaderBytes; pos + kRecordHeaderBytes <= end;) {
      const std::uint16_t type = ReadU16(buffer, pos);
      const std::size_t count = ReadU16(buffer, pos + 2);
      const std::size_t size = kRecordHeaderBytes + count * kPointBytes;
      if (pos + size > end) break;
      points.clear();
      for (std::size_t j = 0; j < count; ++j) points.push_back(ReadPoint(buffer, pos + kRecordHeaderBytes + j * kPointBytes));
      if (!onRecord(type, std::span<const FixedPoint>(points))) break;
      pos += size;
    }
    at += cb;
  }
}

// The quadratic pieces of a spline record that follows the point `current`:
// consecutive control points imply an on-curve point between them, their
// `midpoint`, and the record's last point ends the last piece.
// onPiece(start, control, end) returns false to stop.
template <typename Point, typename Midpoint, typename OnPiece>
void ForEachQuadraticPiece(Point current, std::span<const Point> r, Midpoint midpoint, OnPiece onPiece) {
  Point s = current;
  for (std::size_t i = 0; i + 1 < r.size(); ++i) {
    const Point e = i + 2 == r.size() ? r.back() : midpoint(r[i], r[i + 1]);
    if (!onPiece(s, r[i], e)) return;
    s = e;
  }
}

// The cubic pieces of a spline record that follows the point `current`: its
// points are (control, control, end) triples; a trailing incomplete triple is
// no piece. onPiece(start, control1, control2, end) returns false to stop.
template <typename Point, typename OnPiece>
void ForEachCubicPiece(Point current, std::span<const Point> r, OnPiece onPiece) {
  Point s = current;
  for (std::size_t i = 0; i + 3 <= r.size(); i += 3) {
    if (!onPiece(s, r[i], r[i + 1], r[i + 2])) return;
    s = r[i + 2];
  }
}

// Writes the layout contour by contour; the header's byte count is filled in
// when the contour ends.
class OutlineBuilder {
 public:
  void BeginContour(FixedPoint start);
  void AddRecord(std::uint16_t type, std::span<const FixedPoint> points);
  void EndContour();
  std::vector<std::uint8_t> Take();

 private:
  void PutU16(std::uint16_t v);
  void PutU32(std::uint32_t v);
  void PutPoint(FixedPoint p);

  std::vector<std::uint8_t> bytes_;
  std::size_t contourStart_ = 0;
};

}  // namespace native
