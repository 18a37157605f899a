// Minutes of held arrow keys on the scripted platform's virtual clock (tests/support/KeyFlood.h): prints
// the resident memory each minute, the loop nesting and the games ended.
//   key_flood [MINUTES]
#include <cstdio>
#include <string>

#include "tests/support/KeyFlood.h"
#include "tests/support/Resident.h"

int main(int argc, char** argv) {
  using namespace snake;
  using testing::ResidentKiB;
  const int minutes = argc > 1 ? std::stoi(argv[1]) : 10;
  testing::ScriptedWindows w;
  int lastMinute = -1, deepest = 0;
  // Games ended: the store is saved once at each end of a game.
  std::printf("minute  VmRSS KiB  depth now  deepest  presses  games ended\n");
  const testing::KeyFloodResult flood = RunKeyFlood(w, minutes, [&](int k) {
    deepest = std::max(deepest, w.globals.LoopDepth);
    const int minute = int(w.platform.now / 60);
    if (minute == lastMinute) return;
    lastMinute = minute;
    std::printf("%6d  %9ld  %9d  %7d  %7d  %11d\n", minute, ResidentKiB(), w.globals.LoopDepth, deepest, k + 1,
                w.platform.flushes);
    std::fflush(stdout);
  });
  std::printf("end     %9ld  virtual time %.1f s, presses %d, deepest nesting %d (cap %d), games ended %d\n",
              ResidentKiB(), w.platform.now, flood.presses, flood.deepest, kMaxLoopDepth, w.platform.flushes);
  return 0;
}
