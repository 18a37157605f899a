// The game engine on the scripted platform: play field, game loop, steering and new games.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "engine/Numbers.h"
#include "tests/support/KeyFlood.h"
#include "tests/support/Resident.h"
#include "tests/support/ScriptedWindows.h"

namespace snake::testing {
namespace {

constexpr float kStep = 735;

// A game ready to tick: the Options window exists, ticks last one second of the scripted clock.
struct Engine : ::testing::Test {
  ScriptedWindows w;
  Game& game = *w.game;
  Module1& g = w.globals;

  Engine() {
    w.LoadOptions();
    g.TickDelay = 1000000;
    game.GameOver = false;
  }

  // Lays the snake out as given, element i at cells[i] (twips), with `head` as the head.
  void Snake(const std::vector<std::pair<float, float>>& cells, int32_t head) {
    game.Snake.UnloadAllButFirst();
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) game.Snake.Load(int32_t(i));
      game.Snake[int32_t(i)].Move(cells[i].first, cells[i].second);
      game.Snake[int32_t(i)].SetVisible(true);
    }
    game.HeadIndex = head;
  }
  void Steer(int32_t x, int32_t y) { g.XMove = x, g.YMove = y; }
  // A game that has not ended, its one-segment snake standing still, the only food far from its head.
  void StandStillAwayFromTheFood() {
    game.Form_Resize();
    game.GameOver = false;
    game.Food.UnloadAllButFirst();
    game.Food[0].Move(9000, 7000);
    Snake({{1470, 1470}}, 0);
    Steer(0, 0);
  }

  struct After {
    float headLeft, headTop;
    int32_t count, onField;
    std::string caption;
  };
  // Runs the game loop; after[k] is the state once tick k has done its work. Stops after `ticks` ticks
  // unless the game ends or the loop returns first.
  std::vector<After> Run(int ticks) {
    std::vector<After> after;
    for (int k = 0; k < ticks; ++k)
      w.platform.At(w.platform.now + k * 1.001 + 0.5, [&] {
        const Shape& h = game.Snake[game.HeadIndex];
        int32_t onField = 0;
        for (const Shape& s : game.Snake) onField += s.Left() >= 0;
        after.push_back({h.Left(), h.Top(), game.Snake.Count(), onField, w.gameView.caption});
      });
    w.platform.timeLimit = w.platform.now + (ticks - 1) * 1.001 + 0.7;
    try {
      game.GameLoop();
    } catch (const ScriptFinished&) {
    }
    w.platform.DropEvents();  // a game that ended early leaves snapshots unrun
    return after;
  }
};

// The first new game waits inside its first read of the amount of food, where the hidden Options
// window's preview pumps events; the game starts ticking at the second key, in the first key's direction.
TEST(StartUp, FirstGameTicksFromTheSecondKeyInTheDirectionOfTheFirst) {
  ScriptedWindows w;
  Game& game = *w.game;
  w.ActivateGame();
  float leftAtFirstKey = 0, leftBeforeSecondKey = 0, leftLater = 0;
  int depthInGame = 0;
  w.platform.At(1.0, [&] {
    leftAtFirstKey = game.Snake[0].Left();
    game.Form_KeyDown(vbKeyRight, 0);
  });
  w.platform.At(3.0, [&] {
    leftBeforeSecondKey = game.Snake[0].Left();
    game.Form_KeyDown(vbKeyDown, 0);  // nests the first game loop: this key steers only afterwards
  });
  w.platform.At(3.5, [&] { leftLater = game.Snake[0].Left(), depthInGame = w.globals.LoopDepth; });
  w.platform.timeLimit = 3.6;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);
  EXPECT_EQ(w.optionsLoads, 1) << "the first new game created the Options window";
  EXPECT_EQ(w.globals.TickDelay, 141346);
  EXPECT_FALSE(w.globals.StopPreview) << "the preview loop is still running below the game";
  EXPECT_EQ(leftBeforeSecondKey, leftAtFirstKey) << "no tick before the second key";
  EXPECT_GT(leftLater, leftBeforeSecondKey) << "ticking to the right";
  EXPECT_EQ(w.globals.XMove, 735);
  EXPECT_EQ(w.globals.YMove, 0);
  EXPECT_EQ(depthInGame, 2) << "preview loop, then the game loop inside it";
}

TEST(Overlaps, StrictEdgesAndSymmetry) {
  struct Case {
    float aLeft, aTop, aSize, bLeft, bTop, bSize;
    bool overlap;
  } cases[] = {
      {1000, 500, 735, 1735, 500, 735, false},  // side by side, one step apart
      {1000, 500, 735, 1734, 500, 735, true},
      {1000, 500, 735, 1000, 1235, 735, false},  // touching below
      {1000, 500, 735, 1000, 1234, 735, true},
      {1000, 500, 735, 1000, 500, 735, true},    // a shape against its own place
      {0, 0, 255, 254, 254, 1, true},            // a small shape inside the corner
      {0, 0, 255, 255, 255, 1, false},           // only the corners meet
  };
  for (const Case& c : cases) {
    const Shape a(ShapeKind::Rectangle, c.aLeft, c.aTop, c.aSize, c.aSize, 0);
    const Shape b(ShapeKind::Circle, c.bLeft, c.bTop, c.bSize, c.bSize, 0);
    EXPECT_EQ(Game::Overlaps(a, b), c.overlap) << c.bLeft << "," << c.bTop;
    EXPECT_EQ(Game::Overlaps(b, a), c.overlap) << "symmetry at " << c.bLeft << "," << c.bTop;
  }
}

