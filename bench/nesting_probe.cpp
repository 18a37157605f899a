// The stack one level of loop nesting costs, with key events through the real main window. Key presses
// are posted in pairs: the first steers, the second arrives within the same tick and starts a nested game
// loop. The snake, one segment, goes round a square of four cells, so it never meets a wall or itself.
// At every depth the window's key filter notes the frame address; the program prints the bytes per level
// and the depth the main thread's stack would hold. Progress goes to stderr, so a run with a smaller
// stack (ulimit -s) shows how deep it got before it overflowed.
//   nesting_probe [x11]
#include <sys/resource.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "shell/GameWindow.h"
#include "shell/QtPlatform.h"
#include "shell/program/QtWindows.h"

namespace {

// The highest address of the main thread's stack, from /proc/self/maps.
uintptr_t StackTop() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("[stack]") != std::string::npos) return std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
  return 0;
}

struct KeyWatch : QObject {
  snake::Module1& globals;
  std::map<int, uintptr_t> frameAtDepth;  // the first key seen at each depth
  explicit KeyWatch(snake::Module1& g) : globals(g) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int depth = globals.LoopDepth;
      if (frameAtDepth.emplace(depth, uintptr_t(__builtin_frame_address(0))).second && depth % 10 == 0)
        std::fprintf(stderr, "depth %d\n", depth);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  snake::Module1 globals;
  snake::QtPlatform platform;
  snake::QtWindows windows(globals, platform);
  windows.Start();
  snake::GameWindow* window = windows.TheGameWindow();
  KeyWatch watch(globals);
  window->installEventFilter(&watch);
  constexpr int kPairs = 420;  // past the cap of 400 levels
  // "x11": the keys come from the X server (bench/nesting-x11.sh types them) instead of being posted.
  const bool realKeys = argc > 1 && std::string(argv[1]) == "x11";

  // Once the first game waits in the Options preview: park the snake and the food, then post the keys.
  QTimer::singleShot(300, [&] {
    snake::Game& game = window->Logic();
    game.Snake[0].Move(4 * 735, 4 * 735);
    game.Food[0].Move(10 * 735, 1 * 735);
    if (realKeys) {
      std::printf("ready\n");
      std::fflush(stdout);
      return;
    }
    const Qt::Key square[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up};
    for (int i = 0; i < kPairs; ++i)
      for (int k = 0; k < 2; ++k)
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, square[i % 4], Qt::NoModifier));
  });
  // Reports once the cap is reached, or after 30 s (a slow sanitizer build on a busy machine).
  QTimer report;
  int polls = 0;
  QObject::connect(&report, &QTimer::timeout, [&] {
    const auto& f = watch.frameAtDepth;
    const int deepest = f.empty() ? 0 : f.rbegin()->first;
    if (deepest < snake::kMaxLoopDepth && ++polls < 60) return;
    rlimit limit{};
    getrlimit(RLIMIT_STACK, &limit);
    const uintptr_t top = StackTop();
    const double perLevel = double(f.at(2) - f.at(deepest)) / (deepest - 2);
    std::vector<long> steps;
    for (int d = 2; d < deepest; ++d) steps.push_back(long(f.at(d) - f.at(d + 1)));
    std::sort(steps.begin(), steps.end());
    const double below = double(top - f.at(1));  // stack in use under the first loop
    const double stack = double(limit.rlim_cur);
    std::printf("deepest loop depth reached: %d (game over: %s)\n", deepest,
                window->Logic().GameOver ? "yes, rerun" : "no");
    std::printf("stack per level: %.0f bytes on average (levels 2 to %d), median step %ld, min %ld, max %ld\n",
                perLevel, deepest, steps[steps.size() / 2], steps.front(), steps.back());
    std::printf("stack in use at depth 1: %.0f bytes; at depth %d: %.0f bytes = %.1f%% of the %.0f KiB stack\n",
                below, deepest, double(top - f.at(deepest)), 100 * double(top - f.at(deepest)) / stack,
                stack / 1024);
    std::printf("depth the stack would hold: about %.0f\n", 1 + (stack - below) / perLevel);
    std::fflush(stdout);
    std::_Exit(0);
  });
  report.start(500);
  return QApplication::exec();
}
