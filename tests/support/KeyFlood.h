// Arrow keys held down on the scripted platform's virtual clock: 25 auto-repeated presses a second
// (several inside each tick at the default speed, so most ticks nest a loop), the held arrow changing
// every second at random. Shared by the flood test and the flood benchmark.
#pragma once
#include <algorithm>
#include <functional>
#include <random>

#include "tests/support/ScriptedWindows.h"

namespace snake::testing {

struct KeyFloodResult {
  int presses = 0;  // handled by the game
  int deepest = 0;  // the deepest loop nesting seen after a press
};

// Presses for `minutes` of virtual time after the first game has started; `afterPress(k)` runs after the
// k-th press (from 0).
inline KeyFloodResult RunKeyFlood(ScriptedWindows& w, int minutes,
                                  const std::function<void(int)>& afterPress = {}) {
  ScriptedPlatform& p = w.platform;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 0.99999f);
  auto supply = [&] {  // food placement draws two numbers a try: keep a supply, or every try lands alike
    while (p.randoms.size() < 256) p.randoms.push_back(unit(random));
  };
  w.LoadOptions();
  supply();
  w.ActivateGame();
  constexpr double kStart = 0.5, kRepeat = 1.0 / 25;
  const int presses = minutes * 60 * 25;
  KeyFloodResult result;
  int16_t held = vbKeyRight;
  for (int k = 0; k < presses; ++k)
    p.At(kStart + k * kRepeat, [&, k] {
      if (k % 25 == 0) held = int16_t(vbKeyLeft + random() % 4);
      supply();
      w.game->Form_KeyDown(held, 0);
      ++result.presses;
      result.deepest = std::max(result.deepest, w.globals.LoopDepth);
      if (afterPress) afterPress(k);
    });
  // The scripted clock moves a little at every event and clock reading, so the keys fall slightly behind
  // their times: a minute's margin lets the last of them arrive.
  p.timeLimit = kStart + presses * kRepeat + 60;
  try {
    p.PumpEvents(0);  // the activation starts the first game; the keys arrive in its pumps
    while (p.HasPendingEvents()) p.PumpEvents(1);
  } catch (const ScriptFinished&) {
  }
  return result;
}

}  // namespace snake::testing