// A load or unload out of turn would leave a gap in the indices: in every build the program stops there,
// naming the rule it broke. The array holds elements 0 to 2 when each wrong call comes.
TEST(ShapeArrayDeathTest, LoadingOrUnloadingOutOfTurnEndsTheProgramNamingTheRule) {
  struct Case {
    const char* call;
    void (*act)(ShapeArray&);
    const char* message;
  } cases[] = {
      {"Load(4)", [](ShapeArray& a) { a.Load(4); }, "broken invariant: .*loads its next element only"},
      {"Load(2)", [](ShapeArray& a) { a.Load(2); }, "broken invariant: .*loads its next element only"},
      {"Unload(1)", [](ShapeArray& a) { a.Unload(1); }, "broken invariant: .*unloads its last element only"},
      {"Unload(3)", [](ShapeArray& a) { a.Unload(3); }, "broken invariant: .*unloads its last element only"},
      {"Unload(0)", [](ShapeArray& a) { a.Unload(0); }, "broken invariant: .*never unloads element 0"},
  };
  for (const Case& c : cases) {
    ShapeArray shapes(nullptr, Shape(ShapeKind::Rectangle, 0, 0, 735, 735, 0));
    shapes.Load(1);
    shapes.Load(2);
    EXPECT_DEATH(c.act(shapes), c.message) << c.call;
    EXPECT_EQ(shapes.Count(), 3) << c.call << " in the parent process";
  }
}

// The array's look near an area must find every element Game::Overlaps finds by looking at all of them:
// random moves on and off the grid, growth and shrinking, hidden elements, element 0 resized (which
// files everything again), and the places a filing could miss: cell borders, negative sizes, elements
// parked far out or at NaN, areas larger than a cell.
TEST(ShapeArray, ALookNearAnAreaFindsWhatALookAtEveryElementFinds) {
  std::mt19937 random(20261213);
  const auto pick = [&](std::initializer_list<float> values) {
    return *(values.begin() + std::uniform_int_distribution<size_t>(0, values.size() - 1)(random));
  };
  const auto coordinate = [&] {
    if (random() % 8 == 0)
      return pick({-10000, 1e8f, -1e9f, std::numeric_limits<float>::quiet_NaN(),
                   std::numeric_limits<float>::infinity(), 999999999.f, 2e9f});
    if (random() % 2 == 0) return float(int(random() % 40) - 5) * 15;  // on a 15-twip grid, borders included
    return std::uniform_real_distribution<float>(-100, 600)(random);
  };
  const auto size = [&] { return pick({15, 15, 15, 14.999f, 1, 0, -15, 30, 44, 240, 735, 5000}); };
  CountingCanvas canvas;
  ShapeArray shapes(&canvas, Shape(ShapeKind::Rectangle, 0, 0, 15, 15, 0));
  int checked = 0, found = 0;
  for (int step = 0; step < 20000; ++step) {
    switch (random() % 10) {
      case 0: shapes.Load(shapes.Count()); break;
      case 1: if (shapes.Count() > 1) shapes.Unload(shapes.UBound()); break;
      case 2: shapes[0].Move(coordinate(), coordinate(), size(), size()); break;
      case 3: shapes[int32_t(random() % uint32_t(shapes.Count()))].SetVisible(random() % 2 == 0); break;
      default: {
        Shape& s = shapes[int32_t(random() % uint32_t(shapes.Count()))];
        if (random() % 4 == 0) s.Move(coordinate(), coordinate(), size(), size());
        else s.Move(coordinate(), coordinate());
      }
    }
    const Shape area(ShapeKind::Rectangle, coordinate(), coordinate(), size(), size(), 0);
    const auto over = [&](const Shape& e) { return Game::Overlaps(area, e); };
    const bool expected = std::any_of(shapes.begin(), shapes.end(), over);
    ASSERT_EQ(shapes.AnyNear(area.Rect(), over), expected)
        << "step " << step << ", " << shapes.Count() << " elements, area " << area.Left() << "," << area.Top()
        << " " << area.Width() << "x" << area.Height();
    ++checked, found += expected;
  }
  EXPECT_GT(found, checked / 10) << "the cases must overlap often enough to mean something";
  EXPECT_LT(found, checked * 9 / 10);
}

// What the look is for: a head among 10,000 segments is checked against the few near it, not all of them.
TEST(ShapeArray, ALookNearTheHeadOfALongSnakeTestsOnlyItsNeighbours) {
  constexpr int kSide = 100;  // a 100 x 100 block of 15-twip segments, edge to edge
  ShapeArray snake(nullptr, Shape(ShapeKind::Rectangle, 0, 0, 15, 15, 0));
  for (int32_t i = 1; i < kSide * kSide; ++i) {
    snake.Load(i);
    snake[i].Move(float(i % kSide) * 15, float(i / kSide) * 15);
  }
  for (const auto& [left, top] : {std::pair{0.f, 0.f}, {750.f, 750.f}, {1485.f, 1485.f}}) {
    const Shape head(ShapeKind::Rectangle, left, top, 15, 15, 0);
    int tested = 0;
    bool sawTheOneThere = false;
    EXPECT_FALSE(snake.AnyNear(head.Rect(), [&](const Shape& e) {
      ++tested;
      sawTheOneThere = sawTheOneThere || (e.Left() == left && e.Top() == top);
      return false;
    }));
    EXPECT_TRUE(sawTheOneThere) << left << "," << top;
    EXPECT_LE(tested, 4) << "segments tested near " << left << "," << top;
  }
}

