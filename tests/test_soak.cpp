// Long random sessions on the scripted platform, each from a fixed seed: keys (now and then two in a
// tick, or a burst that nests loops up to the cap), option changes, new games, resizes down to a window
// smaller than a segment, the menus, and name prompts answered or cancelled. Throughout: no crash, loops
// never nested deeper than the cap, a complete table in score order after every save, indices without gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "tests/support/ScriptedWindows.h"

namespace snake::testing {
namespace {

constexpr int kTicks = 20000;

// The main window's view, counting the ticks that move the snake: each of them sets the score line
// once, at its start. Standing ticks come on top of that count.
struct CountingView : FakeGameView {
  const Module1* globals = nullptr;
  int movingTicks = 0;
  int deepest = 0;
  void SetScoreCaption(const std::string& c) override {
    ++movingTicks;
    deepest = std::max(deepest, globals->LoopDepth);
    FakeGameView::SetScoreCaption(c);
  }
};

enum class Focus { Game, Options, Other };

class Soak {
 public:
  explicit Soak(uint32_t seed) : rng_(seed) {
    // The scripted windows' main window, rebuilt on the counting view.
    view_.globals = &w_.globals;
    w_.game = std::make_unique<Game>(w_.globals, w_.platform, w_, view_);
    w_.game->Form_Load();
    w_.game->Form_Resize();
    // Placements that find no room give up after 5,000 tries instead of 500,000.
    w_.platform.advancePerReading = 1e-4;
  }

  // Plays until enough ticks moved the snake, or until the first broken rule.
  void Run() {
    w_.ActivateGame();
    Schedule(0.05);
    try {
      for (;;) w_.platform.PumpEvents(1.0);  // the main event loop, below every game loop
    } catch (const ScriptFinished&) {
    }
  }

  std::string fault;  // the first broken rule, empty while all hold
  int events = 0, keys = 0, doubleKeys = 0, bursts = 0, resizes = 0, tinyResizes = 0, menus = 0,
      optionChanges = 0, backs = 0, returns = 0, savesSeen = 0;
  int deepestSeen = 0;
  const CountingView& View() const { return view_; }
  const ScriptedWindows& TheWindows() const { return w_; }
  // The rules of a sound session; records the first one broken.
  bool Check();

 private:
  ScriptedWindows w_;
  CountingView view_;
  std::mt19937 rng_;
  Focus focus_ = Focus::Game;
  double horizon_ = 0;  // the latest time an event is queued for: events are delivered in queued order
  int lastFlushes = 0;

  // Portable draws: the engine's output is fixed by the standard, the distributions' are not.
  uint32_t Pick(uint32_t n) { return rng_() % n; }
  bool Chance(uint32_t percent) { return Pick(100) < percent; }
  float Unit() { return float(rng_() >> 8) / 16777216.0f; }

  void Queue(double at, std::function<void()> action) {
    horizon_ = std::max(horizon_, at);
    w_.platform.At(at, std::move(action));
  }
  void Schedule(double delay) {
    Queue(std::max(horizon_, w_.platform.now) + delay, [this] { Step(); });
  }
  void Stop() { w_.platform.timeLimit = w_.platform.now; }

  void Step() {
    ++events;
    if (!Check()) return Stop();
    if (view_.movingTicks >= kTicks) return Stop();
    while (w_.platform.randoms.size() < 4096) w_.platform.randoms.push_back(Unit());
    w_.platform.randomWhenEmpty = Unit();
    switch (focus_) {
      case Focus::Game: OnGame(); break;
      case Focus::Options: OnOptions(); break;
      case Focus::Other: OnOther(); break;
    }
    // Mostly quicker than a tick, sometimes several ticks apart.
    Schedule(Chance(85) ? 0.005 + 0.2 * Unit() : 0.2 + 1.5 * Unit());
  }

  int16_t RandomKey() {
    static constexpr int16_t kOthers[] = {65, 32, 13, 27, 16, 17, 90};
    if (Chance(80)) return int16_t(vbKeyLeft + Pick(4));
    return kOthers[Pick(std::size(kOthers))];
  }
  void Key(int16_t key) {
    ++keys;
    Queue(w_.platform.now, [this, key] {
      if (focus_ == Focus::Game) w_.game->Form_KeyDown(key, 0);
    });
  }

