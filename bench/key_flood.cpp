// Ten minutes of held arrow keys on the scripted platform's virtual clock: 25 auto-repeated presses a
// second (several inside each tick at the default speed, so most ticks nest a loop), the held arrow
// changing every second. Prints the resident memory each minute and the deepest loop nesting reached.
//   key_flood [MINUTES]
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "tests/ScriptedWindows.h"
#include "tests/Resident.h"

using snake::testing::ResidentKiB;

int main(int argc, char** argv) {
  using namespace snake;
  const int minutes = argc > 1 ? std::stoi(argv[1]) : 10;
  testing::ScriptedWindows w;
  testing::ScriptedPlatform& p = w.platform;
  Game& game = *w.game;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 0.99999f);
  // Food placement draws two numbers a try: keep a supply, or every try lands on the same place.
  auto supply = [&] {
    while (p.randoms.size() < 256) p.randoms.push_back(unit(random));
  };
  w.LoadOptions();
  supply();
  w.ActivateGame();

  int deepest = 0, presses = 0, lastMinute = -1;
  int16_t held = vbKeyRight;
  constexpr double kStart = 0.5, kRepeat = 1.0 / 25;
  const int total = int(minutes * 60 / kRepeat);
  // Games ended: the store is saved once at each end of a game.
  std::printf("minute  VmRSS KiB  depth now  deepest  presses  games ended\n");
  for (int k = 0; k <= total; ++k)
    p.At(kStart + k * kRepeat, [&, k] {
      if (k % 25 == 0) held = int16_t(vbKeyLeft + random() % 4);
      supply();
      game.Form_KeyDown(held, 0);
      ++presses;
      deepest = std::max(deepest, w.globals.LoopDepth);
      const int minute = int(p.now / 60);
      if (minute != lastMinute) {
        lastMinute = minute;
        std::printf("%6d  %9ld  %9d  %7d  %7d  %11d\n", minute, ResidentKiB(), w.globals.LoopDepth, deepest,
                    presses, p.flushes);
        std::fflush(stdout);
      }
    });
  p.timeLimit = kStart + total * kRepeat + 0.01;
  try {
    p.PumpEvents(0);  // the activation starts the first game; keys arrive in its pumps
    while (p.HasPendingEvents()) p.PumpEvents(1);
  } catch (const testing::ScriptFinished&) {
  }
  std::printf("end     %9ld  virtual time %.1f s, presses %d, deepest nesting %d (cap %d), games ended %d\n",
              ResidentKiB(), p.now, presses, deepest, kMaxLoopDepth, p.flushes);
  // The scripted clock moves a little at every event and clock reading, so the keys fall slightly behind
  // their times and the last few fall past the end.
  return 0;
}