TEST(PlayField, StartStateAndResize) {
  ScriptedWindows w;
  Game& game = *w.game;
  EXPECT_EQ(w.globals.StepSize, 735);
  EXPECT_EQ(w.globals.TickDelay, 100000);
  EXPECT_EQ(game.Snake.Count(), 1);
  EXPECT_EQ(game.Food.Count(), 1);
  EXPECT_EQ(game.Snake[0].FillColor(), Rgb(255, 255, 128));
  EXPECT_EQ(game.Food[0].FillColor(), Rgb(128, 255, 255));
  EXPECT_EQ(game.Food[0].Kind(), ShapeKind::Circle);
  EXPECT_FALSE(game.GameOver || game.KeyThisTick || w.globals.OptionsOpen);
  EXPECT_EQ(w.gameView.caption, "Welcome!");

  w.gameView.fieldHeight = 20000;  // a frame thick enough that the old lower wall lies inside the field
  w.gameView.height = 9000;
  game.Form_Resize();
  EXPECT_EQ(game.FieldBottom, 8500);
  EXPECT_FLOAT_EQ(w.gameView.labelTop, 7935);
  w.gameView.height = 9000.5f;  // halves go to the even neighbour
  game.Form_Resize();
  EXPECT_EQ(game.FieldBottom, 8500);
  w.gameView.height = 4001.5f;
  game.Form_Resize();
  EXPECT_EQ(game.FieldBottom, 3502);
}

// The walls stand at the edges of the field the player sees, or inside it where the old rule puts them
// there; a new game places the head and Food(0) inside them. Sizes in pixels of 15 twips.
TEST(PlayField, WallsAndNewGamePlacesFollowTheVisibleField) {
  struct Case {
    const char* what;
    float outerWidth, outerHeight, fieldWidth, fieldHeight;
    int32_t bottom;
    float right;
  } cases[] = {
      {"thin frame: 1 px borders, 23 px title, 19 px menu", 704 * 15, 607 * 15, 702 * 15, 563 * 15, 8445, 10530},
      {"old thick frame: the old lower wall at the visible bottom", 10530 + 120, 8445 + 500, 10530, 8445, 8445,
       10530},
      {"menu bar and borders only: the old lower wall inside", 706 * 15, 586 * 15, 10530, 8445, 8290, 10530},
      {"lower than a segment", 10560, 20 * 15 + 660, 10530, 20 * 15, 300, 10530},
      {"narrower than a segment", 40 * 15 + 30, 9105, 40 * 15, 8445, 8445, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedWindows w;
    w.LoadOptions();
    w.gameView.width = c.outerWidth, w.gameView.height = c.outerHeight;
    w.gameView.fieldWidth = c.fieldWidth, w.gameView.fieldHeight = c.fieldHeight;
    Game& game = *w.game;
    game.Form_Resize();
    EXPECT_EQ(game.FieldBottom, c.bottom);
    EXPECT_EQ(game.FieldRight(), c.right);
    EXPECT_FLOAT_EQ(w.gameView.labelTop, float(c.bottom) - 315 - 250) << "the score line follows the wall";

    // Colour; the head at the far end of both ranges; Food(0) at their near end.
    const float last = 1.0f - 1.0f / 16777216;
    w.platform.randoms.assign({0.5f, 0.5f, 0.5f, last, last, 0, 0});
    w.platform.timeLimit = w.platform.now;  // stop in the new game's first pump
    try {
      game.Restart();
    } catch (const ScriptFinished&) {
    }
    const Shape& head = game.Snake[0];
    const Shape& food = game.Food[0];
    EXPECT_FLOAT_EQ(food.Left(), 0);
    EXPECT_FLOAT_EQ(food.Top(), 0);
    if (c.right >= kStep && float(c.bottom) >= kStep) {
      EXPECT_LE(head.Left() + head.Width(), c.right);
      EXPECT_GT(head.Left() + head.Width(), c.right - 1);
      EXPECT_LE(head.Top() + head.Height(), float(c.bottom));
      EXPECT_GT(head.Top() + head.Height(), float(c.bottom) - 1);
      EXPECT_FALSE(game.GameOver);
    } else {
      // No place fits: the head lands outside, and the first tick ends the game.
      EXPECT_TRUE(head.Left() < 0 || head.Top() < 0);
      EXPECT_TRUE(game.GameOver);
    }
  }
}

// Over many random new games (sizes, amounts of food and draws), none ends before the player presses a
// key, and the head and every food item lie whole inside the field the player sees.
TEST(NewGame, NeverEndsBeforeAKeyAndLiesWhollyInView) {
  int ended = 0, outOfView = 0;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 0.99999994f);
    ScriptedWindows w;
    Options& options = w.LoadOptions();
    Game& game = *w.game;
    const float chunk = std::array{735.f, 300.f, 1500.f}[random() % 3];
    const float food = std::array{255.f, 600.f, 1200.f}[random() % 3];
    game.Snake[0].Move(0, 0, chunk, chunk);
    game.Food[0].Move(0, 0, food, food);
    w.globals.StepSize = int32_t(chunk);
    options.FoodSlider.SetValue(int32_t(1 + random() % 20));
    for (int k = 0; k < 4096; ++k) w.platform.randoms.push_back(unit(random));
    w.globals.TickDelay = 100000;
    w.platform.timeLimit = w.platform.now + 1;  // ten ticks without a key
    try {
      game.Restart();
    } catch (const ScriptFinished&) {
    }
    ended += game.GameOver;
    auto inView = [&](const Shape& s) {
      return s.Left() >= 0 && s.Top() >= 0 && s.Left() + s.Width() <= w.gameView.fieldWidth &&
             s.Top() + s.Height() <= w.gameView.fieldHeight;
    };
    bool allInView = inView(game.Snake[0]);
    for (const Shape& f : game.Food) allInView = allInView && inView(f);
    outOfView += !allInView;
  }
  EXPECT_EQ(ended, 0) << "games that ended before a key, of 2000";
  EXPECT_EQ(outOfView, 0) << "games with the head or food partly out of view, of 2000";
}

