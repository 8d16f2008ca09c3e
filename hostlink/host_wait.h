#pragma once
// Waiting until the host has finished what it was typed, by watching its
// prompt line.

#include <cstdint>

#include "hostlink/host_link.h"

enum class WaitResult : int {
  Idle = 1,           // the idle prompt was read at two polls in a row
  EscapePressed = 0,  // the Escape key was down at a poll
  GaveUp = -1,        // time limit reached, host gone, prompt read empty twice
                      // (a hung host reads empty), or the tool asked to quit
};

// Polls every intervalMs milliseconds (positive) for up to limitSeconds
// seconds; the tool's own messages are handled at every poll (the user's input
// dropped), and a request to quit met there ends the wait. Between polls the
// desktop's sleep answers what other programs send. A "続けるには［Enter］"
// prompt is answered with CR.
WaitResult WaitForHostIdle(HostLink& host, std::int32_t intervalMs, std::int32_t limitSeconds);

