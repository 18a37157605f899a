// The program's windows for tests and benchmarks: the real game and options logic with plain data standing
// in for the Qt windows. LogicWindows works on whatever platform and views it is given; ScriptedWindows
// brings a scripted platform and plain views along, and there showing a window activates it as a later
// event, as on screen.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game/Game.h"
#include "options/Options.h"
#include "tests/support/ScriptedPlatform.h"

namespace snake::testing {

// Counts the areas a canvas is asked to repaint.
struct CountingCanvas : ShapeCanvas {
  int invalidations = 0;
  void ShapeMoved(const Shape&, const TwipRect* before, const TwipRect* after) override {
    invalidations += (before != nullptr) + (after != nullptr);
  }
};

struct FakeGameView : GameView {
  float width = Game::kClientWidth + 2 * 60;  // about the outer size of the real window
  float height = Game::kClientHeight + 2 * 60 + 300 + 285;
  float fieldWidth = Game::kClientWidth, fieldHeight = Game::kClientHeight;  // the client area below the menu bar
  std::string caption = "Welcome!";
  float labelTop = 8160, labelHeight = 315;
  CountingCanvas canvas;
  float Width() const override { return width; }
  float Height() const override { return height; }
  float FieldWidth() const override { return fieldWidth; }
  float FieldHeight() const override { return fieldHeight; }
  ShapeCanvas* Canvas() override { return &canvas; }
  std::string ScoreCaption() const override { return caption; }
  void SetScoreCaption(const std::string& c) override { caption = c; }
  float ScoreLabelTop() const override { return labelTop; }
  void SetScoreLabelTop(float top) override { labelTop = top; }
  float ScoreLabelHeight() const override { return labelHeight; }
  std::vector<std::string> ended;  // the score line at each end of a game
  std::vector<int32_t> endScores;  // and the score told with it
  std::function<void()> whenEnded;
  void GameEnded(int32_t score) override {
    ended.push_back(caption);
    endScores.push_back(score);
    if (whenEnded) whenEnded();
  }
};

struct FakeOptionsView : OptionsView {
  CountingCanvas chunk, food, speed;
  ShapeCanvas* ChunkSizeCanvas() override { return &chunk; }
  ShapeCanvas* FoodSizeCanvas() override { return &food; }
  ShapeCanvas* SpeedCanvas() override { return &speed; }
};

class LogicWindows : public Windows {
 public:
  // The start of a run: the main window is created on `gameView`, loaded, shown and resized.
  LogicWindows(Module1& globals, Platform& platform, GameView& gameView, OptionsView& optionsView)
      : globals_(globals), platform_(platform), optionsView_(optionsView) {
    game = std::make_unique<Game>(globals, platform, *this, gameView);
    game->Form_Load();
    visible[FormId::Game] = true;
    game->Form_Resize();
  }

  std::unique_ptr<Game> game;
  std::unique_ptr<Options> options;
  std::map<FormId, bool> visible;
  std::vector<std::string> log;  // "show Options", "hide Game", "unload About", "high scores"
  HighScoreArray shownTable{};
  bool activateOnShow = true;
  int optionsLoads = 0;

  Options& OptionsForm() override {
    if (!options) {
      options = std::make_unique<Options>(globals_, platform_, *this, optionsView_);
      ++optionsLoads;
      options->Form_Load();
    }
    return *options;
  }
  Game& GameForm() override { return *game; }
  bool IsLoaded(FormId form) const override {
    switch (form) {
      case FormId::Options: return options != nullptr;
      case FormId::Game: return gameLoaded_;
      default: return loaded_.count(form) > 0;
    }
  }
  void Show(FormId form) override {
    log.push_back("show " + Name(form));
    if (form == FormId::Options) OptionsForm();
    if (form == FormId::About || form == FormId::HighScores) loaded_.insert({form, true});
    visible[form] = true;
    if (activateOnShow && lastActive_ != form) {
      lastActive_ = form;
      if (form == FormId::Game) Later([this] { game->Form_Activate(); });
      if (form == FormId::Options) Later([this] { if (options) options->Form_Activate(); });
    }
  }
  void Hide(FormId form) override {
    log.push_back("hide " + Name(form));
    visible[form] = false;
  }
  void Unload(FormId form) override {
    log.push_back("unload " + Name(form));
    visible[form] = false;
    // Loops of an unloaded window may still be on the stack: keep the object alive until the test ends.
    if (form == FormId::Options && options) graveyard_.push_back(std::move(options));
    if (form == FormId::Game) gameLoaded_ = false;
    loaded_.erase(form);
  }
  void ShowHighScores(const HighScoreArray& table) override {
    log.push_back("high scores");
    shownTable = table;
    Show(FormId::HighScores);
  }

  static std::string Name(FormId form) {
    switch (form) {
      case FormId::About: return "About";
      case FormId::HighScores: return "HighScores";
      case FormId::Options: return "Options";
      case FormId::Game: return "Game";
    }
    return "?";
  }

 protected:
  // Runs a shown window's activation later. A platform with no event queue of its own activates nothing.
  virtual void Later(std::function<void()> /*activation*/) {}

  std::optional<FormId> lastActive_;

 private:
  Module1& globals_;
  Platform& platform_;
  OptionsView& optionsView_;
  std::map<FormId, bool> loaded_;
  std::vector<std::unique_ptr<Options>> graveyard_;
  bool gameLoaded_ = true;
};

// What ScriptedWindows brings along; a base, so that they exist before the windows built on them.
struct ScriptedParts {
  Module1 globals;
  ScriptedPlatform platform;
  FakeGameView gameView;
  FakeOptionsView optionsView;
};

class ScriptedWindows : public ScriptedParts, public LogicWindows {
 public:
  ScriptedWindows() : LogicWindows(globals, platform, gameView, optionsView) {}

  // Queues the main window's activation, as when the player comes back to it.
  void ActivateGame() {
    lastActive_ = FormId::Game;
    platform.Next([this] { game->Form_Activate(); });
  }

  // Creates the Options window as the first new game does, and lets its first preview loop end at once.
  Options& LoadOptions() {
    if (!options) platform.Next([this] { globals.StopPreview = true; });
    return OptionsForm();
  }

 protected:
  void Later(std::function<void()> activation) override { platform.Next(std::move(activation)); }
};

}  // namespace snake::testing
