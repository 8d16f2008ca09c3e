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