  void OnGame() {
    Game& game = *w_.game;
    const uint32_t r = Pick(1000);
    if (r < 700) {
      Key(RandomKey());
      if (Chance(20)) ++doubleKeys, Key(RandomKey());  // the second one nests a loop
    } else if (r < 710 && !game.GameOver && w_.globals.XMove == 0 && w_.globals.YMove == 0 &&
               game.Snake.Count() == 1) {
      // Keys that steer nothing, twice the cap's worth: while one segment stands, every second one nests.
      ++bursts;
      for (int k = 0; k < 2 * kMaxLoopDepth + 20; ++k)
        Queue(w_.platform.now + k * 0.0005, [this, &game] {
          deepestSeen = std::max(deepestSeen, w_.globals.LoopDepth);
          if (focus_ == Focus::Game) game.Form_KeyDown(vbKeyA, 0);
        });
    } else if (r < 790) {
      ++resizes;
      if (Chance(15)) {
        ++tinyResizes;  // smaller than one segment
        view_.width = 60 + 600 * Unit();
        view_.height = 60 + 600 * Unit();
      } else {
        view_.width = 1500 + 15000 * Unit();
        view_.height = 1500 + 12000 * Unit();
      }
      game.Form_Resize();
    } else if (r < 830) {
      ++menus;
      focus_ = Focus::Options;
      game.OptrionsMenu_Click();
    } else if (r < 855) {
      ++menus;
      focus_ = Focus::Other;
      game.HighScoreMenu_Click();
    } else if (r < 870) {
      ++menus;
      focus_ = Focus::Other;
      game.AboutMenu_Click();
    } else if (r < 930 && w_.platform.promptAnswers.size() < 3) {
      static const char* const kNames[] = {
          "Ann",   "",  "B. O'Neill", "x=1;[y]",
          "Grüße", " ", "",           "a very long name that goes on and on and on and on"};
      for (uint32_t n = 1 + Pick(3); n > 0; --n) {
        const std::string name = kNames[Pick(std::size(kNames))];
        w_.platform.promptAnswers.push_back(name);
      }
    } else {
      Key(RandomKey());
    }
  }

  // A drag in a size frame: press, a few moves (some outside the accepted sizes), release.
  void Drag(bool chunk) {
    Options& o = *w_.options;
    const int moves = 1 + int(Pick(4));
    double at = w_.platform.now;
    Queue(at, [&o, chunk] {
      chunk ? o.ChunkSizeFrame_MouseDown(1, 0, 0, 0) : o.FoodSizeFrame_MouseDown(1, 0, 0, 0);
    });
    for (int k = 0; k < moves; ++k) {
      const float dx = -200 + 2400 * Unit();
      Queue(at += 0.01, [&o, chunk, dx] {
        chunk ? o.ChunkSizeFrame_MouseMove(1, 0, o.Snake[0].Left() + dx, 100)
              : o.FoodSizeFrame_MouseMove(1, 0, o.Food.Left() + dx, 100);
      });
    }
    Queue(at + 0.01, [&o, chunk] {
      chunk ? o.ChunkSizeFrame_MouseUp(1, 0, 0, 0) : o.FoodSizeFrame_MouseUp(1, 0, 0, 0);
    });
  }

  void OnOptions() {
    Options& o = *w_.options;  // shown by the menu: loaded
    ++optionChanges;
    switch (Pick(8)) {
      case 0:
      case 1:
        // Mostly quick speeds, so ticks stay short; now and then the extremes and beyond.
        o.SpeedSlider.SetValue(Chance(85) ? int32_t(20 + Pick(181)) : int32_t(Pick(260)) - 30);
        break;
      case 2: o.FoodSlider.SetValue(int32_t(Pick(24)) - 2); break;
      case 3: Drag(true); break;
      case 4: Drag(false); break;
      case 5: o.ChunkSizeFrame_MouseMove(0, 0, o.Snake[0].Left() + 500, 100); break;  // no button held
      default:
        --optionChanges, ++backs;
        focus_ = Focus::Game;
        o.BackButton_Click();
        break;
    }
  }

