#include "platform/win32/removal_on_control_event.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct GuardedFiles {
  std::mutex lock;
  std::vector<const std::filesystem::path*> paths;
  bool removedByEvent = false;
};

// Never destroyed: the handler's thread may still use it while the process ends.
GuardedFiles& Guarded() {
  static GuardedFiles* const files = new GuardedFiles;
  return *files;
}

// A file still open for writing is removed once its last handle closes, which
// the end of the process does: the writer opens it shared for deletion.
BOOL WINAPI RemoveGuardedFiles(DWORD) {
  GuardedFiles& files = Guarded();
  const std::lock_guard hold(files.lock);
  files.removedByEvent = true;
  for (const std::filesystem::path* path : files.paths) DeleteFileW(path->c_str());
  return FALSE;  // the next handler, in the end the system's, ends the process
}

void InstallHandlerOnce() {
  static const bool installed = SetConsoleCtrlHandler(RemoveGuardedFiles, TRUE) != 0;
  (void)installed;
}

void Forget(GuardedFiles& files, const std::filesystem::path* path) {
  files.paths.erase(std::find(files.paths.begin(), files.paths.end(), path));
}

}  // namespace

RemovalOnControlEvent::RemovalOnControlEvent(std::filesystem::path path) : path_(std::move(path)) {
  InstallHandlerOnce();
  GuardedFiles& files = Guarded();
  const std::lock_guard hold(files.lock);
  if (files.removedByEvent) throw std::runtime_error("the run was interrupted");
  files.paths.push_back(&path_);
}

RemovalOnControlEvent::~RemovalOnControlEvent() {
  if (!guarded_) return;
  GuardedFiles& files = Guarded();
  const std::lock_guard hold(files.lock);
  Forget(files, &path_);
}

bool RemovalOnControlEvent::Place(const std::function<void()>& place) {
  GuardedFiles& files = Guarded();
  const std::lock_guard hold(files.lock);
  if (files.removedByEvent) return false;
  place();
  Forget(files, &path_);
  guarded_ = false;
  return true;
}