TEST_F(Engine, OneSegmentStandingStillTicksOnWithoutScore) {
  Snake({{1470, 1470}}, 0);
  Steer(0, 0);
  const auto after = Run(5);
  ASSERT_EQ(after.size(), 5u);
  for (const auto& a : after) {
    EXPECT_FLOAT_EQ(a.headLeft, 1470);
    EXPECT_EQ(a.caption, "Welcome!");
  }
  EXPECT_FALSE(game.GameOver);
}

TEST_F(Engine, TwoSegmentsStandingStillEndTheGame) {
  Snake({{1470, 1470}, {2205, 1470}}, 1);
  Steer(0, 0);
  EXPECT_TRUE(Run(5).empty());
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(w.platform.writes, 20);  // the table was stored at the end of the game
}

TEST_F(Engine, WallsAreStrict) {
  const float right = game.FieldRight();
  const float bottom = float(game.FieldBottom);
  struct Case {
    const char* what;
    float left, top;
    int32_t x, y;
    size_t ticksBeforeEnd;
  } cases[] = {
      {"right edge exactly on Width", right - 2 * kStep, 1470, 735, 0, 1},
      {"one twip beyond Width", right - 2 * kStep + 1, 1470, 735, 0, 0},
      {"lower edge exactly on FieldBottom", 1470, bottom - 2 * kStep, 0, 735, 1},
      {"one twip below FieldBottom", 1470, bottom - 2 * kStep + 1, 0, 735, 0},
      {"left edge exactly on 0", kStep, 1470, -735, 0, 1},
      {"top edge exactly on 0", 1470, kStep, 0, -735, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.GameOver = false;
    Snake({{c.left, c.top}}, 0);
    Steer(c.x, c.y);
    EXPECT_EQ(Run(3).size(), c.ticksBeforeEnd);
    EXPECT_TRUE(game.GameOver);
  }
}

TEST_F(Engine, ScoreLineShowsTheLengthAtTheStartOfTheTick) {
  Snake({{1470, 1470}}, 0);
  game.Food[0].Move(2205 + 240, 1470 + 240);  // under the next head
  Steer(735, 0);
  const auto after = Run(3);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].caption, "Score: 34");  // updated before the meal
  EXPECT_EQ(after[0].count, 2);
  EXPECT_EQ(after[1].caption, "Score: 67");
  EXPECT_EQ(w.platform.beeps, 1);
}

// A snake of N segments moving right eats with element h as the new head: the snake on the field
// grows in the (N - h)-th tick after the meal, when the parked segment's turn in the ring comes.
TEST_F(Engine, GrowthWaitsForTheNewSegmentsTurnInTheRing) {
  const int32_t n = 3;
  for (int32_t h : {n - 1, 1, 0}) {
    SCOPED_TRACE("eating head index " + std::to_string(h));
    const int32_t before = (h - 1 + n) % n;  // the head before the meal's tick
    std::vector<std::pair<float, float>> cells(n);
    for (int32_t k = 0; k < n; ++k) cells[size_t((before - k + n) % n)] = {2940 - k * kStep, 1470};
    game.GameOver = false;
    Snake(cells, before);
    game.Food[0].Move(3675 + 240, 1470 + 240);
    w.platform.randoms.assign({0.99f, 0.99f});  // the eaten food goes to the far corner
    Steer(735, 0);
    const auto after = Run(n - h + 1);
    ASSERT_EQ(after.size(), size_t(n - h + 1));
    EXPECT_EQ(after[0].count, n + 1) << "the new segment counts from the meal on";
    for (int32_t k = 0; k < n - h; ++k) EXPECT_EQ(after[size_t(k)].onField, n) << "tick " << k;
    EXPECT_EQ(after[size_t(n - h)].onField, n + 1);
  }
}

// Only the moved segment's old and new places are repainted, however long the snake.
TEST_F(Engine, ATickRepaintsOnlyWhatMoved) {
  for (int32_t length : {2, 1000}) {
    SCOPED_TRACE(length);
    std::vector<std::pair<float, float>> cells{{1470, 1470}};
    for (int32_t k = 1; k < length; ++k) cells.push_back({-100000.f - 1000.f * k, 1470});
    game.GameOver = false;
    Snake(cells, 0);
    Steer(735, 0);
    w.gameView.canvas.invalidations = 0;
    ASSERT_EQ(Run(1).size(), 1u);
    EXPECT_EQ(w.gameView.canvas.invalidations, 2) << "the area the tail left and the one it entered";
  }
}

TEST_F(Engine, TwoFoodsUnderTheHeadAreEatenInOneTickAndGrowInTwo) {
  Snake({{1470, 1470}}, 0);
  game.Food.Load(1);
  game.Food[0].Move(2205 + 100, 1470 + 100);
  game.Food[1].Move(2205 + 400, 1470 + 400);
  game.Food[1].SetVisible(true);
  w.platform.randoms.assign({0.99f, 0.99f, 0.99f, 0.01f});
  Steer(735, 0);
  const auto after = Run(3);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].count, 3);
  EXPECT_EQ(w.platform.beeps, 2);
  EXPECT_EQ(after[0].onField, 1);
  EXPECT_EQ(after[1].onField, 2);
  EXPECT_EQ(after[2].onField, 3);
}

TEST_F(Engine, HeadMayEnterTheOldTailsPlaceButNotWhileGrowing) {
  // A 2x2 square of four segments circling: the head always moves where the tail just left.
  Snake({{1470, 1470}, {2205, 1470}, {2205, 2205}, {1470, 2205}}, 3);
  Steer(0, -735);
  const auto after = Run(3);
  EXPECT_EQ(after.size(), 3u) << "the head took the tail's place";
  EXPECT_FALSE(game.GameOver);
}