  // The High Scores or About window is in front: close it or click the main window; either way the
  // main window becomes active again, which starts a new game.
  void OnOther() {
    if (Chance(40)) return;
    ++returns;
    if (Chance(50)) w_.Unload(w_.IsLoaded(FormId::About) ? FormId::About : FormId::HighScores);
    focus_ = Focus::Game;
    w_.ActivateGame();
  }

  bool Fail(const std::string& what) {
    if (fault.empty()) fault = what + " (event " + std::to_string(events) + ")";
    return false;
  }
};

bool Soak::Check() {
  const int depth = w_.globals.LoopDepth;
  deepestSeen = std::max(deepestSeen, depth);
  if (depth > kMaxLoopDepth) return Fail("loops nested " + std::to_string(depth) + " deep");
  if (view_.deepest > kMaxLoopDepth)
    return Fail("a tick ran " + std::to_string(view_.deepest) + " deep");
  for (const ShapeArray* array : {&w_.game->Snake, &w_.game->Food}) {
    if (array->Count() < 1) return Fail("a shape array lost element 0");
    for (int32_t i = 0; i < array->Count(); ++i)
      if ((*array)[i].Index() != i)
        return Fail("shape " + std::to_string(i) + " has index " + std::to_string((*array)[i].Index()));
  }
  const ScriptedPlatform& p = w_.platform;
  if (p.flushes == lastFlushes) return true;
  savesSeen += p.flushes - lastFlushes;
  lastFlushes = p.flushes;
  if (p.writes != 20 * p.flushes)
    return Fail(std::to_string(p.writes) + " writes in " + std::to_string(p.flushes) + " saves");
  if (p.store.size() != 20) return Fail("the store holds " + std::to_string(p.store.size()) + " keys");
  int32_t previous = INT32_MAX;
  for (int rank = 1; rank <= 10; ++rank) {
    const std::string key = std::to_string(rank);
    if (!p.store.count({"Snake", "HiName", key})) return Fail("no name at rank " + key);
    const auto number = p.store.find({"Snake", "HiNumber", key});
    if (number == p.store.end()) return Fail("no score at rank " + key);
    const std::string& text = number->second;
    int32_t score = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
      return Fail("score \"" + text + "\" at rank " + key);
    if (score > previous) return Fail("rank " + key + " scores above the rank before it");
    previous = score;
  }
  return true;
}

// Each seed is a session of its own; a failure names the seed, which replays it exactly.
TEST(Soak, TwentyThousandTicksOfRandomPlayKeepEveryRule) {
  for (const uint32_t seed : {20240611u, 1u, 77u, 4096u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Soak soak(seed);
    soak.Run();
    // What the session went through, shown with any failure below.
    const CountingView& view = soak.View();
    char summary[400];
    std::snprintf(summary, sizeof summary,
        "seed %u: moving ticks %d, events %d, keys %d (%d doubled), bursts %d, deepest %d, resizes %d "
        "(%d tiny), menus %d, option changes %d, backs %d, returns %d, saves %d, prompts %zu",
        seed, view.movingTicks, soak.events, soak.keys, soak.doubleKeys, soak.bursts, soak.deepestSeen,
        soak.resizes, soak.tinyResizes, soak.menus, soak.optionChanges, soak.backs, soak.returns,
        soak.savesSeen, soak.TheWindows().platform.prompts.size());
    SCOPED_TRACE(summary);
    ASSERT_EQ(soak.fault, "");
    EXPECT_TRUE(soak.Check()) << soak.fault;
    EXPECT_GE(view.movingTicks, kTicks) << "the session ran out of time before enough ticks";
    EXPECT_LE(view.deepest, kMaxLoopDepth);
    // The session really went where it claims: the cap, tiny windows, the Options window and back,
    // the other windows, saves, prompts.
    EXPECT_EQ(soak.deepestSeen, kMaxLoopDepth);
    EXPECT_GT(soak.tinyResizes, 0);
    EXPECT_GT(soak.backs, 0);
    EXPECT_GT(soak.returns, 0);
    EXPECT_GT(soak.savesSeen, 100);
    EXPECT_GT(soak.TheWindows().platform.prompts.size(), 10u);
  }
}

}  // namespace
}  // namespace snake::testing
