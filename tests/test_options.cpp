// The Options window's logic on the scripted platform: the tick-length rule, the speed preview, and
// what Back carries over to the game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "tests/support/ScriptedWindows.h"

namespace snake::testing {
namespace {

// The tick length of the Options window as created: 735 x 5000 / 26.
constexpr double kFirstTick = 0.141346;

// Queues each step at its time once the one before has run, so whatever a step queues for the next
// pump (an activation) runs before the next step.
void Script(ScriptedPlatform& platform, std::vector<std::pair<double, std::function<void()>>> steps,
            std::size_t from = 0) {
  if (from == steps.size()) return;
  const double at = steps[from].first;
  platform.At(at, [&platform, steps, from] {
    steps[from].second();
    Script(platform, steps, from + 1);
  });
}

struct TickCase {
  float chunk;
  int32_t speed;
  int32_t sliderAfter;  // where the slider ends after the correction, if any
  int changesRaised;    // Change events the correction raised
  int32_t tickDelay;
};

TEST(TickLength, FollowsSpeedAndChunkAndCorrectsTheSliderOutsideTheBounds) {
  const TickCase cases[] = {
      {735, 26, 26, 0, 141346},
      {735, 200, 200, 0, 18375},
      {735, 4, 4, 0, 918750},
      {735, 3, 4, 1, 1225000},    // corrected to 735 / 200, rounded
      {735, 1, 4, 1, 3675000},
      {500, 2, 2, 0, 1250000},    // the correction rounds 2.5 to 2, the value it has: no Change, no repeat
      {1999, 1, 10, 1, 9995000},
      {15, 200, 200, 0, 375},
      {1, 102, 1, 1, 49},         // the correction is 0, which the slider holds as its minimum
      {2, 200, 200, 0, 50},       // both bounds are accepted as they are
      {200, 1, 1, 0, 1000000},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "chunk " << c.chunk << ", speed " << c.speed);
    ScriptedWindows w;
    Options& o = w.LoadOptions();
    // Put chunk and speed in place without running the rule, then run it once.
    o.Snake[0].Move(o.Snake[0].Left(), o.Snake[0].Top(), c.chunk, c.chunk);
    o.SpeedSlider.Change = nullptr;
    o.SpeedSlider.SetValue(c.speed);
    int changes = 0;
    o.SpeedSlider.Change = [&] {
      ++changes;
      o.SpeedSlider_Change();
    };
    o.SpeedSlider_Change();
    EXPECT_EQ(w.globals.TickDelay, c.tickDelay);
    EXPECT_EQ(o.SpeedSlider.Value(), c.sliderAfter);
    EXPECT_EQ(changes, c.changesRaised);
  }
}

TEST(TickLength, SliderMovedTooSlowSnapsBackAndTheNextActivationUsesTheSnappedSpeed) {
  ScriptedWindows w;
  Options& o = w.LoadOptions();
  EXPECT_EQ(w.globals.TickDelay, 141346);

  o.SpeedSlider.SetValue(3);  // as the player does: the slider's Change runs the rule
  EXPECT_EQ(o.SpeedSlider.Value(), 4);
  EXPECT_EQ(w.globals.TickDelay, 1225000);

  w.platform.Next([&] { w.globals.StopPreview = true; });
  o.Form_Activate();
  EXPECT_EQ(w.globals.TickDelay, 918750);
}

TEST(TickLength, ChunkDragRecomputesItAtOnce) {
  ScriptedWindows w;
  Options& o = w.LoadOptions();
  o.ChunkSizeFrame_MouseDown(1, 0, 800, 800);
  o.ChunkSizeFrame_MouseMove(1, 0, 660, 800);
  EXPECT_EQ(o.Snake[0].Width(), 300);
  EXPECT_EQ(w.globals.TickDelay, 57692);  // 300 x 5000 / 26
  // The preview segment takes the new size and a fresh start in the middle of its frame's height.
  EXPECT_EQ(o.Snake[1].Left(), 1537.5f);
  EXPECT_EQ(o.Snake[1].Top(), 1537.5f);
  EXPECT_EQ(o.Snake[1].Width(), 300);
}

TEST(Preview, StepsItsOwnWidthOncePerTickAndStartsAgainPastTheFrame) {
  ScriptedWindows w;
  Options& o = w.LoadOptions();
  // Creating the window centred the food sample.
  EXPECT_EQ(o.Food.Left(), 1140);
  EXPECT_EQ(o.Food.Top(), 1140);
  o.Snake[1].Move(1200, 1080);  // where the window's layout puts the segment

  // Look at the segment in the middle of each tick: the first step is taken on entry.
  std::vector<float> seen;
  const double start = w.platform.now;
  for (int k = 0; k < 8; ++k)
    w.platform.At(start + (k + 0.5) * kFirstTick, [&] { seen.push_back(o.Snake[1].Left()); });
  w.platform.At(start + 8.5 * kFirstTick, [&] { w.globals.StopPreview = true; });
  w.platform.timeLimit = start + 10;
  o.Form_Activate();

  // 6345 is past the frame's 5775, so that step puts the segment just outside the left edge.
  const std::vector<float> expected{1935, 2670, 3405, 4140, 4875, 5610, -735, 0};
  EXPECT_EQ(seen, expected);
}

// Hidden, the preview sleeps until an event, then takes the steps that fell due at once, before the
// event's handler runs: a window shown after any wait starts its preview where a stepping one would be.
TEST(Preview, HiddenItSleepsAndAnEventFindsItWhereSteppingWouldHaveLedIt) {
  struct Run {
    std::vector<float> seen;
    int pumps = 0;
  };
  const std::vector<double> looks{0.07, 0.3, 10.05, 3600.1, 3600.2};
  auto run = [&](bool shown, float chunk) {
    ScriptedWindows w;
    Options& o = w.LoadOptions();
    w.platform.minimumStep = 1e-9, w.platform.advancePerReading = 0;  // a step lasts its tick, no more
    o.Snake[1].Move(1200, 1080, chunk, chunk);
    w.globals.OptionsOpen = shown;
    Run r;
    const double start = w.platform.now;
    for (double at : looks) w.platform.At(start + at, [&] { r.seen.push_back(o.Snake[1].Left()); });
    w.platform.At(start + looks.back() + 0.01, [&] { w.globals.StopPreview = true; });
    w.platform.timeLimit = start + looks.back() + 1;
    const int pumps = w.platform.pumps;
    o.Form_Activate();
    r.pumps = w.platform.pumps - pumps;
    return r;
  };
  for (float chunk : {735.f, 15.f, 1999.f}) {
    SCOPED_TRACE(chunk);
    const Run hidden = run(false, chunk), stepping = run(true, chunk);
    EXPECT_EQ(hidden.seen, stepping.seen);
    EXPECT_EQ(hidden.pumps, int(looks.size()) + 1) << "one wake-up an event";
    EXPECT_GT(stepping.pumps, 3600 / kFirstTick) << "a stepping preview pumps at every step";
  }
}

TEST(Preview, StackedLoopsEndInnermostFirstOnceStopped) {
  ScriptedWindows w;
  std::vector<std::string> ended;
  w.platform.At(1.0, [&] {
    w.options->Form_Activate();
    ended.push_back("second");
  });
  w.platform.At(2.0, [&] {
    w.options->Form_Activate();
    ended.push_back("third");
  });
  w.platform.At(3.0, [&] { w.globals.StopPreview = true; });
  w.platform.timeLimit = 10;  // a loop that missed the flag ends the run here instead of hanging

  w.OptionsForm();  // Form_Load runs the first loop
  ended.push_back("first");

  const std::vector<std::string> expected{"third", "second", "first"};
  EXPECT_EQ(ended, expected);
  // Each loop returned within one step of the flag being set.
  EXPECT_LT(w.platform.now, 3.0 + 3 * kFirstTick);
  EXPECT_EQ(w.globals.LoopDepth, 0);
}

struct BackCase {
  const char* name;
  float chunkX;  // where a chunk drag ends, 0 for none
  float foodX;   // where a food drag ends, 0 for none
  float chunk, food;
};

// A drag with the left button on a size editor, from `fromX` to `toX` (twips).
void DragChunk(Options& o, float fromX, float toX) {
  o.ChunkSizeFrame_MouseDown(1, 0, fromX, 500);
  o.ChunkSizeFrame_MouseMove(1, 0, toX, 500);
  o.ChunkSizeFrame_MouseUp(1, 0, toX, 500);
}
void DragFood(Options& o, float fromX, float toX) {
  o.FoodSizeFrame_MouseDown(1, 0, fromX, 500);
  o.FoodSizeFrame_MouseMove(1, 0, toX, 500);
  o.FoodSizeFrame_MouseUp(1, 0, toX, 500);
}

TEST(Back, CarriesTheSizesOverAndSwapsTheWindows) {
  const BackCase cases[] = {
      {"no change", 0, 0, 735, 255},
      {"chunk 300", 660, 0, 300, 255},
      {"food 500", 0, 1640, 735, 500},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedWindows w;
    Options& o = w.LoadOptions();
    if (c.chunkX > 0) DragChunk(o, c.chunkX, c.chunkX);
    if (c.foodX > 0) DragFood(o, c.foodX, c.foodX);
    // The main window in the middle of an Options visit, with sizes Back must replace.
    Game& game = *w.game;
    game.Snake[0].Move(0, 0, 111, 111);
    game.Food[0].Move(0, 0, 99, 99);
    w.globals.StepSize = 111;
    w.globals.XMove = 111;
    w.globals.YMove = -111;
    w.globals.OptionsOpen = true;
    w.globals.StopPreview = false;
    w.log.clear();
    w.platform.randoms = {0.25f, 0.5f};

    o.BackButton_Click();

    EXPECT_EQ(game.Snake[0].Width(), c.chunk);
    EXPECT_EQ(game.Snake[0].Height(), c.chunk);
    EXPECT_EQ(game.Food[0].Width(), c.food);
    EXPECT_EQ(game.Food[0].Height(), c.food);
    EXPECT_EQ(w.globals.StepSize, int32_t(c.chunk));
    // The head lands at random inside the field the player sees (thin frame: both walls at its edges).
    EXPECT_EQ(game.Snake[0].Left(), (w.gameView.fieldWidth - c.chunk) * 0.25f);
    EXPECT_EQ(game.Snake[0].Top(), (w.gameView.fieldHeight - c.chunk) * 0.5f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"hide Options", "show Game"}));
    EXPECT_EQ(w.globals.XMove, 0);
    EXPECT_EQ(w.globals.YMove, 0);
    EXPECT_TRUE(w.globals.StopPreview);
    EXPECT_FALSE(w.globals.OptionsOpen);
  }
}

