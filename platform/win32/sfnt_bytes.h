#pragma once
// Big-endian reads of font file bytes that report a read past the end as
// nullopt, and the slices of them that stay inside.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sfnt {

using Bytes = std::span<const std::uint8_t>;

inline std::optional<std::uint32_t> Read(Bytes bytes, std::size_t at, std::size_t size) {
  if (at > bytes.size() || bytes.size() - at < size) return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}
inline std::optional<std::uint32_t> U16(Bytes bytes, std::size_t at) { return Read(bytes, at, 2); }
inline std::optional<std::uint32_t> U32(Bytes bytes, std::size_t at) { return Read(bytes, at, 4); }
inline std::optional<int> S16(Bytes bytes, std::size_t at) {
  const auto value = U16(bytes, at);
  if (!value) return std::nullopt;
  return static_cast<int>(*value) - (*value >= 0x8000 ? 0x10000 : 0);
}

// Empty when the slice would run past the end.
inline Bytes Slice(Bytes bytes, std::size_t at, std::size_t size) {
  if (at > bytes.size() || bytes.size() - at < size) return {};
  return bytes.subspan(at, size);
}

inline Bytes Rest(Bytes bytes, std::size_t at) { return at <= bytes.size() ? bytes.subspan(at) : Bytes{}; }

}  // namespace sfnt
