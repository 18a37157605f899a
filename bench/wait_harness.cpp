// The waits of the Qt platform: CPU use while the program waits and while a game runs, and the pace of
// the ticks. Runs on whichever Qt platform QT_QPA_PLATFORM names (xcb under Xvfb, or offscreen).
//   wait_harness idle [spin]          the real windows; the first game waits in the Options preview
//   wait_harness game SPEED [spin]    a game ticking at SPEED on a field too wide to reach a wall
//   wait_harness pace SPEED TICKS [chunk TWIPS]  tick lengths against TickDelay over TICKS ticks, with
//                                     the chunk size given (735 twips unless given)
// "spin" swaps in a pump that never blocks, as a literal reading of the waits would have it.
// CPU figures are the process's user + system time over 10 s of wall time, after 1 s to settle.

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Measure.h"
#include "bench/StandIns.h"
#include "shell/QtPlatform.h"
#include "shell/program/QtWindows.h"

namespace snake::bench {
namespace {

class SpinningPlatform : public QtPlatform {
 public:
  void PumpEvents(double) override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

// Measures from 1 s after the start for 10 s, then prints and ends the process.
class CpuMeter {
 public:
  explicit CpuMeter(std::string what) : what_(std::move(what)), start_(Now()) {}
  void Poll() {
    const double now = Now();
    if (wall0_ == 0 && now - start_ >= 1) wall0_ = now, cpu0_ = CpuSeconds();
    if (wall0_ != 0 && now - wall0_ >= 10) {
      std::printf("%s: %.1f%% of one core over %.1f s (%s)\n", what_.c_str(),
                  100 * (CpuSeconds() - cpu0_) / (now - wall0_), now - wall0_,
                  QGuiApplication::platformName().toUtf8().constData());
      std::fflush(stdout);
      std::_Exit(0);
    }
  }

 private:
  std::string what_;
  double start_, wall0_ = 0, cpu0_ = 0;
};

int Idle(Platform& platform, const std::string& what) {
  Module1 globals;
  QtWindows windows(globals, platform);
  windows.Start();
  CpuMeter meter(what);
  // A timer of the program's own would wake the waits: poll on the meter's own schedule, once a second.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] { meter.Poll(); });
  poll.start(1000);
  return QApplication::exec();
}

// A game of one segment heading right along the top of a field 16 million twips wide.
struct WideGame {
  Module1 g;
  WideView view;
  FakeOptionsView optionsView;
  LogicWindows windows;
  Game& game;
  WideGame(Platform& platform, int speed, int chunk = 735)
      : windows(g, platform, view, optionsView), game(*windows.game) {
    view.width = 16e6f;
    view.height = 20000;
    game.Form_Resize();
    QTimer::singleShot(0, [this] { g.StopPreview = true; });
    Options& options = windows.OptionsForm();  // its Form_Load runs the preview loop, which the timer ends
    SetChunkAndSpeed(options, g, chunk, speed);
    game.Snake[0].Move(0, 0, float(chunk), float(chunk));
    g.XMove = g.StepSize, g.YMove = 0;
  }
};

int Game(Platform& platform, int speed, const std::string& what) {
  WideGame w(platform, speed);
  CpuMeter meter(what + ", TickDelay " + std::to_string(w.g.TickDelay) + " us");
  w.view.onCaption = [&] { meter.Poll(); };
  w.game.GameLoop();
  std::fprintf(stderr, "the game ended early\n");
  return 1;
}

int Pace(Platform& platform, int speed, int ticks, int chunk, const std::string& pump) {
  WideGame w(platform, speed, chunk);
  std::vector<double> starts;
  w.view.onCaption = [&] {
    starts.push_back(Now());
    if (int(starts.size()) > ticks) w.g.QuitRequested = true;  // the loop returns after this tick
  };
  w.game.GameLoop();
  if (w.game.GameOver || int(starts.size()) != ticks + 1) {
    std::fprintf(stderr, "the game ended early\n");
    return 1;
  }
  std::vector<double> over;
  for (size_t i = 1; i < starts.size(); ++i) over.push_back((starts[i] - starts[i - 1]) * 1e6 - w.g.TickDelay);
  std::sort(over.begin(), over.end());
  const double seconds = starts.back() - starts.front();
  std::printf("pace at speed %d, chunk %d, TickDelay %d us, %d ticks, %s (%s): overshoot median %.0f us, "
              "worst %.0f us, least %.0f us; %.0f ticks a second, %.1f%% of the set rate\n",
              speed, chunk, w.g.TickDelay, ticks, pump.c_str(), QGuiApplication::platformName().toUtf8().constData(),
              over[over.size() / 2], over.back(), over.front(), ticks / seconds,
              100 * ticks / seconds * w.g.TickDelay * 1e-6);
  return 0;
}

}  // namespace
}  // namespace snake::bench

int main(int argc, char** argv) {
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto has = [&](const char* word) { return std::find(args.begin(), args.end(), word) != args.end(); };
  snake::QtPlatform sleeping;
  snake::bench::SpinningPlatform spinning;
  snake::Platform& platform = has("spin") ? static_cast<snake::Platform&>(spinning) : sleeping;
  const std::string pump = has("spin") ? "spinning pump" : "sleeping pump";
  if (args.size() >= 1 && args[0] == "idle") return snake::bench::Idle(platform, "idle, " + pump);
  if (args.size() >= 2 && args[0] == "game")
    return snake::bench::Game(platform, std::stoi(args[1]), "game at speed " + args[1] + ", " + pump);
  if (args.size() >= 3 && args[0] == "pace") {
    const int chunk = args.size() >= 5 && args[3] == "chunk" ? std::stoi(args[4]) : 735;
    return snake::bench::Pace(platform, std::stoi(args[1]), std::stoi(args[2]), chunk, pump);
  }
  std::fprintf(stderr, "usage: wait_harness idle [spin] | game SPEED [spin] | pace SPEED TICKS [chunk TWIPS]\n");
  return 2;
}
