#pragma once
// Waiting without blocking other programs. A program that sends a message to
// one of the tool's windows waits until the tool's thread answers it; the
// clipboard's next writer, for one, waits for its WM_DESTROYCLIPBOARD to reach
// the clipboard's owner. A thread that merely slept would keep such a program
// waiting as long as it sleeps.

#include <windows.h>

// Returns after the time, having answered every message sent to this
// thread's windows meanwhile as soon as it came. Posted messages stay queued.
void WaitAnsweringSentMessages(DWORD milliseconds);
