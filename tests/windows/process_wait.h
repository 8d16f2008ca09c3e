#pragma once
// Waiting for another program of the tests to end.

#include <windows.h>

// True when the process ended within the time. This thread's messages are
// handled meanwhile: the program's windows may send messages to ours as they
// close, and would wait for an answer otherwise.
bool WaitForProcessEnd(HANDLE process, DWORD milliseconds);
