// The platform operations on Qt: the event pump that sleeps between events, a monotonic clock, the
// generator, the beep, the name prompt and the per-user store.
#pragma once
#include <memory>
#include <random>

#include "engine/Platform.h"
#include "engine/ProgramName.h"
#include "shell/TickClock.h"

namespace snake {

class SettingsStore;
class KeysDown;
class EventSound;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // Settings Qt reads when the application object is made: call these before making it. The event loop
  // is the game's and every widget test's; the graphics setting only the game's.
  static void PrepareEventLoop();
  static void PrepareApplication();

  void PumpEvents(double mayBlockSeconds) override;
  void SleepUntilEvent(const std::function<void()>& woken) override;
  double ClockSeconds() override;
  float RandomUnit() override;
  void SeedRandom() override;
  void Beep() override;
  std::string PromptForText(const std::string& prompt, const std::string& title,
                            const std::string& defaultText) override;
  void ShowMessage(const std::string& message) override;
  std::string Translate(Text text, std::initializer_list<int64_t> numbers) override;
  std::string ReadSetting(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& defaultValue) override;
  void WriteSetting(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& value) override;
  void FlushSettings() override;
  void HoldSettings(const std::string& application, const std::function<void()>& change) override;
  [[noreturn]] void EndProgram() override;

 private:
  TickClock clock_;
  std::mt19937 generator_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<KeysDown> keysDown_;
  std::unique_ptr<EventSound> sound_;  // where the platform has no bell
};

}  // namespace snake
