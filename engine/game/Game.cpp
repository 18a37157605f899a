#include "engine/game/Game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Numbers.h"
#include "options/Options.h"
#include "scores/HighScores.h"

namespace snake {

namespace {

// Each colour component is the square of the whole part of 15 x r.
int32_t ColorComponent(float r) {
  const int32_t whole = static_cast<int32_t>(std::floor(15.0 * r));
  return whole * whole;
}

}  // namespace

Game::Game(Module1& globals, Platform& platform, Windows& windows, GameView& view)
    : GameState(platform, windows, view.Canvas()), g_(globals), view_(view) {}

namespace {
// Twips the old lower wall kept above the window's outer height: its thick frame and menu bar.
constexpr double kOldFrameAllowance = 500;
// Twips between the bottom of the score line and the lower wall.
constexpr double kScoreLineGap = 250;
// Where a new segment waits until its first move: off the field, where nothing can meet it.
constexpr float kOffField = -5000;
}  // namespace

float Game::Width() const { return view_.Width(); }
float Game::Height() const { return view_.Height(); }

// The old walls assumed the old platform's thick frame: outer Height - 500 and the outer Width lie below
// and beside what a thin window-manager frame shows. They stand where they are when inside the field.
float Game::FieldRight() const { return std::min(view_.Width(), view_.FieldWidth()); }

int32_t Game::VisibleFieldBottom() const {
  return std::min(ToLong(double(view_.Height()) - kOldFrameAllowance), int32_t(std::floor(view_.FieldHeight())));
}

bool Game::Overlaps(const Shape& a, const Shape& b) {
  return ToSingle(double(a.Left()) + a.Width()) > b.Left() &&
         ToSingle(double(b.Left()) + b.Width()) > a.Left() &&
         ToSingle(double(a.Top()) + a.Height()) > b.Top() &&
         ToSingle(double(b.Top()) + b.Height()) > a.Top();
}

void Game::Form_Load() {
  g_.StepSize = ToLong(Snake[0].Height());
  FieldBottom = VisibleFieldBottom();
  g_.TickDelay = 100000;
}

void Game::Form_Resize() {
  FieldBottom = VisibleFieldBottom();
  view_.SetScoreLabelTop(ToSingle(double(FieldBottom) - view_.ScoreLabelHeight() - kScoreLineGap));
}

void Game::Form_Activate() {
  platform_.SeedRandom();
  g_.StopPreview = true;
  Restart();
}

void Game::Form_Unload() { platform_.EndProgram(); }

void Game::OptrionsMenu_Click() {
  g_.OptionsOpen = true;
  windows_.Show(FormId::Options);
  windows_.Hide(FormId::Game);
}

void Game::HighScoreMenu_Click() {
  GetHighScores(*this);
  windows_.ShowHighScores(HighScoreTable);
}

void Game::QuitMenu_Click() {
  g_.QuitRequested = true;
  platform_.EndProgram();
}

void Game::AboutMenu_Click() { windows_.Show(FormId::About); }

bool Game::NestGameLoop() {
  if (g_.LoopDepth >= kMaxLoopDepth) {
    // Out of room for another level: end the running tick's wait, as the nested loop's first tick would.
    endWaitNow_ = true;
    return false;
  }
  GameLoop();
  return true;
}

void Game::Form_KeyDown(int16_t KeyCode, int16_t /*Shift*/) {
  if (GameOver) {
    Restart();
    return;
  }
  if (KeyThisTick && !NestGameLoop()) return;
  switch (KeyCode) {
    case vbKeyLeft:
      if (g_.XMove != g_.StepSize) g_.XMove = -g_.StepSize;
      g_.YMove = 0;
      break;
    case vbKeyUp:
      if (g_.YMove != g_.StepSize) g_.YMove = -g_.StepSize;
      g_.XMove = 0;
      break;
    case vbKeyRight:
      if (g_.XMove != -g_.StepSize) g_.XMove = g_.StepSize;
      g_.YMove = 0;
      break;
    case vbKeyDown:
      if (g_.YMove != -g_.StepSize) g_.YMove = g_.StepSize;
      g_.XMove = 0;
      break;
    default:
      break;
  }
  KeyThisTick = true;
}

void Game::Restart() {
  const float r1 = platform_.RandomUnit();
  const float r2 = platform_.RandomUnit();
  const float r3 = platform_.RandomUnit();
  Snake[0].SetFillColor(ColorComponent(r1) + 256 * ColorComponent(r2) + 65536 * ColorComponent(r3));
  GameOver = false;
  Food.UnloadAllButFirst();
  MoveIndex = 0;

  // A field smaller than a shape gives a negative range: the shape then lands at a negative place.
  {
    const auto [left, top] = RandomPlace(Snake[0]);
    Snake[0].Move(left, top, float(g_.StepSize), float(g_.StepSize));
  }
  Snake.UnloadAllButFirst();
  // Food(0) under the still head would be eaten at the first tick, and the grown snake would run into
  // itself: it is placed anew, as the other items are, until it lies clear of the head or time runs out.
  {
    const double t0 = platform_.ClockSeconds();
    for (;;) {
      const auto [left, top] = RandomPlace(Food[0]);
      Food[0].Move(left, top);
      if (!Overlaps(Snake[MoveIndex], Food[0]) || ElapsedSince(platform_, t0) > 0.5f) break;
    }
  }

  // The first read creates the Options window, whose preview loop pumps events until StopPreview is set:
  // whole games can be played inside this line.
  const int32_t amount = windows_.OptionsForm().FoodSlider.Value();

  LayOutFood(amount);
  g_.XMove = 0;
  g_.YMove = 0;
  HeadIndex = 0;
  NestGameLoop();
}

std::pair<float, float> Game::RandomPlace(const Shape& shape) {
  const float rL = platform_.RandomUnit();
  const float rT = platform_.RandomUnit();
  return {ToSingle((double(FieldRight()) - shape.Width()) * rL),
          ToSingle((double(FieldBottom) - shape.Height()) * rT)};
}

void Game::LayOutFood(int32_t amount) {
  for (int32_t i = 1; i <= amount - 1; ++i) {
    if (Food.UBound() < i) Food.Load(i);
    Shape& item = Food[i];
    const double t0 = platform_.ClockSeconds();
    for (;;) {
      const auto [left, top] = RandomPlace(item);
      item.Move(left, top);
      const bool overlaps =
          Overlaps(Snake[MoveIndex], item) ||
          std::any_of(Food.begin(), Food.end(),
                      [&](const Shape& other) { return other.Index() != item.Index() && Overlaps(other, item); });
      if (ElapsedSince(platform_, t0) > 0.5f) {
        // No room in time: this game and the next ones go on with the food already on the field.
        windows_.OptionsForm().FoodSlider.SetValue(i);
        // A resumed first game may find items above i that a later game loaded: they go too, so the
        // indices stay without gaps and the amount matches the field.
        while (Food.UBound() >= i) Food.Unload(Food.UBound());
        return;
      }
      if (!overlaps) break;
    }
    item.SetVisible(true);
  }
}

bool Game::Eat(int32_t f) {
  Snake.Load(Snake.Count());
  Shape& grown = Snake[Snake.UBound()];
  grown.Move(kOffField, kOffField);
  grown.SetVisible(true);
  platform_.Beep();
  Shape& food = Food[f];
  food.SetVisible(false);
  const double t1 = platform_.ClockSeconds();
  for (;;) {
    const float r1 = platform_.RandomUnit();
    const float r2 = platform_.RandomUnit();
    food.Move(ToSingle((double(FieldRight()) - food.Width()) * r1),
              ToSingle((double(FieldBottom) - food.Height()) * r2));
    const bool blocked =
        Snake.AnyNear(food.Rect(), [&food](const Shape& s) { return Overlaps(s, food); }) ||
        std::any_of(Food.begin(), Food.end(),
                    [&](const Shape& other) { return other.Index() != food.Index() && Overlaps(other, food); });
    if (ElapsedSince(platform_, t1) > 0.1f) {
      food.Move(-10000, -10000);
      food.SetVisible(true);
      return false;
    }
    if (!blocked) {
      food.SetVisible(true);
      return true;
    }
  }
}

Game::StillTick Game::StillTickNow() const {
  const Shape& head = Snake[HeadIndex];
  return {g_.XMove == 0 && g_.YMove == 0 && Snake.Count() == 1,
          std::any_of(Food.begin(), Food.end(), [&](const Shape& f) { return Overlaps(head, f); }),
          {head.Left(), head.Top(), head.Width(), head.Height(), FieldRight(), float(FieldBottom)}};
}

void Game::GameLoop() {
  LoopDepthGuard depth(g_);
  auto endOfGame = [this] {
    const int32_t score = PointCalculate(*this);  // what DoScores ranks, from the same state
    DoScores(*this);
    GameOver = true;
    view_.GameEnded(score);
  };
  for (;;) {
    double t0 = platform_.ClockSeconds();
    if (GameOver) return;
    if (g_.XMove + g_.YMove != 0)
      view_.SetScoreCaption(platform_.Translate(SNAKE_TEXT("snake::Game", "Score: %1"), {PointCalculate(*this)}));
    KeyThisTick = false;
    MoveIndex = (HeadIndex + 1) % Snake.Count();

    const Shape& head = Snake[HeadIndex];
    Shape& h = Snake[MoveIndex];
    h.Move(ToSingle(double(head.Left()) + g_.XMove), ToSingle(double(head.Top()) + g_.YMove));
    if (h.Left() < 0 || ToSingle(double(h.Left()) + h.Width()) > FieldRight()) return endOfGame();
    if (h.Top() < 0 || double(h.Top()) + h.Height() > double(FieldBottom)) return endOfGame();
    HeadIndex = MoveIndex;
    if (Snake.AnyNear(h.Rect(), [&h](const Shape& e) { return e.Index() != h.Index() && Overlaps(h, e); }))
      return endOfGame();
    for (int32_t f = 0; f < Food.Count(); ++f)
      if (Overlaps(h, Food[f]) && !Eat(f)) break;
    const StillTick after = StillTickNow();

    platform_.PumpEvents();
    if (g_.QuitRequested) return UnloadAllWindows(windows_);
    // A snake of one segment that cannot move, met by no wall and no food, does exactly this again at
    // every tick until a handler changes something: it sleeps until an event, and wakes in the tick the
    // ticks it slept through would have reached, before any handler runs. Only the first wait of a tick
    // may sleep so, and only if the handlers the tick's own pump ran changed nothing the next tick reads.
    bool sleep = !GameOver && !KeyThisTick && !g_.OptionsOpen && after.still && StillTickNow() == after;
    for (;;) {
      const float elapsed = ElapsedSince(platform_, t0);
      const float tick = g_.TickSeconds();
      if (elapsed > tick || endWaitNow_) break;
      if (std::exchange(sleep, false))
        platform_.SleepUntilEvent([&] { t0 = TicksSince(t0, platform_.ClockSeconds(), tick).start; });
      else
        platform_.PumpEvents(double(tick) - elapsed);
      if (g_.QuitRequested || g_.OptionsOpen) {
        // A key at the cap ended this wait only: left standing, it would cut the next game's first tick.
        endWaitNow_ = false;
        if (g_.QuitRequested) UnloadAllWindows(windows_);
        return;
      }
    }
    endWaitNow_ = false;
  }
}

}  // namespace snake
