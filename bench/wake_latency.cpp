// How late the kernel ends a sleep on a timerfd set to an absolute deadline (CLOCK_MONOTONIC, 1 ns of
// timer slack), as the game's pump sleeps: the figure its wake-up lead is learned from.
//   wake_latency MICROSECONDS COUNT    COUNT sleeps of MICROSECONDS each; prints percentiles of lateness
// and, for a pump that set its wake-up that much before the deadline and spun the rest, what lateness
// would be left (and the rate it leaves of ticks of MICROSECONDS) and what the spin would cost: the
// floor these sleeps put under any pump that sleeps.
#include <poll.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
int64_t Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: wake_latency MICROSECONDS COUNT\n");
    return 2;
  }
  const int64_t each = std::stoll(argv[1]) * 1000;
  const int count = std::stoi(argv[2]);
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  std::vector<int64_t> late;
  int64_t deadline = Now();
  for (int i = 0; i < count; ++i) {
    deadline += each;
    constexpr int64_t kNanosecondsPerSecond = 1000000000;
    itimerspec due{};
    due.it_value.tv_sec = deadline / kNanosecondsPerSecond;
    due.it_value.tv_nsec = deadline % kNanosecondsPerSecond;
    timerfd_settime(fd, TFD_TIMER_ABSTIME, &due, nullptr);
    pollfd wait{fd, POLLIN, 0};
    poll(&wait, 1, -1);
    uint64_t expirations;
    if (read(fd, &expirations, sizeof expirations) != sizeof expirations) return 1;
    const int64_t woke = Now();
    late.push_back(woke - deadline);
    deadline = woke;
  }
  std::sort(late.begin(), late.end());
  auto at = [&](double q) { return double(late[size_t(q * double(late.size() - 1))]) / 1000; };
  std::printf("%d sleeps of %s us: late by %.1f (10th percentile) / %.1f (median) / %.1f (75th) / %.1f (90th) / "
              "%.1f (99th) / %.1f us (worst)\n",
              count, argv[1], at(0.1), at(0.5), at(0.75), at(0.9), at(0.99), at(1));
  for (double q : {0.5, 0.75, 0.9, 0.95, 0.99}) {
    const double lead = at(q);
    double left = 0, spin = 0;
    for (int64_t l : late) {
      const double us = double(l) / 1000;
      left += std::max(0.0, us - lead);
      spin += std::max(0.0, lead - us);
    }
    left /= double(late.size()), spin /= double(late.size());
    const double tick = double(each) / 1000;
    std::printf("  lead at the %2.0fth percentile (%.1f us): %.1f us late on average, %.1f%% of the rate; spin %.1f us "
                "a sleep, %.1f%% of a core\n",
                100 * q, lead, left, 100 * tick / (tick + left), spin, 100 * spin / (tick + left));
  }
  return 0;
}
