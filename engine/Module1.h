// The globals every window shares: the flags that loops and handlers talk through, the movement and the tick.
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/Numbers.h"

namespace snake {

struct Module1 {
  int32_t StepSize = 0;
  int32_t XMove = 0;
  int32_t YMove = 0;
  int32_t TickDelay = 0;  // microseconds
  bool OptionsOpen = false;
  bool StopPreview = false;
  bool QuitRequested = false;

  // Game and preview loops running one inside another; bounds the nesting.
  int LoopDepth = 0;

  // The tick in seconds, a Single as the loops compare it with the clock.
  float TickSeconds() const { return ToSingle(TickDelay / kMicrosecondsPerSecond); }
  static constexpr double kMicrosecondsPerSecond = 1000000;
};

// Where ticks of `tick` seconds, the first of them begun at `t0` and each begun as the last ended, stand
// at `now`: how many have ended and when the one under way began. A loop that slept through ticks that
// would have changed nothing goes on from there, in the rhythm it would have kept awake.
struct TicksRun {
  int64_t ended = 0;
  double start = 0;
};
inline TicksRun TicksSince(double t0, double now, double tick) {
  const double e = std::abs(now - t0);
  if (!(e > tick) || !(tick > 0)) return {0, t0};
  const auto ended = static_cast<int64_t>(e / tick);
  return {ended, now - (e - double(ended) * tick)};
}

// How deep game and preview loops may nest before a key that would nest one more only ends the current
// tick's wait; the loops nested that deep stay well inside the main stack, sanitizers included
// (bench/README.md, figure 5).
constexpr int kMaxLoopDepth = 400;

// Counts one running loop for as long as it lives.
class LoopDepthGuard {
 public:
  explicit LoopDepthGuard(Module1& globals) : globals_(globals) { ++globals_.LoopDepth; }
  ~LoopDepthGuard() { --globals_.LoopDepth; }
  LoopDepthGuard(const LoopDepthGuard&) = delete;
  LoopDepthGuard& operator=(const LoopDepthGuard&) = delete;

 private:
  Module1& globals_;
};

}  // namespace snake
