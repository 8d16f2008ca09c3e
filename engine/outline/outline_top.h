#pragma once
// The top of a glyph's true outline, whatever its flattening.

#include <cstdint>
#include <span>

// The greatest y of the native outline's lines and curves, exactly: every
// on-curve point, and each quadratic or cubic piece where it turns in y.
// 0 when nothing lies above 0.
double OutlineTop(std::span<const std::uint8_t> buffer);
