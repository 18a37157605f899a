// Start-up as main() does it, with timestamps: prints the wall-clock time (CLOCK_REALTIME, ns) when the
// play field's first paint begins, for the launching script to compare with its launch time, then the
// resident memory once started and after the snake has grown to 1,000 segments.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/Module1.h"
#include "shell/GameWindow.h"
#include "shell/Icons.h"
#include "shell/QtPlatform.h"
#include "shell/QtWindows.h"
#include "tests/Resident.h"

namespace {

long long RealtimeNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

using snake::testing::ResidentKiB;

struct FirstPaint : QObject {
  long long at = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && at == 0) at = RealtimeNs();
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Snake"));
  QApplication::setWindowIcon(snake::WindowIcon());
  snake::Module1 globals;
  snake::QtPlatform platform;
  snake::QtWindows windows(globals, platform);
  FirstPaint first;
  windows.Start();
  windows.gameWindow()->playField()->installEventFilter(&first);

  // A second after start the first game waits in the Options preview; then the snake grows.
  QTimer::singleShot(1000, [&] {
    std::printf("first paint at %lld ns\nVmRSS after start: %ld KiB\n", first.at, ResidentKiB());
    snake::Game& game = windows.gameWindow()->logic();
    for (int32_t i = game.Snake.Count(); i < 1000; ++i) {
      game.Snake.Load(i);
      game.Snake[i].Move(float(i % 14) * 735, float(i / 14 % 10) * 735);
      game.Snake[i].SetVisible(true);
    }
    QTimer::singleShot(500, [&] {
      std::printf("VmRSS with a 1000-segment snake painted: %ld KiB\n", ResidentKiB());
      std::fflush(stdout);
      std::_Exit(0);
    });
  });
  return QApplication::exec();
}
