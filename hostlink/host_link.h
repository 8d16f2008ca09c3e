#pragma once
// The host link's one piece of state and the desktop it works on.

#include <cstdint>

#include "hostlink/desktop.h"

// The remembered host windows; all zero until a search finds them. A search
// that finds nothing leaves them as they were, so they may name dead windows.
struct HostWindows {
  WindowHandle mainWindow = 0;
  WindowHandle textWindow = 0;
  // The prompt line, derived from textWindow at every text-window search.
  WindowHandle promptBox = 0;
  // The process that owns mainWindow.
  std::uint32_t processId = 0;
};

// What every host operation works on; owned by the application.
struct HostLink {
  Desktop& desktop;
  HostWindows windows{};
};
