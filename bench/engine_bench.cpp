// The game logic's cost against the snake's length, on a platform whose pump does nothing: one tick's
// work (move, walls, body, food) and the attempts per second of a food relocation into a full field.
#include <benchmark/benchmark.h>

#include "bench/StandIns.h"

namespace snake::bench {
namespace {

constexpr float kStep = 735;
constexpr int kFood = 20;

// A game whose loop returns after one tick: the first pump that may block (the tick's wait) ends it
// the way opening the Options window does.
struct OneTickGame {
  Module1 g;
  QuietPlatform platform;
  WideView view;
  FakeOptionsView optionsView;
  LogicWindows windows{g, platform, view, optionsView};
  Game& game = *windows.game;

  explicit OneTickGame(float width, float height) {
    view.width = width, view.height = height;
    game.Form_Resize();
    platform.onPump = [this](double) { g.StopPreview = true; };
    windows.OptionsForm();  // its Form_Load runs the preview loop, which the pump ends
    platform.onPump = [this](double mayBlock) {
      if (mayBlock > 0) g.OptionsOpen = true;
    };
    g.TickDelay = 1000000;  // a second: every tick reaches its wait
    g.XMove = int32_t(kStep), g.YMove = 0;
  }
  void Tick() {
    g.OptionsOpen = false;
    game.GameLoop();
  }
  void Resize(ShapeArray& shapes, int32_t count) {
    while (shapes.Count() > count) shapes.Unload(shapes.UBound());
    while (shapes.Count() < count) shapes.Load(shapes.Count());
    for (Shape& s : shapes) s.SetVisible(true);
  }
};

// The head runs right along the top row; the rest of the body is parked in rows below it and the food
// below that, so nothing is hit and nothing eaten. Every kRow ticks the snake is laid out afresh.
constexpr int kRow = 20000;

void LayOutForTicks(OneTickGame& t, int32_t length) {
  t.Resize(t.game.Snake, length);
  t.game.HeadIndex = 0;
  t.game.Snake[0].Move(0, 0);
  for (int32_t i = 1; i < length; ++i)
    t.game.Snake[i].Move(float(i % kRow) * kStep, float(2 + i / kRow) * kStep);
  t.Resize(t.game.Food, kFood);
  const float foodTop = float(4 + length / kRow) * kStep;
  for (int32_t f = 0; f < kFood; ++f) t.game.Food[f].Move(float(f) * 2000, foodTop);
}

void BM_Tick(benchmark::State& state) {
  const auto length = int32_t(state.range(0));
  OneTickGame t(float(kRow + 100) * kStep, 1e6f);
  LayOutForTicks(t, length);
  int sinceLayout = 0;
  for (auto _ : state) {
    t.Tick();
    if (++sinceLayout == kRow) {
      state.PauseTiming();
      LayOutForTicks(t, length);
      sinceLayout = 0;
      state.ResumeTiming();
    }
  }
  if (t.game.GameOver || t.game.Snake.Count() != length) state.SkipWithError("the snake hit something");
  state.SetComplexityN(length);
  state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Tick)->Arg(1)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

// A field of columns x rows cells filled with the snake except the cell ahead of the head, where food
// lies; another food item lies in the tail's cell, which the tick empties. Food is as big as a segment,
// so the eaten item finds no free place and Eat tries for its whole 0.1 s.
void LayOutFullField(OneTickGame& t, int32_t columns, int32_t rows) {
  const int32_t length = columns * rows - 1;
  auto cell = [&](int32_t c) { return std::pair{float(c % columns) * kStep, float(c / columns) * kStep}; };
  t.Resize(t.game.Snake, length);
  t.game.HeadIndex = 0;
  for (int32_t i = 0; i < length; ++i) {
    const auto [x, y] = cell(i == 0 ? 0 : i + 1);
    t.game.Snake[i].Move(x, y);
  }
  t.game.Food[0].Move(0, 0, kStep, kStep);
  t.Resize(t.game.Food, kFood);
  for (int32_t f = 0; f < kFood; ++f) {
    const auto [x, y] = cell(f + 1);  // food 0 ahead of the head, food 1 on the tail, the rest on the body
    t.game.Food[f].Move(x, y, kStep, kStep);
  }
}

void BM_FoodRelocation(benchmark::State& state) {
  const auto columns = int32_t(state.range(0)), rows = int32_t(state.range(1));
  OneTickGame t(float(columns) * kStep, float(rows) * kStep + 500);
  long long attempts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LayOutFullField(t, columns, rows);
    const long long before = t.platform.randoms;
    state.ResumeTiming();
    t.Tick();
    attempts += (t.platform.randoms - before) / 2;
  }
  if (t.game.GameOver || t.game.Snake.Count() != columns * rows || t.game.Food[0].Left() != -10000)
    state.SkipWithError("the tick did not eat, or the food found a place");
  state.counters["segments"] = columns * rows - 1;
  state.counters["attempts/s"] = benchmark::Counter(double(attempts), benchmark::Counter::kIsRate);
}
// Lengths 1,000, 10,000 and 100,000 (columns x rows - 1).
BENCHMARK(BM_FoodRelocation)
    ->Args({77, 13})
    ->Args({73, 137})
    ->Args({9091, 11})
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace snake::bench

BENCHMARK_MAIN();
