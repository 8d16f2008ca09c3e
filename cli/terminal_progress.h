#pragma once
// A progress bar on stderr, drawn only when stderr is a terminal.

#include <cstdio>

#include "engine/drawing/progress.h"

class TerminalProgress : public ProgressIndicator {
 public:
  explicit TerminalProgress(std::FILE* out);
  int Maximum() const override { return kMaximum; }
  int Position() const override { return position_; }
  void SetPosition(int position) override;

 private:
  static constexpr int kMaximum = 100;
  void Draw() const;

  std::FILE* out_;
  bool drawing_;
  int position_ = 0;
};
