// The game state and play field the main window holds, as the other windows' logic reaches it: Options'
// Back resizes and places the snake and the food, the score procedures read them and keep the high-score
// table here. The main window's logic (engine/game/Game.h) is one.
#pragma once
#include <cstdint>
#include <utility>

#include "engine/HighScoreTable.h"
#include "engine/Numbers.h"
#include "engine/Platform.h"
#include "engine/Shape.h"
#include "engine/Windows.h"

namespace snake {

// The snake's and the food's colours, on the field and on the Options window's samples.
constexpr int32_t kSnakeColor = Rgb(255, 255, 128);
constexpr int32_t kFoodColor = Rgb(128, 255, 255);

class GameState {
 public:
  // The snake is painted over the food.
  GameState(Platform& platform, Windows& windows, ShapeCanvas* field)
      : Snake(field, Shape(ShapeKind::Rectangle, 1800, 1320, 735, 735, kSnakeColor), 1),
        Food(field, Shape(ShapeKind::Circle, 840, 2160, 255, 255, kFoodColor), 0),
        platform_(platform),
        windows_(windows) {}
  virtual ~GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  ShapeArray Snake;
  ShapeArray Food;
  HighScoreArray HighScoreTable{};

  // The platform and the windows the main window's logic reaches the world through.
  Platform& ThePlatform() { return platform_; }
  Windows& TheWindows() { return windows_; }

  // A place for `shape` inside the visible field, from two draws (left, then top).
  virtual std::pair<float, float> RandomPlace(const Shape& shape) = 0;

 protected:
  Platform& platform_;
  Windows& windows_;
};

}  // namespace snake
