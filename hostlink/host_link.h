#pragma once
// The host link's one piece of state and the desktop it works on.

#include <cstdint>

#include "hostlink/desktop.h"

// The remembered host windows; all zero until a search finds them. A search
// that finds nothing leaves them as they were, so they may name dead windows.
struct THostWindows {
  WindowHandle MainWindow = 0;
  WindowHandle TextWindow = 0;
  // The prompt line, derived from TextWindow at every text-window search.
  WindowHandle PromptBox = 0;
  // The process that owns MainWindow.
  std::uint32_t ProcessId = 0;
};

// What every host operation works on; owned by the application.
struct HostLink {
  Desktop& desktop;
  THostWindows HostWindows{};
};
