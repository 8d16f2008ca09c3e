/*
 * Splits a native outline buffer into contours and records, checking every byte count and adding a
 * gtest failure at the first piece that does not fit. SplitNativeOutline walks the contour
 * headers: a `cb` byte count at offset 0, a type at 4 and the start point at 8. It hands the bytes
 * up to `cb` to ReadRecords, which reads each record's type and count and then its points.
 * AllPoints and EndPoint work on the split result, and PrintTo lets gtest show contours in failure
 * messages.
 */
#include "tests/support/native_records.h"

#include <gtest/gtest.h>

#include "engine/outline/native_outline.h"

namespace {

RawPoint PointAt(std::span<const std::uint8_t> buffer, std::size_t at) {
  const native::FixedPoint p = native::ReadPoint(buffer, at);
  return {p.x, p.y};
}

// A line record needs at least one point and a quadratic at least two. A cubic needs a positive
// multiple of three, so 6 passes and 4 fails. Any other type fails.
bool CountFitsType(std::uint16_t type, std::size_t count) {
  switch (type) {
    case native::kPrimLine:
      return count >= 1;
    case native::kPrimQSpline:
      return count >= 2;
    case native::kPrimCSpline:
      return count >= 3 && count % 3 == 0;
    default:
      return false;
  }
}

// Reads records from `at` up to `end`; false (with a failure added) when one
// does not fit.
bool ReadRecords(std::span<const std::uint8_t> buffer, std::size_t at, std::size_t end, NativeContour& contour) {
  while (at < end) {
    // Checked before reading the type and count, so the header's reads stay inside this contour's
    // bytes.
    if (at + native::kRecordHeaderBytes > end) {
      ADD_FAILURE() << "record header runs past cb at byte " << at;
      return false;
    }
    NativeRecord record{native::ReadU16(buffer, at), {}};
    const std::size_t count = native::ReadU16(buffer, at + 2);
    at += native::kRecordHeaderBytes;
    // Together with the header check, this keeps `at` from passing `end`, so a contour's records
    // must end exactly on its `cb`.
    if (!CountFitsType(record.type, count) || at + count * native::kPointBytes > end) {
      ADD_FAILURE() << "record of type " << record.type << " with " << count << " points does not fit";
      return false;
    }
    for (std::size_t i = 0; i < count; ++i, at += native::kPointBytes) record.points.push_back(PointAt(buffer, at));
    contour.records.push_back(std::move(record));
  }
  return true;
}

}  // namespace

// gtest finds this by argument-dependent lookup and uses it to print contours in EXPECT_EQ
// failures.
void PrintTo(const NativeContour& contour, std::ostream* out) {
  *out << "{cb " << contour.cb << ", start (" << contour.start.first << "," << contour.start.second << ")";
  for (const NativeRecord& record : contour.records) {
    *out << ", type " << record.type << ":";
    for (const RawPoint& p : record.points) *out << " (" << p.first << "," << p.second << ")";
  }
  *out << "}";
}

std::vector<NativeContour> SplitNativeOutline(std::span<const std::uint8_t> buffer) {
  std::vector<NativeContour> contours;
  for (std::size_t at = 0; at < buffer.size();) {
    if (at + native::kHeaderBytes > buffer.size()) {
      ADD_FAILURE() << "contour header runs past the buffer at byte " << at;
      break;
    }
    NativeContour contour{native::ReadU32(buffer, at), PointAt(buffer, at + 8), {}};
    EXPECT_EQ(native::ReadU32(buffer, at + 4), native::kPolygonType);
    // A `cb` below the header size is refused because `at` would not move past the header. A `cb`
    // of 0 would loop forever.
    if (contour.cb < native::kHeaderBytes || at + contour.cb > buffer.size()) {
      ADD_FAILURE() << "cb " << contour.cb << " at byte " << at << " does not fit the buffer";
      break;
    }
    // On a failure the contour being read is dropped, and the contours before it are still
    // returned.
    if (!ReadRecords(buffer, at + native::kHeaderBytes, at + contour.cb, contour)) break;
    at += contour.cb;
    contours.push_back(std::move(contour));
  }
  return contours;
}

RawPoint EndPoint(const NativeContour& contour) {
  // Records never have zero points, because CountFitsType needs at least one, so `back()` always
  // has a point to return.
  return contour.records.empty() ? contour.start : contour.records.back().points.back();
}

// Goes through SplitNativeOutline, so a malformed buffer also adds test failures here.
std::vector<RawPoint> AllPoints(std::span<const std::uint8_t> buffer) {
  std::vector<RawPoint> points;
  for (const NativeContour& contour : SplitNativeOutline(buffer)) {
    points.push_back(contour.start);
    for (const NativeRecord& record : contour.records) {
      points.insert(points.end(), record.points.begin(), record.points.end());
    }
  }
  return points;
}
