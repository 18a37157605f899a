// The main window's logic: the game loop, steering, the new game and the menus, over the game state and
// play field it holds (engine/GameState.h); the end-of-game ranking is the score procedures'
// (scores/HighScores.h). Its Qt window forwards events here; tests drive it on a scripted platform.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "engine/KeyCodes.h"
#include "engine/Module1.h"
#include "engine/Numbers.h"
#include "engine/Platform.h"
#include "engine/Shape.h"
#include "engine/Windows.h"

namespace snake {

// What the game logic needs of the main window itself.
class GameView {
 public:
  virtual ~GameView() = default;
  // Outer size in twips: frame, title bar and menu bar included.
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  // The play field the player sees (the client area below the menu bar), in twips.
  virtual float FieldWidth() const = 0;
  virtual float FieldHeight() const = 0;
  virtual ShapeCanvas* Canvas() = 0;
  virtual std::string ScoreCaption() const = 0;
  virtual void SetScoreCaption(const std::string& caption) = 0;
  virtual float ScoreLabelTop() const = 0;
  virtual void SetScoreLabelTop(float top) = 0;
  virtual float ScoreLabelHeight() const = 0;
  // A game has ended with `score`, the one the high scores ranked, and they are done: for a screen
  // reader, which otherwise hears nothing of an end whose score does not enter the ten best. The score
  // line may not show it: it changes only once the snake moves.
  virtual void GameEnded(int32_t score) = 0;
};

class Game : public GameState {
 public:
  // The main window's client area below the menu bar, from the layout, in twips: where the window opens.
  static constexpr float kClientWidth = 10530, kClientHeight = 8445;

  Game(Module1& globals, Platform& platform, Windows& windows, GameView& view);

  int32_t MoveIndex = 0;
  int32_t HeadIndex = 0;
  int32_t FieldBottom = 0;
  bool KeyThisTick = false;
  bool GameOver = false;

  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  void Form_KeyDown(int16_t KeyCode, int16_t Shift);
  void Form_Unload();

  void OptrionsMenu_Click();
  void HighScoreMenu_Click();
  void QuitMenu_Click();
  void AboutMenu_Click();

  void Restart();
  void GameLoop();

  static bool Overlaps(const Shape& a, const Shape& b);

  // The main window's outer size in twips.
  float Width() const;
  float Height() const;
  // The right wall: the outer Width, or the field's visible right edge where the frame hides part of it.
  float FieldRight() const;
  std::pair<float, float> RandomPlace(const Shape& shape) override;

 private:
  // Starts a nested game loop, or at the depth cap ends the running tick's wait instead.
  bool NestGameLoop();
  // What the next tick of a still snake reads: whether the snake can move or grow, whether food lies
  // under the head, and where the head stands against the walls.
  struct StillTick {
    bool still;
    bool foodUnderHead;
    std::array<float, 6> place;
    bool operator==(const StillTick&) const = default;
  };
  StillTick StillTickNow() const;
  // The lower wall: outer Height - 500, or the field's visible bottom where that lies above it.
  int32_t VisibleFieldBottom() const;
  void LayOutFood(int32_t amount);
  // Eats food element `f`; false when no free place turned up in time.
  bool Eat(int32_t f);

  Module1& g_;
  GameView& view_;
  bool endWaitNow_ = false;
};

}  // namespace snake
