/*
 * Gives each control of the main window a fixed position in client pixels, one constant per
 * control, so tests outside the process can locate it. The values follow the window's own layout:
 * if a control moves there and its constant here does not, the tests look in the wrong place.
 */
#pragma once
// Where the main window's controls sit, in client pixels: how the tests find
// them from outside.

#include "tests/windows/window_probe.h"

inline constexpr Place kEdit1Place{70, 8, 39, 20};
inline constexpr Place kEdit2Place{70, 30, 39, 20};
inline constexpr Place kEdit3Place{70, 52, 39, 20};
inline constexpr Place kEdit5Place{70, 74, 25, 20};
inline constexpr Place kUpDown1Place{95, 74, 15, 20};
inline constexpr Place kCheckBox3Place{126, 8, 97, 17};
inline constexpr Place kCheckBox2Place{126, 28, 89, 17};
inline constexpr Place kEdit6Place{184, 50, 39, 20};
inline constexpr Place kEdit7Place{184, 72, 39, 20};
inline constexpr Place kCheckBox1Place{6, 106, 67, 17};
inline constexpr Place kButton2Place{79, 104, 49, 20};
inline constexpr Place kButton3Place{130, 103, 49, 21};
inline constexpr Place kButton1Place{180, 104, 49, 21};
inline constexpr Place kLabel4Place{4, 130, 229, 12};
inline constexpr Place kEdit4Place{4, 146, 229, 45};
inline constexpr Place kProgressBar1Place{4, 194, 229, 9};
