#pragma once
// A FreeType outline in the native outline layout (engine/native_outline.h).
// Each contour starts at an on-curve point and is closed explicitly: its last
// record ends exactly on the start point. Straight segments in a row share a
// LINE record, a run of conic controls and the on-curve point ending it make a
// QSPLINE record (implied midpoints stay implied), cubic pieces in a row share
// a CSPLINE record as (control 1, control 2, end) triples.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

// The outline's coordinates are 16.16 fixed values already. Empty for an
// outline without contours, and for a malformed one (a lone cubic control, a
// contour starting off the curve at a cubic control, a coordinate beyond the
// 32-bit range), which counts as a failed read.
std::vector<std::uint8_t> NativeOutlineOf(const FT_Outline& outline);
