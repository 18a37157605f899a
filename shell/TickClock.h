// The game's clock and the tick's precise wait on it.
#pragma once
#include <QSocketNotifier>
#include <array>
#include <chrono>
#include <cstddef>
#include <memory>

namespace snake {

// A tick's wait sleeps, and still ends within microseconds of its deadline. It is one sleep in the event
// loop's own poll, which any event ends too, on a timerfd's absolute deadline: Qt's timers have whole
// milliseconds. The kernel ends a sleep late, by the thread's timer slack (asked down to a nanosecond) and
// by a delay of its own that is fairly steady, so the timer is set early by what recent wake-ups were late
// (the lead) and the rest is spun. On busy cores a woken tick would wait out another task's slice, so the
// thread asks for short slices where the kernel grants them. bench/README.md (figures 3 and 10) has the
// measurements behind each choice and the ones tried and left.
class TickClock {
 public:
  TickClock();
  ~TickClock();
  TickClock(const TickClock&) = delete;
  TickClock& operator=(const TickClock&) = delete;

  // Seconds on the monotonic clock since this clock was made.
  double Seconds() const;
  // Handles events until the first one, or until `seconds` have passed: at once when the deadline is
  // reached, to the microsecond. Without a timer of its own it handles the pending events only.
  void HandleEventsFor(double seconds);
  // Lets the next wait for events sleep with no deadline.
  void Disarm();

 private:
  using Clock = std::chrono::steady_clock;
  // Sets the timer to `at`; the epoch (zero) disarms it.
  void SetDeadline(Clock::time_point at);
  Clock::duration WakeLead(Clock::duration wait) const;
  void NoteLateness(Clock::duration late);
  // Lateness beyond this is a stall, not the kernel's usual delay: it counts as this much.
  static constexpr std::chrono::milliseconds kLongestLead{2};

  const Clock::time_point start_ = Clock::now();
  int deadlineFd_ = -1;
  std::unique_ptr<QSocketNotifier> deadlineReached_;
  bool timerFired_ = false;
  std::array<Clock::duration, 32> lateness_{};
  size_t latenessCount_ = 0;
};

}  // namespace snake
