#include "platform/posix/interrupt_removal.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace {

// The handler may use only what is async-signal-safe: fixed slots, each path
// complete before its flag is set.
struct Slot {
  volatile std::sig_atomic_t used = 0;
  char path[PATH_MAX] = {};
};

Slot slots[8];

extern "C" void RemoveGuardedFiles(int signal) {
  for (const Slot& slot : slots) {
    if (slot.used) unlink(slot.path);
  }
  // The handler was reset to the default on entry: the signal, raised again,
  // ends the process once this handler returns.
  raise(signal);
}

void InstallHandlersOnce() {
  static const bool installed = [] {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction current {};
      sigaction(signal, nullptr, &current);
      if (current.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = RemoveGuardedFiles;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESETHAND;
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

RemovalOnInterrupt::RemovalOnInterrupt(const std::filesystem::path& path) : slot_(-1) {
  const std::string absolute = std::filesystem::absolute(path).string();
  if (absolute.size() >= PATH_MAX) throw std::length_error("path too long: " + absolute);
  for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
    if (slots[i].used) continue;
    std::memcpy(slots[i].path, absolute.c_str(), absolute.size() + 1);
    slots[i].used = 1;
    slot_ = i;
    InstallHandlersOnce();
    return;
  }
  throw std::runtime_error("too many files are being written at once");
}

RemovalOnInterrupt::~RemovalOnInterrupt() { slots[slot_].used = 0; }
