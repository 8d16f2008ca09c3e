#pragma once
// Where the running executable lies; its settings file and temporary drawing
// sit beside it.

#include <string>

// The full path of the executable of this process.
std::u16string ExecutablePath();
