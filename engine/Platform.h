// The platform operations: the only way the game logic reaches the clock, randomness, sound, prompts,
// the per-user store and the event pump. Qt implements it for the game, the tests script it.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Numbers.h"

namespace snake {

// A text of the game's own, in English, with the context a translation of it is filed under. Written
// SNAKE_TEXT("context", "text") so Qt's lupdate finds it (it takes the macro for QT_TRANSLATE_NOOP).
struct Text {
  const char* context;
  const char* source;
};
#define SNAKE_TEXT(context, source) (::snake::Text{context, source})

// `text` with %1, %2... replaced by `numbers` in order, in plain decimal.
inline std::string FillIn(std::string text, std::initializer_list<int64_t> numbers) {
  int n = 1;
  for (const int64_t number : numbers) {
    std::string mark = "%";  // appended, not "%" + text: GCC 12 takes that for an overlapping copy (-Wrestrict)
    mark += DecimalText(n++);
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
      text.replace(at, mark.size(), DecimalText(number));
  }
  return text;
}

class Platform {
 public:
  virtual ~Platform() = default;

  // Runs the handlers of all pending events. A caller that is waiting passes how long it may block for
  // the next event, so a wait sleeps instead of spinning; 0 never blocks.
  virtual void PumpEvents(double mayBlockSeconds = 0) = 0;
  // For a caller with nothing to do until something happens: sleeps until the next event arrives,
  // however long that takes, then runs `woken` and the handlers of all pending events, in that order.
  virtual void SleepUntilEvent(const std::function<void()>& woken = {}) = 0;
  // Seconds from an arbitrary start, monotonic, in double precision. Callers take absolute differences.
  virtual double ClockSeconds() = 0;
  // Uniform in [0, 1), never 1.
  virtual float RandomUnit() = 0;
  virtual void SeedRandom() = 0;
  virtual void Beep() = 0;
  // Modal; the field's text on OK, the empty text on Cancel.
  virtual std::string PromptForText(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) = 0;
  // Tells the player something in a box with an OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& message) = 0;
  virtual std::string ReadSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) = 0;
  virtual void WriteSetting(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
  // Makes what WriteSetting stored lasting. A save that fails tells the player itself, each time; the
  // game goes on either way.
  virtual void FlushSettings() = 0;
  // Runs `change` with the store of `application` held against other running copies of the game: its
  // reads see what the store holds now, and what it writes and flushes lasts before the hold ends. A
  // store that cannot be held within a few seconds runs nothing and tells the player itself. Nothing is
  // shown while the store is held.
  virtual void HoldSettings(const std::string& application, const std::function<void()>& change) {
    (void)application;
    change();
  }
  // `text` in the player's language where the game has a translation for it, filled in; English here.
  virtual std::string Translate(Text text, std::initializer_list<int64_t> numbers = {}) {
    return FillIn(text.source, numbers);
  }
  // Ends the program at once with status 0; nothing suspended resumes.
  virtual void EndProgram() = 0;
};

// Seconds since the clock read `start`, rounded to a Single: the absolute difference, so a clock that
// starts again can never stall a wait.
inline float ElapsedSince(Platform& platform, double start) {
  return static_cast<float>(std::abs(platform.ClockSeconds() - start));
}

}  // namespace snake
