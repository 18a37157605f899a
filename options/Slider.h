// A slider's value: always inside its range, and a Change only when the value really changes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>

namespace snake {

class Slider {
 public:
  Slider(int32_t min, int32_t max, int32_t value) : min_(min), max_(max), value_(value) {}

  int32_t Min() const { return min_; }
  int32_t Max() const { return max_; }
  int32_t Value() const { return value_; }

  // A value outside the range is clamped into it; a write that leaves the value as it was raises no
  // Change, or a correction equal to the current value would run for ever.
  void SetValue(int32_t value) {
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    if (OnShow) OnShow(value_);
    if (Change) Change();
  }

  std::function<void()> Change;          // the window's handler
  std::function<void(int32_t)> OnShow;   // keeps the on-screen control in step

 private:
  int32_t min_, max_, value_;
};

}  // namespace snake
