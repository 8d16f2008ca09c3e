/*
 * Reads and writes the little-endian native outline layout. The Read functions decode unsigned
 * fields and 16.16 points at a byte offset. OutlineBuilder appends to one growing byte vector:
 * BeginContour, then any number of AddRecord calls, then EndContour, which fills in the header's
 * byte count; Take hands the bytes over.
 */
#include "engine/outline/native_outline.h"

namespace native {

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Low byte first: bytes 0x34 then 0x12 give 0x1234. The caller keeps at + 1 inside the span.
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

FixedPoint ReadPoint(std::span<const std::uint8_t> bytes, std::size_t at) {
  return {static_cast<std::int32_t>(ReadU32(bytes, at)),
          static_cast<std::int32_t>(ReadU32(bytes, at + 4))};
}

void OutlineBuilder::BeginContour(FixedPoint start) {
  // Only one contour start is remembered, so each BeginContour needs its EndContour before the
  // next BeginContour.
  contourStart_ = bytes_.size();
  PutU32(0);  // byte count, patched by EndContour
  PutU32(kPolygonType);
  PutPoint(start);
}

void OutlineBuilder::AddRecord(std::uint16_t type, std::span<const FixedPoint> points) {
  PutU16(type);
  PutU16(static_cast<std::uint16_t>(points.size()));
  for (FixedPoint p : points) PutPoint(p);
}

void OutlineBuilder::EndContour() {
  // The count runs from the header's first byte to the end. For example, a contour with one record
  // of two points gives 16 + 4 + 2 * 8 = 36.
  const auto cb = static_cast<std::uint32_t>(bytes_.size() - contourStart_);
  for (int i = 0; i < 4; ++i) bytes_[contourStart_ + i] = static_cast<std::uint8_t>(cb >> (8 * i));
}

std::vector<std::uint8_t> OutlineBuilder::Take() { return std::move(bytes_); }

void OutlineBuilder::PutU16(std::uint16_t v) {
  bytes_.push_back(static_cast<std::uint8_t>(v));
  bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void OutlineBuilder::PutU32(std::uint32_t v) {
  PutU16(static_cast<std::uint16_t>(v));
  PutU16(static_cast<std::uint16_t>(v >> 16));
}

void OutlineBuilder::PutPoint(FixedPoint p) {
  PutU32(static_cast<std::uint32_t>(p.x));
  PutU32(static_cast<std::uint32_t>(p.y));
}

}  // namespace native
