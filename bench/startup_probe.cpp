// Start-up as main() does it, with timestamps: prints the wall-clock time (CLOCK_REALTIME, ns) when the
// play field's first paint begins, for the launching script to compare with its launch time, then the
// resident memory and the heap in use once started, the resident memory and the shared libraries mapped
// 2.5 s after start, and the memory after the snake has grown to 1,000 and to 100,000 segments (each
// painted).
#include <malloc.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "shell/GameWindow.h"
#include "shell/program/Program.h"
#include "bench/Measure.h"
#include "tests/support/Resident.h"

namespace {

using snake::bench::FirstPaint;
using snake::bench::RealtimeNs;

using snake::testing::ResidentKiB;

// Bytes the allocator has handed out and not had back, large blocks included.
long long HeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

void Grow(snake::Game& game, int32_t segments) {
  for (int32_t i = game.Snake.Count(); i < segments; ++i) {
    game.Snake.Load(i);
    game.Snake[i].Move(float(i % 14) * 735, float(i / 14 % 10) * 735);
    game.Snake[i].SetVisible(true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // As main() does, unless told to leave Qt's own choice ("shm": X shared memory where it can).
  bool shm = false;
  for (int i = 1; i < argc; ++i) shm = shm || std::string(argv[i]) == "shm";
  snake::Program program(argc, argv, !shm);
  snake::QtWindows& windows = program.TheWindows();
  FirstPaint first;
  windows.Start();
  windows.TheGameWindow()->PlayField()->installEventFilter(&first);

  // A second after start the first game waits in the Options preview; 2.5 s after start what Qt and the
  // desktop's services load in the first moments has been loaded; then the snake grows, on the field's
  // 140 cells, and is painted each time before the memory is read.
  QTimer::singleShot(1000, [&] {
    std::printf("first paint at %lld ns\nVmRSS after start: %ld KiB, heap %lld B\n", first.at, ResidentKiB(),
                HeapBytes());
  });
  QTimer::singleShot(2500, [&] {
    std::printf("2.5 s after start: VmRSS %ld KiB\nlibraries mapped: %s\n", ResidentKiB(),
                snake::bench::MappedLibraries().c_str());
    snake::Game& game = windows.TheGameWindow()->Logic();
    Grow(game, 1000);
    QTimer::singleShot(500, [&] {
      std::printf("with 1000 segments painted: VmRSS %ld KiB, heap %lld B\n", ResidentKiB(), HeapBytes());
      Grow(windows.TheGameWindow()->Logic(), 100000);
      QTimer::singleShot(500, [&] {
        std::printf("with 100000 segments painted: VmRSS %ld KiB, heap %lld B\n", ResidentKiB(), HeapBytes());
        std::fflush(stdout);
        std::_Exit(0);
      });
    });
  });
  return QApplication::exec();
}
