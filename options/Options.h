// The Options window's logic: it holds the four options, derives the tick length from speed and chunk
// size, edits the sizes by dragging, steps the speed preview, and carries the options over on Back.
#pragma once
#include <array>
#include <cstdint>

#include "engine/Module1.h"
#include "engine/Shape.h"
#include "engine/Windows.h"
#include "options/Slider.h"
#include "engine/Platform.h"

namespace snake {

// The three frames whose shapes the window draws.
class OptionsView {
 public:
  virtual ~OptionsView() = default;
  virtual ShapeCanvas* ChunkSizeCanvas() = 0;
  virtual ShapeCanvas* FoodSizeCanvas() = 0;
  virtual ShapeCanvas* SpeedCanvas() = 0;
};

class Options {
 public:
  // Frame sizes from the layout, in twips.
  static constexpr float kSpeedFrameWidth = 5775;
  static constexpr float kSpeedFrameHeight = 3375;
  static constexpr float kFoodSizeFrameHeight = 2535;
  // The sizes a drag accepts, in twips.
  static constexpr int32_t kChunkSizeLeast = 1, kChunkSizeMost = 1999;
  static constexpr int32_t kFoodSizeLeast = 6, kFoodSizeMost = 1999;
  // A size key's step: an arrow moves one pixel at 96 DPI, Page Up and Page Down ten.
  static constexpr int32_t kSizeKeyStep = 15, kSizeKeyPage = 150;

  Options(Module1& globals, Platform& platform, Windows& windows, OptionsView& view);
  // The speed slider's handler points back at this object: a copy would run the original's.
  Options(const Options&) = delete;
  Options& operator=(const Options&) = delete;

  // Snake(0): the chunk-size sample; Snake(1): the preview segment. They sit in different frames.
  std::array<Shape, 2> Snake;
  Shape Food;  // the food-size sample
  Slider FoodSlider{1, 20, 1};
  Slider SpeedSlider{1, 200, 26};
  bool DraggingChunk = false;
  bool DraggingFood = false;

  void Form_Load();
  void Form_Activate();
  void SpeedSlider_Change();
  void ChunkSizeFrame_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  void ChunkSizeFrame_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  void ChunkSizeFrame_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
  void FoodSizeFrame_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  void FoodSizeFrame_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  void FoodSizeFrame_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
  // The editors by keyboard: arrows, Page Up and Page Down step the size, Home and End go to the least
  // and the most; other keys change nothing.
  void ChunkSizeFrame_KeyDown(int16_t KeyCode, int16_t Shift);
  void FoodSizeFrame_KeyDown(int16_t KeyCode, int16_t Shift);
  // A drag to exactly this size, through the drag's own handlers (for keys and assistive technology).
  void DragChunkSizeTo(int32_t size);
  void DragFoodSizeTo(int32_t size);
  void BackButton_Click();
  void PreviewLoop();

 private:
  // Moves the hidden preview on by the steps whose time came while it slept; the start of the step under
  // way now.
  double TakeStepsDueWhileAsleep(double t0);

  Module1& g_;
  Platform& platform_;
  Windows& windows_;
};

}  // namespace snake
