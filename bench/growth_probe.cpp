// Growth on the real window: the program's windows as main() makes them, a snake of N segments laid
// along a closed serpentine route over the whole play field and steered along it, the food out of the
// way. Prints the ticks a second against the rate TickDelay sets, the median and mean overshoot of a tick, and the
// CPU of the game and (if X_SERVER_PID names it) of the X server, over SECONDS after a second to settle,
// and at the end the heap in use and the resident memory.
//   growth_probe SEGMENTS [chunk TWIPS] [speed V] [seconds S] [shm]   (chunk 15, speed 200, 10 s unless
//                                     given; "shm" leaves X shared memory on, as Qt has it by default)
// Steering sets XMove and YMove as the arrow keys do, from the pump; no key events, so no nested loops.
#include <dirent.h>
#include <malloc.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Module1.h"
#include "engine/ProgramName.h"
#include "options/Options.h"
#include "shell/GameWindow.h"
#include "shell/Icons.h"
#include "shell/QtPlatform.h"
#include "shell/program/QtWindows.h"
#include "bench/Measure.h"
#include "bench/StandIns.h"
#include "tests/support/Resident.h"

namespace {

using snake::bench::CpuSeconds;
using snake::bench::Now;

// CPU time of every thread of another process, from /proc/PID/task/*/schedstat (nanoseconds); -1 if none.
double ProcessCpuSeconds(const char* pid) {
  if (!pid) return -1;
  const std::string tasks = std::string("/proc/") + pid + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return -1;
  double total = 0;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
    long long ns = 0;
    if (stat >> ns) total += double(ns) * 1e-9;
  }
  closedir(dir);
  return total;
}

struct Cell {
  int x, y;
  bool operator==(const Cell&) const = default;
};

// A closed route of chunk-sized cells: lanes two cells apart across the field, joined at alternate ends,
// and back to the start up the left-hand column. Consecutive cells touch; no two cells overlap.
std::vector<Cell> Route(int columns, int rows) {
  std::vector<Cell> route;
  const int last = columns - 1;
  int lanes = (rows - 1) / 2 + 1;
  lanes -= lanes % 2;  // an even count ends on the left, next to the way back
  for (int lane = 0; lane < lanes; ++lane) {
    const int y = 2 * lane;
    if (lane % 2 == 0)
      for (int x = 1; x <= last; ++x) route.push_back({x, y});
    else
      for (int x = last; x >= 1; --x) route.push_back({x, y});
    if (lane + 1 < lanes) route.push_back({lane % 2 == 0 ? last : 1, y + 1});
  }
  for (int y = 2 * (lanes - 1); y >= 0; --y) route.push_back({0, y});
  return route;
}

