// The repaint one tick causes, against the snake's length, on the real main window offscreen. The snake's
// first segments move along the top row as a short snake does; the rest of the body lies still, piled on
// the lower part of the field, where the tick's repaint does not reach.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <chrono>
#include <thread>

#include "bench/StandIns.h"
#include "engine/Numbers.h"
#include "shell/GameWindow.h"
#include "shell/QtPlatform.h"
#include "shell/ShapeView.h"
#include "shell/Twips.h"

namespace snake::bench {
namespace {

constexpr float kStep = 735;
constexpr int kColumns = 14;  // whole cells across the 10530-twip field
constexpr int kMoving = kColumns - 1;

struct PaintCounter : QObject {
  int paints = 0;
  QRect last;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints, last = static_cast<QPaintEvent*>(e)->rect();
    return false;
  }
};

void BM_TickRepaint(benchmark::State& state) {
  const auto length = int32_t(state.range(0));
  Module1 g;
  QuietPlatform platform;
  // No game loop runs, so the window's logic never asks for the other windows; the logic these make on
  // their own plain main window stands idle.
  WideView idleView;
  FakeOptionsView optionsView;
  LogicWindows windows(g, platform, idleView, optionsView);
  GameWindow window(g, platform, windows);
  Game& game = window.Logic();
  window.show();
  ShapeArray& snake = game.Snake;
  while (snake.Count() < length) snake.Load(snake.Count());
  const int32_t moving = std::min(length, kMoving);
  for (int32_t i = 0; i < length; ++i) {
    if (i < moving)
      snake[i].Move(float(i) * kStep, 0);
    else
      snake[i].Move(float((i * 37) % 9795), 2940.f + float((i * 53) % 4000));
    snake[i].SetVisible(true);
  }
  int32_t head = moving - 1, column = moving - 1;
  PaintCounter counter;
  window.PlayField()->installEventFilter(&counter);
  QApplication::processEvents();  // the first whole paint
  long long paints = 0, pixels = 0;
  const auto frame = std::chrono::nanoseconds(window.PlayField()->FrameNanoseconds());
  for (auto _ : state) {
    // A tick at the default options is longer than a frame of the screen, so each move is painted in its
    // own tick; waiting out a frame between them keeps the field from gathering several into one paint.
    std::this_thread::sleep_for(frame);
    // One tick's move: the oldest of the moving segments goes ahead of the head.
    head = (head + 1) % moving;
    column = (column + 1) % kColumns;
    snake[head].Move(float(column) * kStep, 0);
    counter.paints = 0;
    const auto t0 = std::chrono::steady_clock::now();
    QApplication::processEvents();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    paints += counter.paints;
    pixels += qlonglong(counter.last.width()) * counter.last.height();
  }
  if (paints != state.iterations()) state.SkipWithError("not one paint per tick");
  state.SetComplexityN(length);
  state.counters["dirty px"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickRepaint)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(300)  // a frame apart: 5 s a repetition
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// What a paint of a frame looks at on a field crowded with one-pixel segments (chunk 15 at 96 DPI): the
// shapes over a band of 22 x 7 pixels, the area a frame of 16 moves of the head dirties with its margins,
// at places spread over the field. The segments lie on every row (packed, as a snake that fills the field)
// or on every other row (as growth_probe lays them).
void BM_LookAtACrowdedField(benchmark::State& state) {
  const int rowStep = int(state.range(0));
  ShapeView field;
  field.resize(640, 480);
  const float pixel = float(TwipsPerPixelX(&field));
  ShapeArray segments(&field, Shape(ShapeKind::Rectangle, 0, 0, pixel, pixel, Rgb(255, 255, 128)));
  for (int32_t n = 0; n < 10000; ++n) {
    if (n > 0) segments.Load(n);
    segments[n].Move(float(n % 600) * pixel, float((n / 600) * rowStep) * pixel);
    segments[n].SetVisible(true);
  }
  const int rows = (10000 / 600 + 1) * rowStep;
  long long found = 0;
  int place = 0;
  for (auto _ : state) {
    place = (place + 97) % (580 * rows);
    const TwipRect band{float(place % 580) * pixel, float(place / 580) * pixel, 22 * pixel, 7 * pixel};
    const auto shapes = field.ShapesOver(band);
    found += qlonglong(shapes.size());
    benchmark::DoNotOptimize(shapes.data());
  }
  state.counters["shapes found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LookAtACrowdedField)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace snake::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
