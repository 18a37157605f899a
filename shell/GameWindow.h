// The main window: the play field with its shapes and score line, the menus, and the events it hands
// to the game logic.
#pragma once
#include <QLabel>
#include <QMainWindow>

#include "engine/game/Game.h"
#include "shell/ShapeView.h"

namespace snake {

class GameWindow : public QMainWindow, public GameView {
  Q_OBJECT
 public:
  GameWindow(Module1& globals, Platform& platform, Windows& windows);

  Game& Logic() { return game_; }
  QLabel* TheScoreLabel() const { return ScoreLabel; }
  ShapeView* PlayField() const { return field_; }

  float Width() const override;
  float Height() const override;
  float FieldWidth() const override;
  float FieldHeight() const override;
  ShapeCanvas* Canvas() override { return field_; }
  std::string ScoreCaption() const override;
  void SetScoreCaption(const std::string& caption) override;
  float ScoreLabelTop() const override;
  void SetScoreLabelTop(float top) override;
  float ScoreLabelHeight() const override;
  void GameEnded(int32_t score) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Runs Form_Resize for a change of the outer size the player sees.
  void OuterSizeMayHaveChanged(bool resized);

  ShapeView* field_;
  QLabel* ScoreLabel;
  Game game_;  // after the play field: its shapes are drawn there
  QSize outerSizeSeen_;
  QWidget* endNotice_;  // shown at the end of each game, for a screen reader
};

}  // namespace snake