TEST_F(Engine, EatenFoodThatFindsNoRoomIsParkedAfterATenthOfASecond) {
  Snake({{1470, 1470}}, 0);
  game.Food[0].Move(2205 + 240, 1470 + 240);
  game.Food.Load(1);
  game.Food[1].Move(0, 0, 30000, 30000);  // hidden, but it still blocks every place
  w.options->FoodSlider.SetValue(2);
  w.platform.advancePerReading = 0.01;
  Steer(735, 0);
  const auto after = Run(1);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_FLOAT_EQ(game.Food[0].Left(), -10000);
  EXPECT_FLOAT_EQ(game.Food[0].Top(), -10000);
  EXPECT_TRUE(game.Food[0].Visible());
  EXPECT_FALSE(game.Food[1].Visible()) << "the rest of the food is not looked at in that tick";
  EXPECT_EQ(after[0].count, 2) << "the snake still grows";
  EXPECT_EQ(w.options->FoodSlider.Value(), 2) << "the amount of food is not changed";
  EXPECT_FALSE(game.GameOver);
}

TEST_F(Engine, NewGameGivesUpOnAFoodItemAfterHalfASecond) {
  w.options->FoodSlider.SetValue(4);
  game.Food.Load(1);
  game.Food.Load(2);  // left from the last game: unloaded first
  // Colour, head at the top-left corner, Food(0) in the middle, item 1 at the far corner; item 2
  // keeps landing on item 1.
  w.platform.randoms.assign({0.5f, 0.5f, 0.5f, 0, 0, 0.5f, 0.5f, 0.9f, 0.9f});
  w.platform.randomWhenEmpty = 0.9f;
  w.platform.advancePerReading = 0.05;
  w.platform.timeLimit = 0;
  EXPECT_THROW(game.Restart(), ScriptFinished);
  EXPECT_EQ(w.options->FoodSlider.Value(), 2);
  EXPECT_EQ(game.Food.Count(), 2);
  EXPECT_TRUE(game.Food[1].Visible());
  EXPECT_EQ(game.Snake[0].FillColor(), Rgb(49, 49, 49));  // floor(7.5) squared
  EXPECT_FLOAT_EQ(game.Snake[0].Left(), 0);
  EXPECT_EQ(g.XMove, 0);
  EXPECT_EQ(g.YMove, 0);
}

TEST_F(Engine, SteeringRefusesReversalsAndTakesOneKeyPerTick) {
  struct Case {
    int32_t x, y;
    int16_t key;
    int32_t wantX, wantY;
  } cases[] = {
      {735, 0, vbKeyLeft, 735, 0},    {735, 0, vbKeyUp, 0, -735},  {735, 0, vbKeyDown, 0, 735},
      {735, 0, vbKeyRight, 735, 0},   {0, -735, vbKeyDown, 0, -735}, {0, -735, vbKeyLeft, -735, 0},
      {-735, 0, vbKeyRight, -735, 0}, {0, 735, vbKeyUp, 0, 735},   {0, 0, vbKeyUp, 0, -735},
      {0, 0, vbKeyLeft, -735, 0},     {735, 0, vbKeyA, 735, 0},
  };
  for (const Case& c : cases) {
    game.KeyThisTick = false;
    Steer(c.x, c.y);
    game.Form_KeyDown(c.key, 0);
    EXPECT_EQ(g.XMove, c.wantX) << "key " << c.key << " from " << c.x << "," << c.y;
    EXPECT_EQ(g.YMove, c.wantY) << "key " << c.key << " from " << c.x << "," << c.y;
    EXPECT_TRUE(game.KeyThisTick);
  }
}

TEST_F(Engine, SecondKeyInATickNestsALoopAndSteersOnlyWhenItReturns) {
  Snake({{1470, 4410}}, 0);
  Steer(735, 0);
  int depthDuringNested = 0;
  int32_t yDuringNested = 0;
  w.platform.At(0.5, [&] { game.Form_KeyDown(vbKeyUp, 0); });
  w.platform.At(0.6, [&] { game.Form_KeyDown(vbKeyLeft, 0); });
  w.platform.At(1.8, [&] { depthDuringNested = g.LoopDepth, yDuringNested = g.YMove; });
  w.platform.timeLimit = 60;
  game.GameLoop();
  EXPECT_EQ(depthDuringNested, 2);
  EXPECT_EQ(yDuringNested, -735) << "the nested loop plays on in the first key's direction";
  EXPECT_TRUE(game.GameOver);
  EXPECT_LT(game.Snake[game.HeadIndex].Top(), 0) << "the nested game ran into the top wall";
  EXPECT_EQ(g.XMove, -735) << "the second key applies after the nested loop returned";
  EXPECT_EQ(g.YMove, 0);
  EXPECT_EQ(w.platform.writes, 20) << "one game, one save";
}

// Every end of a game is told to the view once, after the high scores are done, with the final score
// line, whether the score entered the ten best (a prompt) or not (nothing else is shown).
TEST_F(Engine, EveryEndOfAGameIsToldOnceAfterTheHighScores) {
  for (const bool best : {true, false}) {
    SCOPED_TRACE(best ? "among the ten best" : "below the ten best");
    for (int p = 1; p <= 10; ++p)
      w.platform.store[{"Snake", "HiNumber", std::to_string(p)}] = best ? "0" : "1000000";
    w.platform.prompts.clear();
    w.gameView.ended.clear();
    size_t promptsWhenTold = 99;
    w.gameView.whenEnded = [&] { promptsWhenTold = w.platform.prompts.size(); };
    game.GameOver = false;
    Snake({{1470, 735}}, 0);
    Steer(0, -735);
    game.GameLoop();  // into the top wall
    ASSERT_TRUE(game.GameOver);
    EXPECT_EQ(w.gameView.ended, std::vector<std::string>{w.gameView.caption});
    EXPECT_EQ(w.gameView.caption.rfind("Score: ", 0), 0u) << w.gameView.caption;
    ASSERT_EQ(w.gameView.endScores.size(), 1u);
    EXPECT_EQ("Score: " + std::to_string(w.gameView.endScores[0]), w.gameView.caption);
    w.gameView.endScores.clear();
    EXPECT_EQ(promptsWhenTold, best ? 1u : 0u) << "told after the prompt, not before";
  }
}

