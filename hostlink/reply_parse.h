#pragma once
// Values cut out of the host's printed replies by character positions; nothing
// is parsed as a list structure.

#include <string>
#include <string_view>

#include "engine/geometry/drawing_point.h"

// The value of group code in a printed entity list, trimmed: a dotted pair's
// value as printed (a string keeps its quotes) or a point's coordinates
// separated by blanks; empty when the group is absent. The group is found by
// "(", the code and a blank, so code 1 does not match 10 or -1.
std::u16string GroupValue(int code, std::u16string_view text);

// Reads "x,y" or "x,y,z" (optionally inside double quotes) into point, with
// the period as decimal separator whatever the locale; z is 0 for two numbers.
// False when two or three numbers cannot be read; coordinates read before the
// failure keep their values.
bool ParsePointText(std::u16string_view text, DrawingPoint& point);
