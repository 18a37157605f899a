// Stand-ins for the benchmarks: a platform whose pump only calls a hook (no events, no sleeping) and a wide
// main window that is plain data. The program's windows are the tests' LogicWindows on these.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/game/Game.h"
#include "options/Options.h"
#include "tests/support/ScriptedWindows.h"

namespace snake::bench {

class QuietPlatform : public Platform {
 public:
  // Called by every pump with the time the caller may block; the benchmarks end loops from here.
  std::function<void(double)> onPump;
  long long randoms = 0;

  void PumpEvents(double mayBlockSeconds) override {
    if (onPump) onPump(mayBlockSeconds);
  }
  void SleepUntilEvent(const std::function<void()>& woken) override {
    if (woken) woken();
    if (onPump) onPump(0);
  }
  double ClockSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  float RandomUnit() override {
    ++randoms;
    return float(generator_() >> 8) * (1.0f / 16777216.0f);
  }
  void SeedRandom() override {}
  void Beep() override {}
  std::string PromptForText(const std::string&, const std::string&, const std::string& d) override { return d; }
  void ShowMessage(const std::string&) override {}
  std::string ReadSetting(const std::string&, const std::string&, const std::string&,
                          const std::string& d) override {
    return d;
  }
  void WriteSetting(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void FlushSettings() override {}
  void EndProgram() override { std::abort(); }

 private:
  std::mt19937 generator_{12345};
};

struct NoCanvas : ShapeCanvas {
  void ShapeMoved(const Shape&, const TwipRect*, const TwipRect*) override {}
};

// A main window of any size; `onCaption` sees every score caption the loop sets.
struct WideView : GameView {
  float width = 1e6f, height = 1e6f;
  std::string caption;
  std::function<void()> onCaption;
  NoCanvas canvas;
  float Width() const override { return width; }
  float Height() const override { return height; }
  float FieldWidth() const override { return width; }  // no frame: the field is the whole window
  float FieldHeight() const override { return height; }
  ShapeCanvas* Canvas() override { return &canvas; }
  std::string ScoreCaption() const override { return caption; }
  void SetScoreCaption(const std::string& c) override {
    caption = c;
    if (onCaption) onCaption();
  }
  float ScoreLabelTop() const override { return 0; }
  void SetScoreLabelTop(float) override {}
  float ScoreLabelHeight() const override { return 315; }
  void GameEnded(int32_t) override {}
};

using testing::FakeOptionsView;
using testing::LogicWindows;

// Sets the chunk size and the speed as the Options window would, on its logic.
inline void SetChunkAndSpeed(Options& options, Module1& globals, int chunk, int speed) {
  options.Snake[0].Move(options.Snake[0].Left(), options.Snake[0].Top(), float(chunk), float(chunk));
  // Writing the value the slider already has raises no Change: the handler is then called directly.
  if (options.SpeedSlider.Value() == speed)
    options.SpeedSlider_Change();
  else
    options.SpeedSlider.SetValue(speed);
  globals.StepSize = chunk;
}

}  // namespace snake::bench