TEST_F(Engine, KeyAfterTheEndStartsANewGameThatStandsStill) {
  Snake({{1470, 735}}, 0);
  Steer(0, -735);
  game.GameLoop();  // into the top wall
  ASSERT_TRUE(game.GameOver);
  w.platform.randoms.assign({0, 0, 0, 0.1f, 0.1f, 0.9f, 0.9f});  // a black snake, food far from it
  w.platform.timeLimit = w.platform.now + 5;
  EXPECT_THROW(game.Form_KeyDown(vbKeyRight, 0), ScriptFinished);  // the new game runs in the key's call
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(g.XMove, 0) << "the key that starts a game does not steer it";
  EXPECT_EQ(g.YMove, 0);
  EXPECT_EQ(game.Snake[0].FillColor(), 0);
  EXPECT_EQ(game.Snake.Count(), 1);
}

// Waiting for the first key: a new game's still snake, and the first game in the hidden Options
// window's preview, sleep until an event; the key's move comes within a tick of it.
struct WaitCase {
  const char* name;
  double keyAfter;  // seconds from the start of the wait to the first arrow key
};

class Waiting : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waiting, ANewGameSleepsUntilItsFirstKeyAndMovesWithinATick) {
  ScriptedWindows w;
  w.LoadOptions();
  Game& game = *w.game;
  game.GameOver = true;  // the end of a game: the next key starts a new one
  w.platform.randoms.assign({0, 0, 0, 0.1f, 0.1f, 0.9f, 0.9f});  // the food far from the head
  const double tick = w.globals.TickSeconds();
  int pumpsAtStart = 0, sleepsAtStart = 0, pumpsBeforeKey = 0, sleepsBeforeKey = 0;
  float leftAtKey = 0;
  std::vector<double> moves;  // when the head was first seen at each new place
  w.platform.Next([&] {
    pumpsAtStart = w.platform.pumps, sleepsAtStart = w.platform.sleeps;
    game.Form_KeyDown(vbKeyRight, 0);  // starts the new game, which stands still
  });
  const double key = w.platform.now + GetParam().keyAfter;
  w.platform.At(key, [&] {
    pumpsBeforeKey = w.platform.pumps, sleepsBeforeKey = w.platform.sleeps;
    leftAtKey = game.Snake[0].Left();
    game.Form_KeyDown(vbKeyRight, 0);
  });
  // Look every millisecond after the key; the snake moves now, so looking wakes nothing that slept.
  for (int k = 0; k <= int(2.5 * tick / 0.001); ++k)
    w.platform.At(key + k * 0.001, [&, k] {
      if (game.Snake[0].Left() != leftAtKey + 735 * float(moves.size())) moves.push_back(key + k * 0.001);
    });
  w.platform.timeLimit = key + 2.5 * tick + 0.01;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);

  // The new game's first tick pumps once without blocking, then its wait sleeps until the key: two
  // wake-ups in all, however long the wait.
  EXPECT_EQ(pumpsBeforeKey - pumpsAtStart, 2) << "pumps from the key that starts the game to the first arrow";
  EXPECT_EQ(sleepsBeforeKey - sleepsAtStart, 1);
  ASSERT_GE(moves.size(), 2u) << "one move a tick once the arrow came";
  EXPECT_LE(moves[0] - key, tick + 0.001) << "the first move came within a tick of the key";
  EXPECT_NEAR(moves[1] - moves[0], tick, 0.002);
}

