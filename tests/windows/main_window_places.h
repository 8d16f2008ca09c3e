/*
 * Fixed client-pixel rectangles of the main window's controls, compared exactly: the tests pass
 * each Place with a class name to ChildAt to find the control there, and compare PlaceIn results
 * with them to follow the Tab order. Moving or resizing a control in the program means changing
 * its entry here, or the control is no longer found.
 */
#pragma once
// Where the main window's controls sit, in client pixels: how the tests find
// them from outside.

#include "tests/windows/window_probe.h"

inline constexpr Place kHeightFieldPlace{70, 8, 39, 20};
inline constexpr Place kWidthFieldPlace{70, 30, 39, 20};
inline constexpr Place kObliqueFieldPlace{70, 52, 39, 20};
inline constexpr Place kDivisionFieldPlace{70, 74, 25, 20};
inline constexpr Place kDivisionUpDownPlace{95, 74, 15, 20};
inline constexpr Place kNoOutlineBoxPlace{126, 8, 97, 17};
inline constexpr Place kHatchBoxPlace{126, 28, 89, 17};
inline constexpr Place kPitchFieldPlace{184, 50, 39, 20};
inline constexpr Place kCrossHatchBoxPlace{122, 72, 28, 20};
inline constexpr Place kHatchAngleFieldPlace{184, 72, 39, 20};
inline constexpr Place kDxfOutBoxPlace{6, 106, 67, 17};
inline constexpr Place kCreateButtonPlace{79, 104, 49, 20};
inline constexpr Place kConvertButtonPlace{130, 103, 49, 21};
inline constexpr Place kFontButtonPlace{180, 104, 49, 21};
inline constexpr Place kFontNameLabelPlace{4, 130, 229, 12};
inline constexpr Place kTextFieldPlace{4, 146, 229, 45};
inline constexpr Place kProgressBarPlace{4, 194, 229, 9};
