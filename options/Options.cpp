#include "options/Options.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameState.h"
#include "engine/KeyCodes.h"
#include "engine/Numbers.h"

namespace snake {
namespace {

// The size a key asks for, kept inside the accepted range so a page step near an end lands on it.
std::optional<int32_t> KeyedSize(int16_t key, float size, int32_t least, int32_t most) {
  const int32_t now = ToLong(size);
  int32_t wanted;
  switch (key) {
    case vbKeyRight:
    case vbKeyUp: wanted = now + Options::kSizeKeyStep; break;
    case vbKeyLeft:
    case vbKeyDown: wanted = now - Options::kSizeKeyStep; break;
    case vbKeyPageUp: wanted = now + Options::kSizeKeyPage; break;
    case vbKeyPageDown: wanted = now - Options::kSizeKeyPage; break;
    case vbKeyHome: wanted = least; break;
    case vbKeyEnd: wanted = most; break;
    default: return std::nullopt;
  }
  return std::clamp(wanted, least, most);
}

}  // namespace

Options::Options(Module1& globals, Platform& platform, Windows& windows, OptionsView& view)
    : Snake{Shape(ShapeKind::Rectangle, 360, 360, 735, 735, kSnakeColor),
            Shape(ShapeKind::Rectangle, 1200, 1080, 735, 735, kSnakeColor)},
      Food(ShapeKind::Circle, 1267, 1267, 255, 255, kFoodColor),
      g_(globals),
      platform_(platform),
      windows_(windows) {
  Snake[0].AttachTo(view.ChunkSizeCanvas(), 0);
  Snake[1].AttachTo(view.SpeedCanvas(), 1);
  Food.AttachTo(view.FoodSizeCanvas(), 0);
  SpeedSlider.Change = [this] { SpeedSlider_Change(); };
}

namespace {
// A tick lasts the chunk size in twips times this many microseconds, over the speed...
constexpr double kTickMicrosecondsPerTwip = 5000;
// ...when that lies between these, in microseconds.
constexpr int32_t kShortestTick = 50;
constexpr int32_t kLongestTick = 1000000;
}  // namespace

void Options::SpeedSlider_Change() {
  const int32_t v = SpeedSlider.Value();
  const int32_t a = ToLong(double(Snake[0].Width()) * kTickMicrosecondsPerTwip / double(v));
  if (a >= kShortestTick && a <= kLongestTick) {
    g_.TickDelay = a;
    return;
  }
  // The old program's corrections, figures and all.
  if (a < kShortestTick)
    SpeedSlider.SetValue(ToLong(double(Snake[0].Width()) * 5 / kShortestTick));
  else
    SpeedSlider.SetValue(ToLong(double(Snake[0].Width()) * 5 / 1000));
  // The correction only moves the slider; the tick length stays the one computed from where it stood.
  g_.TickDelay = a;
}

void Options::Form_Load() {
  Food.Move(ToSingle((kFoodSizeFrameHeight - double(Food.Width())) / 2),
            ToSingle((kFoodSizeFrameHeight - double(Food.Height())) / 2));
  SpeedSlider_Change();
  g_.StopPreview = false;
  PreviewLoop();
}

void Options::Form_Activate() {
  SpeedSlider_Change();
  g_.StopPreview = false;
  PreviewLoop();
}

void Options::ChunkSizeFrame_MouseDown(int16_t, int16_t, float, float) { DraggingChunk = true; }
void Options::ChunkSizeFrame_MouseUp(int16_t, int16_t, float, float) { DraggingChunk = false; }
void Options::FoodSizeFrame_MouseDown(int16_t, int16_t, float, float) { DraggingFood = true; }
void Options::FoodSizeFrame_MouseUp(int16_t, int16_t, float, float) { DraggingFood = false; }

void Options::ChunkSizeFrame_MouseMove(int16_t, int16_t, float X, float) {
  // The sample's left edge never moves: the size is the pointer's distance from it.
  const int32_t a = ToLong(double(X) - Snake[0].Left());
  if (!DraggingChunk || a < kChunkSizeLeast || a > kChunkSizeMost) return;
  Snake[0].SetWidth(float(a));
  Snake[0].SetHeight(float(a));
  const float place = ToSingle((kSpeedFrameHeight - a) / 2.0);
  Snake[1].Move(place, place, float(a), float(a));
  SpeedSlider_Change();
}

void Options::FoodSizeFrame_MouseMove(int16_t, int16_t, float X, float) {
  // Measured from wherever the re-centred sample's left edge stands now.
  const int32_t a = ToLong(double(X) - Food.Left());
  if (!DraggingFood || a < kFoodSizeLeast || a > kFoodSizeMost) return;
  const float place = ToSingle((kFoodSizeFrameHeight - a) / 2.0);
  Food.Move(place, place, float(a), float(a));
}

void Options::ChunkSizeFrame_KeyDown(int16_t KeyCode, int16_t) {
  if (const auto size = KeyedSize(KeyCode, Snake[0].Width(), kChunkSizeLeast, kChunkSizeMost))
    DragChunkSizeTo(*size);
}

void Options::FoodSizeFrame_KeyDown(int16_t KeyCode, int16_t) {
  if (const auto size = KeyedSize(KeyCode, Food.Width(), kFoodSizeLeast, kFoodSizeMost)) DragFoodSizeTo(*size);
}

// A press, a move to the pointer place that gives the size, a release: the sample, the preview and the
// tick length follow exactly as after the player's own drag. A drag the mouse holds goes on.
void Options::DragChunkSizeTo(int32_t size) {
  const float x = ToSingle(double(Snake[0].Left()) + size);
  const bool held = DraggingChunk;
  if (!held) ChunkSizeFrame_MouseDown(1, 0, x, 0);
  ChunkSizeFrame_MouseMove(1, 0, x, 0);
  if (!held) ChunkSizeFrame_MouseUp(1, 0, x, 0);
}

void Options::DragFoodSizeTo(int32_t size) {
  const float x = ToSingle(double(Food.Left()) + size);
  const bool held = DraggingFood;
  if (!held) FoodSizeFrame_MouseDown(1, 0, x, 0);
  FoodSizeFrame_MouseMove(1, 0, x, 0);
  if (!held) FoodSizeFrame_MouseUp(1, 0, x, 0);
}

void Options::BackButton_Click() {
  GameState& game = windows_.GameForm();
  game.Snake[0].SetWidth(Snake[0].Width());
  game.Snake[0].SetHeight(Snake[0].Height());
  game.Food[0].SetWidth(Food.Width());
  game.Food[0].SetHeight(Food.Height());
  g_.StepSize = ToLong(Snake[0].Height());
  windows_.Hide(FormId::Options);
  windows_.Show(FormId::Game);
  g_.XMove = 0;
  g_.YMove = 0;
  // Inside the field the player sees, as a new game places it.
  const auto [left, top] = game.RandomPlace(game.Snake[0]);
  game.Snake[0].Move(left, top, float(g_.StepSize), float(g_.StepSize));
  g_.StopPreview = true;
  g_.OptionsOpen = false;
}

namespace {

// One step of the speed preview: a segment's width to the right, back in from the left past the frame.
float PreviewStep(float left, float width) {
  left = ToSingle(double(width) + left);
  return left > Options::kSpeedFrameWidth ? -width : left;
}

// Where the preview segment stands `steps` steps on from `left`.
float PreviewStepsOn(float left, float width, int64_t steps) {
  if (!(width > 0)) return left;
  // Once it has started again from the left, its places come round again: whole rounds are skipped.
  for (; steps > 0 && left != -width; --steps) left = PreviewStep(left, width);
  if (steps == 0) return left;
  int64_t round = 0;
  for (float at = -width; round == 0 || at != -width; ++round) at = PreviewStep(at, width);
  for (steps %= round; steps > 0; --steps) left = PreviewStep(left, width);
  return left;
}

}  // namespace

double Options::TakeStepsDueWhileAsleep(double t0) {
  const TicksRun due = TicksSince(t0, platform_.ClockSeconds(), g_.TickSeconds());
  if (due.ended > 0) Snake[1].SetLeft(PreviewStepsOn(Snake[1].Left(), Snake[1].Width(), due.ended));
  return due.start;
}

void Options::PreviewLoop() {
  // Out of room: the preview of an outer loop stays where it is. The last level is kept for a game loop,
  // so a new game laid out inside this preview's pump can still tick.
  if (g_.LoopDepth >= kMaxLoopDepth - 1) return;
  LoopDepthGuard depth(g_);
  Shape& segment = Snake[1];
  for (;;) {
    double t0 = platform_.ClockSeconds();
    segment.SetLeft(PreviewStep(segment.Left(), segment.Width()));
    for (;;) {
      if (g_.StopPreview) return;
      const float step = g_.TickSeconds();
      if (g_.OptionsOpen) {
        platform_.PumpEvents(double(step) - ElapsedSince(platform_, t0));
      } else {
        // The window is hidden (the first game waits here): no one sees the steps, but the next showing
        // starts from where they lead. So the preview sleeps until an event and takes the steps that fell
        // due meanwhile at once, before any handler can show the window.
        platform_.SleepUntilEvent([&] { t0 = TakeStepsDueWhileAsleep(t0); });
      }
      if (g_.QuitRequested) return UnloadAllWindows(windows_);
      const float e = ElapsedSince(platform_, t0);
      const float d = g_.TickSeconds();
      if (!(d >= e)) break;
    }
  }
}

}  // namespace snake