class ProbePlatform : public snake::QtPlatform {
 public:
  std::function<void()> onPump;
  bool timing = false;
  std::vector<double> pumps;  // how long each pump that may not block took: the tick's paint and flush
  void PumpEvents(double mayBlockSeconds) override {
    if (onPump) onPump();
    if (!timing || mayBlockSeconds > 0) return QtPlatform::PumpEvents(mayBlockSeconds);
    const double t = Now();
    QtPlatform::PumpEvents(mayBlockSeconds);
    pumps.push_back(Now() - t);
  }
  std::string PromptForText(const std::string&, const std::string&, const std::string&) override {
    std::fprintf(stderr, "the game ended (the snake hit something)\n");
    std::_Exit(1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // As main() does, unless told to leave Qt's own choice ("shm": X shared memory where it can).
  bool shm = false;
  for (int i = 1; i < argc; ++i) shm = shm || std::string(argv[i]) == "shm";
  if (!shm) snake::QtPlatform::PrepareApplication();
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fprintf(stderr, "usage: growth_probe SEGMENTS [chunk TWIPS] [speed V] [seconds S]\n");
    return 2;
  }
  auto option = [&](const char* name, int fallback) {
    for (size_t i = 1; i + 1 < args.size(); ++i)
      if (args[i] == name) return std::stoi(args[i + 1]);
    return fallback;
  };
  const int segments = std::stoi(args[0]);
  const int chunk = option("chunk", 15), speed = option("speed", 200), seconds = option("seconds", 10);

  QApplication::setApplicationName(QLatin1String(snake::kProgramName));
  QApplication::setWindowIcon(snake::WindowIcon());
  snake::Module1 g;
  ProbePlatform platform;
  snake::QtWindows windows(g, platform);
  windows.Start();

  std::vector<Cell> route;
  size_t at = 0;  // the head's place on the route
  long long ticks = 0;
  std::vector<double> gaps;
  double lastTick = 0, wall0 = 0, cpu0 = 0, x0 = 0;
  long long ticks0 = 0;
  const char* xPid = std::getenv("X_SERVER_PID");

  // Inside the running game's wait: lay the snake along the route, head last, and steer it from then on.
  const std::function<void()> layOut = [&] {
    snake::Game& game = windows.TheGameWindow()->Logic();
    route = Route(int(game.FieldRight() / float(chunk)), game.FieldBottom / chunk);
    if (route.size() < size_t(segments) + 2) {
      std::fprintf(stderr, "the field holds a route of %zu cells, too short for %d segments\n", route.size(), segments);
      std::_Exit(2);
    }
    for (int32_t f = 0; f < game.Food.Count(); ++f) game.Food[f].Move(-10000, -10000);
    game.Snake[0].Move(float(route[0].x * chunk), float(route[0].y * chunk), float(chunk), float(chunk));
    for (int32_t i = 1; i < segments; ++i) {
      if (i >= game.Snake.Count()) game.Snake.Load(i);
      game.Snake[i].Move(float(route[i].x * chunk), float(route[i].y * chunk));
      game.Snake[i].SetVisible(true);
    }
    game.Snake[0].SetVisible(true);
    game.HeadIndex = segments - 1;
    at = size_t(segments - 1);
    auto steer = [&] {
      const Cell& next = route[(at + 1) % route.size()];
      g.XMove = (next.x - route[at].x) * chunk;
      g.YMove = (next.y - route[at].y) * chunk;
    };
    steer();
    platform.onPump = [&, steer] {
      const snake::Shape& head = game.Snake[game.HeadIndex];
      const Cell now{int(head.Left()) / chunk, int(head.Top()) / chunk};
      if (!(now == route[(at + 1) % route.size()])) return;
      at = (at + 1) % route.size();
      ++ticks;
      const double t = Now();
      if (wall0 != 0 && lastTick != 0) gaps.push_back(t - lastTick);  // a gap needs a tick before it
      lastTick = t;
      steer();
    };
    QTimer::singleShot(1000, [&] {
      wall0 = Now(), cpu0 = CpuSeconds(), x0 = ProcessCpuSeconds(xPid), ticks0 = ticks;
      platform.timing = true;
      QTimer::singleShot(seconds * 1000, [&] {
        if (game.GameOver) {
          std::fprintf(stderr, "the game ended\n");
          std::_Exit(1);
        }
        const double wall = Now() - wall0, cpu = CpuSeconds() - cpu0, x = ProcessCpuSeconds(xPid) - x0;
        const double rate = double(ticks - ticks0) / wall, set = 1e6 / g.TickDelay;
        std::sort(gaps.begin(), gaps.end());
        std::sort(platform.pumps.begin(), platform.pumps.end());
        auto pump = [&](double q) {
          return platform.pumps.empty() ? 0 : platform.pumps[size_t(q * double(platform.pumps.size() - 1))] * 1e6;
        };
        auto over = [&](double q) { return gaps.empty() ? 0 : gaps[size_t(q * double(gaps.size() - 1))] * 1e6 - g.TickDelay; };
        // Where the rate goes: the mean overshoot, and how much of it the ticks over 100 us and 1 ms late bring.
        double sum = 0, over100 = 0, over1000 = 0;
        for (double gap : gaps) {
          const double o = gap * 1e6 - g.TickDelay;
          sum += o;
          if (o > 100) over100 += o;
          if (o > 1000) over1000 += o;
        }
        const double n = gaps.empty() ? 1 : double(gaps.size());
        const struct mallinfo2 m = mallinfo2();
        const long long heap = static_cast<long long>(m.uordblks + m.hblkhd);
        char server[32] = "not measured";
        if (x0 >= 0) std::snprintf(server, sizeof server, "%.2f%%", 100 * x / wall);
        std::printf("%d segments, chunk %d, speed %d, TickDelay %d us (%s): %.0f ticks a second of %.0f set "
                    "(%.1f%%), overshoot median %.0f us, 90th percentile %.0f us, 99th %.0f us, mean %.1f us (%.1f us of it from "
                    "ticks over 100 us late, %.1f us over 1 ms); CPU of a core: game %.2f%%, "
                    "X server %s; the tick's pump (paint, flush) median %.0f us, 90th percentile %.0f us, 99th %.0f us, worst %.0f us; heap %lld B, VmRSS %ld KiB\n",
                    segments, chunk, speed, g.TickDelay, QGuiApplication::platformName().toUtf8().constData(), rate,
                    set, 100 * rate / set, over(0.5), over(0.9), over(0.99), sum / n, over100 / n, over1000 / n, 100 * cpu / wall, server, pump(0.5), pump(0.9), pump(0.99), pump(1), heap, snake::testing::ResidentKiB());
        std::fflush(stdout);
        std::_Exit(0);
      });
    });
  };

  // The options, as the Options window would set them, once the first game waits in the Options
  // preview (the window is activated first: that can take more than a second on a busy machine). The
  // preview ends when this returns and the first game starts: the next step runs in its waits.
  std::function<void()> setOptions = [&] {
    if (!windows.IsLoaded(snake::FormId::Options) || g.StopPreview) {
      QTimer::singleShot(100, setOptions);
      return;
    }
    snake::Options& options = windows.OptionsForm();
    snake::bench::SetChunkAndSpeed(options, g, chunk, speed);
    g.StopPreview = true;
    QTimer::singleShot(500, layOut);
  };
  QTimer::singleShot(1000, setOptions);
  return QApplication::exec();
}
