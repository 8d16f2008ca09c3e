#include "cli/terminal_progress.h"

#include <unistd.h>

#include <algorithm>
#include <string>

TerminalProgress::TerminalProgress(std::FILE* out) : out_(out), drawing_(isatty(fileno(out)) != 0) {}

// Like a window's bar, the position stays within 0 and the maximum.
void TerminalProgress::SetPosition(int position) {
  const int clamped = std::clamp(position, 0, kMaximum);
  if (clamped == position_) return;
  position_ = clamped;
  if (drawing_) Draw();
}

// Redraws the line in place; position 0 clears it.
void TerminalProgress::Draw() const {
  constexpr int kWidth = 40;
  if (position_ == 0) {
    std::fprintf(out_, "\r%*s\r", kWidth + 8, "");
  } else {
    const int filled = position_ * kWidth / kMaximum;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    std::fprintf(out_, "\r[%s] %3d%%", bar.c_str(), position_);
  }
  std::fflush(out_);
}
