#pragma once
// A progress bar of maximum 100 that keeps every position it is set to.

#include <vector>

#include "engine/drawing/progress.h"

class RecordingProgress : public ProgressIndicator {
 public:
  int Maximum() const override { return 100; }
  int Position() const override { return position_; }
  void SetPosition(int position) override {
    position_ = position;
    positions.push_back(position);
  }
  std::vector<int> positions;

 private:
  int position_ = 0;
};