INSTANTIATE_TEST_SUITE_P(KeyEarlyOrLate, Waiting,
                         ::testing::Values(WaitCase{"WithinTheFirstTick", 0.05}, WaitCase{"AfterAnHour", 3600.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A still snake that slept keeps the rhythm of the ticks it slept through: the first arrow moves it at the
// next boundary of those ticks, and a second key within the same tick nests a loop that steps at once in
// the first key's direction, so that key does not turn the snake.
struct RhythmCase {
  const char* name;
  int64_t ticksBefore;  // whole ticks of standing still before the first arrow
  double intoTick;      // seconds into the next tick at which Up comes
  double gap;           // seconds from Up to Left
};

void PrintTo(const RhythmCase& c, std::ostream* os) { *os << c.name; }

class RhythmAfterSleep : public ::testing::TestWithParam<RhythmCase> {};

TEST_P(RhythmAfterSleep, TheFirstMoveAndTheSecondKeyFollowTheTicksThatWouldHaveRun) {
  const RhythmCase& c = GetParam();
  ScriptedWindows w;
  w.LoadOptions();
  Game& game = *w.game;
  Module1& g = w.globals;
  g.TickDelay = 100000;
  const double tick = g.TickSeconds();
  game.GameOver = true;
  // A black snake low in the field, the food far above it and to its left: the snake can go up for a while.
  w.platform.randoms.assign({0, 0, 0, 0.5f, 0.9f, 0.05f, 0.05f});
  const double start = w.platform.now;
  w.platform.Next([&] { game.Form_KeyDown(vbKeyRight, 0); });  // the new game starts in this pump
  const double up = start + double(c.ticksBefore) * tick + c.intoTick, left = up + c.gap;
  float topAtUp = 0;
  double firstMove = -1;
  bool turned = false;
  // The scripted pump runs events in the order queued, so they are queued in the order of their times.
  std::vector<std::pair<double, std::function<void()>>> script{
      {up, [&] { topAtUp = game.Snake[0].Top(), game.Form_KeyDown(vbKeyUp, 0); }},
      {left, [&] { game.Form_KeyDown(vbKeyLeft, 0); }},
      {left + 2 * tick, [&] { turned = g.XMove == -kStep; }}};
  for (int k = 1; k <= int(2.5 * tick / 0.0005); ++k)
    script.push_back({up + k * 0.0005, [&, k] {
                        if (firstMove < 0 && game.Snake[game.HeadIndex].Top() != topAtUp) firstMove = k * 0.0005;
                      }});
  std::stable_sort(script.begin(), script.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [at, action] : script) w.platform.At(at, std::move(action));
  w.platform.timeLimit = up + 2.6 * tick;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);

  // The ticks that would have run start at `start` and follow one another every `tick` seconds.
  const double nextBoundary = tick - c.intoTick;
  const bool sameTick = c.gap < nextBoundary;
  EXPECT_NEAR(firstMove, sameTick ? c.gap : nextBoundary, 0.001) << "seconds from Up to the first move";
  EXPECT_EQ(turned, !sameTick) << "a second key within Up's tick nests a loop and turns nothing";
}

INSTANTIATE_TEST_SUITE_P(
    KeysAfterStandingStill, RhythmAfterSleep,
    ::testing::Values(RhythmCase{"UpJustAfterThe71stBoundaryLeft50msLater", 71, 0.0005, 0.05},
                      RhythmCase{"UpAfterAMinuteLeft30msLater", 600, 0.02, 0.03},
                      RhythmCase{"UpAfterAnHourLeft70msLater", 36000, 0.02, 0.07},
                      RhythmCase{"UpLateInA71stTickLeftInTheNext", 71, 0.06, 0.05},
                      RhythmCase{"UpWithinTheFirstTickLeft50msLater", 0, 0.0005, 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaitingFirstGame, SleepsInTheHiddenPreviewUntilAKeyAndTicksAtOnceFromTheSecond) {
  ScriptedWindows w;
  Game& game = *w.game;
  w.ActivateGame();
  int pumpsAtFirstKey = 0, pumpsAtSecondKey = 0;
  float leftAtSecondKey = 0, leftJustAfter = 0;
  w.platform.At(0.5, [&] { pumpsAtFirstKey = w.platform.pumps; });
  w.platform.At(1800, [&] {
    pumpsAtSecondKey = w.platform.pumps;  // before the key: the hour and a half of waiting in between
    game.Form_KeyDown(vbKeyRight, 0);
  });
  w.platform.At(3600, [&] {
    leftAtSecondKey = game.Snake[0].Left();
    game.Form_KeyDown(vbKeyRight, 0);
  });
  w.platform.At(3600.001, [&] { leftJustAfter = game.Snake[0].Left(); });
  w.platform.timeLimit = 3600.01;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);
  EXPECT_EQ(pumpsAtSecondKey - pumpsAtFirstKey, 1) << "one wake-up for half an hour: the one that brings the key";
  EXPECT_FLOAT_EQ(leftJustAfter, leftAtSecondKey + 735) << "the second key's game ticks at once";
}

// A still snake's tick is slept away only while it would change nothing: a handler that moves a wall
// onto the head, or food that lies under it, ends the game within a tick or two without a key.
TEST_F(Engine, AStillSnakeWhoseNextTickWouldChangeSomethingDoesNotSleep) {
  struct Case {
    const char* name;
    std::function<void()> change;  // run by the first tick's own pump
  };
  const std::vector<Case> cases{
      {"the field shrinks past the head", [&] { w.gameView.fieldHeight = 1000, game.Form_Resize(); }},
      {"the window narrows past the head", [&] { w.gameView.fieldWidth = 1000; }},
      {"food under the head", [&] { game.Food[0].Move(1470, 1470); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.gameView = FakeGameView{};
    StandStillAwayFromTheFood();
    // Runs in the pump of the tick's step 12, after that tick has looked at the walls and the food.
    w.platform.Next(c.change);
    w.platform.timeLimit = w.platform.now + 10;  // no key ever comes
    const double start = w.platform.now;
    try {
      game.GameLoop();
    } catch (const ScriptFinished&) {
    }
    EXPECT_TRUE(game.GameOver);
    EXPECT_LT(w.platform.now - start, 2.5) << "ended without a key, within the ticks that make it end";
  }
}

// A game that ends before the snake ever moved (the field shrank under its head) leaves the score line
// as it was, the welcome or an earlier game's score: the view is told the score the table ranked.
TEST_F(Engine, AGameThatEndsBeforeTheSnakeMovesTellsTheScoreTheTableRanked) {
  for (const std::string before : {"Welcome!", "Score: 67"}) {
    SCOPED_TRACE(before);
    w.platform.store.clear();
    w.gameView = FakeGameView{};
    w.gameView.caption = before;
    StandStillAwayFromTheFood();
    w.platform.Next([&] { w.gameView.fieldHeight = 1000, game.Form_Resize(); });
    w.platform.timeLimit = w.platform.now + 10;
    try {
      game.GameLoop();
    } catch (const ScriptFinished&) {
    }
    ASSERT_TRUE(game.GameOver);
    EXPECT_EQ(w.gameView.caption, before) << "the score line changes only once the snake moves";
    const std::string stored = w.platform.store[{"Snake", "HiNumber", "1"}];
    EXPECT_EQ(stored, "34") << "one segment of 735 twips, food 255, one item, speed 26";
    ASSERT_EQ(w.gameView.endScores.size(), 1u);
    EXPECT_EQ(std::to_string(w.gameView.endScores[0]), stored);
  }
}

TEST_F(Engine, OptionsOpenEndsTheLoopWithoutScoring) {
  w.activateOnShow = false;
  Snake({{1470, 1470}}, 0);
  Steer(735, 0);
  w.platform.At(1.5, [&] { game.OptrionsMenu_Click(); });
  game.GameLoop();
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(w.platform.writes, 0);
  EXPECT_TRUE(w.platform.prompts.empty());
  EXPECT_EQ(w.log, (std::vector<std::string>{"show Options", "hide Game"}));
}

TEST_F(Engine, QuitSeenByALoopUnloadsTheWindowsInOrder) {
  Snake({{1470, 1470}}, 0);
  Steer(0, 0);
  w.platform.At(0.5, [&] { g.QuitRequested = true; });
  game.GameLoop();
  EXPECT_EQ(w.log, (std::vector<std::string>{"unload Options", "unload Game"}));
  EXPECT_THROW(game.QuitMenu_Click(), ProgramEnded);
}

TEST_F(Engine, ClockThatJumpsBackEndsTheWait) {
  Snake({{1470, 1470}}, 0);
  Steer(735, 0);
  float leftAfterJump = 0;
  w.platform.At(0.3, [&] { w.platform.now -= 50000; });
  w.platform.At(-49999.6, [&] { leftAfterJump = game.Snake[0].Left(); });
  w.platform.timeLimit = 1e9;
  w.platform.At(-49999.5, [&] { g.QuitRequested = true; });
  game.GameLoop();
  EXPECT_FLOAT_EQ(leftAfterJump, 1470 + 2 * 735) << "the next tick came at once after the jump";
}

TEST_F(Engine, NestingStopsAtTheCapAndKeysThenEndTheWait) {
  Snake({{1470, 1470}}, 0);
  Steer(0, 0);
  int deepest = 0;
  const int presses = 2 * kMaxLoopDepth + 40;
  for (int k = 0; k < presses; ++k)
    w.platform.At(0.5 + k * 0.001, [&] {
      deepest = std::max(deepest, g.LoopDepth);
      game.Form_KeyDown(vbKeyA, 0);
    });
  // Past the cap, the keys keep ending the innermost tick's wait: the game goes on ticking.
  w.platform.At(0.5 + presses * 0.001 + 0.5, [&] { g.QuitRequested = true; });
  game.GameLoop();
  EXPECT_EQ(deepest, kMaxLoopDepth);
  EXPECT_FALSE(game.GameOver);
  EXPECT_EQ(g.LoopDepth, 0);
}

// At the cap a key ends only the wait it arrived in: when Options ends that wait too, the next game's
// first tick still lasts a whole tick.
TEST_F(Engine, AtTheCapAWaitEndedByOptionsLeavesTheNextGamesFirstTickWhole) {
  g.LoopDepth = kMaxLoopDepth - 1;  // stands for the loops nested below this one
  w.activateOnShow = false;
  Snake({{1470, 1470}}, 0);
  Steer(0, 0);
  w.platform.At(0.5, [&] { game.Form_KeyDown(vbKeyA, 0); });
  w.platform.At(0.6, [&] {
    game.Form_KeyDown(vbKeyA, 0);  // a second key in the tick, at the cap: ends the wait
    game.OptrionsMenu_Click();
  });
  game.GameLoop();
  ASSERT_TRUE(g.OptionsOpen);
  ASSERT_EQ(g.LoopDepth, kMaxLoopDepth - 1);

  g.OptionsOpen = false;  // back from Options: a new game
  Snake({{1470, 1470}}, 0);
  Steer(735, 0);
  const auto after = Run(2);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_FLOAT_EQ(after[0].headLeft, 1470 + 735) << "half way through the first tick: one step only";
  EXPECT_FLOAT_EQ(after[1].headLeft, 1470 + 2 * 735);
}

// The first game waits in its read of the amount of food while the new Options window's preview runs.
// At the cap there must still be room above that preview for the game's loop, or it never ticks.
TEST(NestingCap, TheFirstGameLaidOutAtTheCapStillTicks) {
  ScriptedWindows w;
  w.globals.LoopDepth = kMaxLoopDepth - 1;  // stands for the loops nested below the program
  Game& game = *w.game;
  w.platform.randoms.assign({0, 0, 0, 0.1f, 0.1f, 0.9f, 0.9f});  // food far from the head's way
  w.ActivateGame();
  float leftAtFirstKey = 0, leftLater = 0;
  w.platform.At(1.0, [&] {
    leftAtFirstKey = game.Snake[0].Left();
    game.Form_KeyDown(vbKeyRight, 0);
  });
  w.platform.At(1.01, [&] { game.Form_KeyDown(vbKeyRight, 0); });
  w.platform.At(2.0, [&] { leftLater = game.Snake[0].Left(); });
  w.platform.timeLimit = 2.1;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);
  EXPECT_GT(leftLater, leftAtFirstKey) << "the first game ticks to the right";
  EXPECT_FALSE(game.GameOver);
}

}  // namespace
}  // namespace snake::testing

namespace snake::testing {
namespace {

// Ten minutes of an arrow key held down with auto-repeat (25 presses a second, several inside each tick,
// so most ticks nest a loop): the nesting stops at the cap, the game goes on, memory stays flat.
TEST(KeyFlood, TenMinutesOfAutoRepeatKeepTheGameRunningWithFlatMemory) {
  ScriptedWindows w;
  long residentAtMinute2 = 0;
  const KeyFloodResult flood = RunKeyFlood(w, 10, [&](int k) {
    if (k == 2 * 60 * 25) residentAtMinute2 = ResidentKiB();
  });
  EXPECT_EQ(flood.presses, 10 * 60 * 25) << "every key reached the game";
  EXPECT_EQ(flood.deepest, kMaxLoopDepth) << "the nesting reached the cap and stopped there";
  EXPECT_GT(w.platform.flushes, 100) << "games ended and new ones started all along";
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's quarantine keeps freed memory on purpose
  EXPECT_LT(ResidentKiB() - residentAtMinute2, 2048) << "memory grew after the cap was reached";
#endif
}

}  // namespace
}  // namespace snake::testing
