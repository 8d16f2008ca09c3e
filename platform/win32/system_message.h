#pragma once
// The system's own text for an error code, for messages that are UTF-8
// throughout. The library's error category would give it in the ANSI code
// page (Shift_JIS on a Japanese system) with a line end at its close.

#include <windows.h>

#include <string>

// The text in the user's language, in UTF-8, without the line end; the code in
// figures when the system has no text for it.
std::string SystemMessage(DWORD error);
