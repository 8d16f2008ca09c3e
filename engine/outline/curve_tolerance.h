#pragma once
// Drawing the curves to a stated tolerance instead of a division count: how
// the tolerance is read and the least the height allows.

#include <numbers>
#include <stdexcept>
#include <string_view>

#include "engine/fields/errors.h"
#include "engine/outline/outline_params.h"

// A tolerance below this share of the lettering's height is refused: finer
// would only multiply vertices beyond what a double's places can hold apart.
inline constexpr long double kFinestToleranceShare = 1e-6L;

// Circular arcs without a stated tolerance keep within the height divided by this.
inline constexpr long double kArcsToleranceDivisor = 4000;

// A finite number above 0, in drawing units; throws ConversionError quoting the text.
double ReadTolerance(std::u16string_view text);

// The tolerance read as above and checked against the lettering's height
// (the typed height of "A"): throws ConversionError when it is finer than
// kFinestToleranceShare of |height|.
double ReadToleranceForHeight(std::u16string_view text, long double height);

// The tolerance of arcs without a stated one.
double ArcsTolerance(long double height);

// How far a point of the native outline may lie from the font's own: each
// 16.16 coordinate is rounded to the nearest 1/65536 of a cell unit. A curve
// moves no further than its control points.
inline constexpr long double kFixedRounding = std::numbers::sqrt2_v<long double> / (2 * 65536);

// The tolerance the reader flattens to, in cell units, so that the placed
// contours keep within the run's tolerance times its flattening share: that
// divided by the largest stretch of the placement (scale, width factor,
// oblique shear), less the outline's own rounding. 0 without a tolerance.
long double CellTolerance(const OutlineParams& params);

// A tolerance finer than the outline's coordinates can follow at the run's
// scale, width factor and oblique angle.
class ToleranceError : public ArithmeticError {
  using ArithmeticError::ArithmeticError;
};

// Throws ToleranceError when the cell tolerance would be below the outline's
// own rounding, where chords could no longer follow the curves.
void CheckCellTolerance(const OutlineParams& params);
