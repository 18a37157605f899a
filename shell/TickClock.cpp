#include "shell/TickClock.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

namespace snake {

namespace {

// No larger share of the core and no privilege; the niceness stays as the player set it. Best effort:
// kernels without custom slices ignore it.
void AskForShortSlices() {
  constexpr uint64_t kSliceNs = 100000;  // the shortest the kernel takes
  struct {  // the kernel's struct sched_attr, its first version; glibc has no declaration of it yet
    uint32_t size, sched_policy;
    uint64_t sched_flags;
    int32_t sched_nice;
    uint32_t sched_priority;
    uint64_t sched_runtime, sched_deadline, sched_period;
  } attr{};
  if (syscall(SYS_sched_getattr, 0, &attr, sizeof attr, 0) != 0 || attr.sched_policy != SCHED_OTHER) return;
  attr.size = sizeof attr;
  attr.sched_flags = 0;
  attr.sched_runtime = kSliceNs;
  syscall(SYS_sched_setattr, 0, &attr, 0);
}

}  // namespace

TickClock::TickClock() {
  // Best effort: without it the wake-ups are only set earlier (WakeLead).
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  AskForShortSlices();
  deadlineFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (deadlineFd_ >= 0) {
    deadlineReached_ = std::make_unique<QSocketNotifier>(deadlineFd_, QSocketNotifier::Read);
    QObject::connect(deadlineReached_.get(), &QSocketNotifier::activated, [this] {
      uint64_t expirations;
      if (read(deadlineFd_, &expirations, sizeof expirations) == sizeof expirations) timerFired_ = true;
    });
  }
}

TickClock::~TickClock() {
  deadlineReached_.reset();
  if (deadlineFd_ >= 0) close(deadlineFd_);
}

double TickClock::Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

void TickClock::HandleEventsFor(double seconds) {
  if (deadlineFd_ < 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  const Clock::time_point deadline = Clock::now() + wait;
  const Clock::time_point wake = deadline - WakeLead(wait);
  SetDeadline(wake);
  // Pending events are handled first and end the wait at once, so a handler that ran a whole game, or
  // set a flag, is seen by the caller without delay.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!timerFired_) return;
  Clock::time_point now = Clock::now();
  NoteLateness(now - wake);
  while (now < deadline) now = Clock::now();
}

void TickClock::Disarm() {
  if (deadlineFd_ >= 0) SetDeadline(Clock::time_point{});
}

void TickClock::SetDeadline(Clock::time_point at) {
  const auto sinceEpoch = at.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
  // A deadline already past fires at once; the epoch, all zeros, disarms.
  itimerspec due{};
  due.it_value.tv_sec = seconds.count();
  due.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count();
  timerfd_settime(deadlineFd_, TFD_TIMER_ABSTIME, &due, nullptr);
  timerFired_ = false;
}

TickClock::Clock::duration TickClock::WakeLead(Clock::duration wait) const {
  // The 75th percentile of the recent lateness: earlier would spin more for no gain in pace. At most a
  // quarter of the wait, which still covers a slow wake-up in the short wait a long snake leaves a tick.
  if (latenessCount_ == 0) return {};
  const size_t n = std::min(latenessCount_, lateness_.size());
  std::array<Clock::duration, 32> recent = lateness_;
  std::nth_element(recent.begin(), recent.begin() + (3 * n) / 4, recent.begin() + n);
  return std::min(recent[(3 * n) / 4], wait / 4);
}

void TickClock::NoteLateness(Clock::duration late) {
  lateness_[latenessCount_++ % lateness_.size()] = std::clamp(late, Clock::duration{}, Clock::duration(kLongestLead));
}

}  // namespace snake
