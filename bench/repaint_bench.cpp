// The repaint one tick causes, against the snake's length, on the real main window offscreen. The snake's
// first segments move along the top row as a short snake does; the rest are parked off the field, as
// grown segments wait there until the tail reaches them. Each paint still visits every shape.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <chrono>

#include "bench/StandIns.h"
#include "engine/Numbers.h"
#include "shell/GameWindow.h"
#include "shell/Twips.h"

namespace snake::bench {
namespace {

constexpr float kStep = 735;
constexpr int kColumns = 14;  // whole cells across the 10530-twip field
constexpr int kMoving = kColumns - 1;

// The main window's logic never asks for other windows here: no game loop runs.
struct NoWindows : Windows {
  Options& OptionsForm() override { std::abort(); }
  Game& GameForm() override { std::abort(); }
  bool IsLoaded(FormId) const override { return false; }
  void Show(FormId) override {}
  void Hide(FormId) override {}
  void Unload(FormId) override {}
  void ShowHighScores(const HighScoreArray&) override {}
};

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
  NoWindows windows;
  GameWindow window(g, platform, windows);
  Game& game = window.logic();
  window.show();
  ShapeArray& snake = game.Snake;
  while (snake.Count() < length) snake.Load(snake.Count());
  const int32_t moving = std::min(length, kMoving);
  for (int32_t i = 0; i < length; ++i) {
    snake[i].Move(i < moving ? float(i) * kStep : -5000.f, i < moving ? 0.f : -5000.f);
    snake[i].SetVisible(true);
  }
  int32_t head = moving - 1, column = moving - 1;
  PaintCounter counter;
  window.playField()->installEventFilter(&counter);
  QApplication::processEvents();  // the first whole paint
  long long paints = 0, pixels = 0;
  for (auto _ : state) {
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
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A trial of a cheaper paint, for comparison only: the dirty area is turned into twips once, with the
// pixel of margin and a pixel for rounding, and a shape wholly outside it is passed over with four float
// comparisons before any pixel arithmetic. The drawing is ShapeView's own.
class TrialShapeView : public QWidget {
 public:
  std::function<void(const std::function<void(const Shape&)>&)> source;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect dirty = event->rect();
    const double tx = TwipsPerPixelX(this), ty = TwipsPerPixelY(this);
    const double left = (dirty.left() - 2) * tx, right = (dirty.right() + 3) * tx;
    const double top = (dirty.top() - 2) * ty, bottom = (dirty.bottom() + 3) * ty;
    painter.setPen(QPen(Qt::black, 0));
    source([&](const Shape& shape) {
      if (!shape.Visible() || shape.Left() > right || shape.Top() > bottom ||
          double(shape.Left()) + shape.Width() < left || double(shape.Top()) + shape.Height() < top)
        return;
      const QRect r = PixelRect(this, shape.Left(), shape.Top(), shape.Width(), shape.Height());
      if (!r.adjusted(-1, -1, 1, 1).intersects(dirty)) return;
      painter.setBrush(LongColor(shape.FillColor()));
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    });
  }
};

// The play field alone, ShapeView against the trial, with the same snake and the same moves.
template <bool kTrial>
void BM_FieldRepaint(benchmark::State& state) {
  const auto length = int32_t(state.range(0));
  ShapeView real;
  TrialShapeView trial;
  QWidget& field = kTrial ? static_cast<QWidget&>(trial) : real;
  ShapeCanvas* canvas = kTrial ? nullptr : &real;
  ShapeArray snake(canvas, Shape(ShapeKind::Rectangle, 0, 0, kStep, kStep, Rgb(255, 255, 128)));
  auto source = [&](const std::function<void(const Shape&)>& paint) {
    for (const Shape& s : snake) paint(s);
  };
  if (kTrial) trial.source = source; else real.AddShapes(source);
  field.resize(702, 563);
  field.show();
  while (snake.Count() < length) snake.Load(snake.Count());
  const int32_t moving = std::min(length, kMoving);
  for (int32_t i = 0; i < length; ++i) {
    snake[i].Move(i < moving ? float(i) * kStep : -5000.f, i < moving ? 0.f : -5000.f);
    snake[i].SetVisible(true);
  }
  int32_t head = moving - 1, column = moving - 1;
  PaintCounter counter;
  field.installEventFilter(&counter);
  QApplication::processEvents();
  long long paints = 0;
  for (auto _ : state) {
    head = (head + 1) % moving;
    column = (column + 1) % kColumns;
    const QRect before = real.PixelsOf(snake[head].Rect());
    snake[head].Move(float(column) * kStep, 0);
    // The trial has no canvas: ask for the same two areas ShapeView::Invalidate would.
    if (kTrial) {
      trial.update(before.adjusted(-1, -1, 1, 1));
      trial.update(real.PixelsOf(snake[head].Rect()).adjusted(-1, -1, 1, 1));
    }
    counter.paints = 0;
    const auto t0 = std::chrono::steady_clock::now();
    QApplication::processEvents();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    paints += counter.paints;
  }
  if (paints != state.iterations()) state.SkipWithError("not one paint per tick");
  state.SetComplexityN(length);
}
BENCHMARK_TEMPLATE(BM_FieldRepaint, false)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FieldRepaint, true)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000)
    ->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace snake::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
