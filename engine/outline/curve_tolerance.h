#pragma once
// Drawing the curves to a stated tolerance instead of a division count: how
// the tolerance is read and the least the height allows.

#include <string_view>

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