TEST(Back, NextGamePlaysWithTheNewChunkAndScoresWithTheNewOptions) {
  ScriptedWindows w;
  float headLeft = 0, headWidth = 0;
  std::string caption;
  w.ActivateGame();  // the first game creates the Options window and waits in its preview
  Script(w.platform, {
      {1.0, [&] { w.game->OptrionsMenu_Click(); }},
      {2.0, [&] {
         Options& o = *w.options;
         DragChunk(o, 500, 660);
         o.SpeedSlider.SetValue(50);
       }},
      {3.0, [&] {
         w.options->BackButton_Click();
         // The new game's colour, then its head near the top left and its food far from the head's path.
         w.platform.randoms = {0, 0, 0, 0.1f, 0.1f, 0.9f, 0.9f};
       }},
      {4.0, [&] { w.game->Form_KeyDown(vbKeyRight, 0); }},
      {4.5, [&] {
         const Shape& head = w.game->Snake[w.game->HeadIndex];
         headLeft = head.Left();
         headWidth = head.Width();
         caption = w.gameView.caption;
       }},
  });
  w.platform.timeLimit = 4.6;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);

  EXPECT_EQ(w.globals.TickDelay, 30000);  // 300 x 5000 / 50
  EXPECT_EQ(headWidth, 300);
  const float start = (w.gameView.fieldWidth - 300) * 0.1f;
  EXPECT_GT(headLeft, start);
  EXPECT_EQ(std::fmod(headLeft - start, 300.0f), 0);
  // One segment, chunk 300, food 255, one food item, speed 50: (600 + 15000 - 510) / 260.
  EXPECT_EQ(caption, "Score: 58");
}

}  // namespace
}  // namespace snake::testing
