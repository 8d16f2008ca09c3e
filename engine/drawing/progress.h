#pragma once
// The progress bar a run drives: the window's bar, a terminal bar, or nothing.

class ProgressIndicator {
 public:
  virtual ~ProgressIndicator() = default;
  virtual int Maximum() const = 0;
  virtual int Position() const = 0;
  virtual void SetPosition(int position) = 0;
};

// Progress nobody sees: trial layouts, tests and benchmarks.
class UnshownProgress final : public ProgressIndicator {
 public:
  int Maximum() const override { return 0; }
  int Position() const override { return 0; }
  void SetPosition(int) override {}
};
