#pragma once
// The progress bar a run drives: the window's bar, a terminal bar, or nothing.

class ProgressIndicator {
 public:
  virtual ~ProgressIndicator() = default;
  virtual int Maximum() const = 0;
  virtual int Position() const = 0;
  virtual void SetPosition(int position) = 0;
};
