#pragma once
// Test helper: a native outline buffer split into contours and records, with
// every byte count checked on the way.

#include <cstdint>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

using RawPoint = std::pair<std::int32_t, std::int32_t>;

struct NativeRecord {
  std::uint16_t type = 0;
  std::vector<RawPoint> points;
  friend bool operator==(const NativeRecord&, const NativeRecord&) = default;
};

struct NativeContour {
  std::uint32_t cb = 0;
  RawPoint start;
  std::vector<NativeRecord> records;
  friend bool operator==(const NativeContour&, const NativeContour&) = default;
};

void PrintTo(const NativeContour& contour, std::ostream* out);

// Adds a test failure for a header that is not a polygon header, a `cb` that
// does not end exactly on the last record of its contour or runs past the
// buffer, a record type other than 1, 2, 3, or a point count the type cannot
// have (none; one for a quadratic run; not a multiple of three for cubic).
std::vector<NativeContour> SplitNativeOutline(std::span<const std::uint8_t> buffer);

// Every point of the buffer in order: each contour's start, then its records'.
std::vector<RawPoint> AllPoints(std::span<const std::uint8_t> buffer);

// The last point of the contour's last record; its start when it has none.
RawPoint EndPoint(const NativeContour& contour);
