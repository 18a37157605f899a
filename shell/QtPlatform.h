// The platform operations on Qt: the event pump that sleeps between events, a monotonic clock, the
// generator, the beep, the name prompt and the per-user store.
#pragma once
#include <QTimer>
#include <chrono>
#include <memory>
#include <random>

#include "engine/Platform.h"

namespace snake {

class SettingsStore;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // Settings Qt reads when the application object is made: call this before making it.
  static void PrepareApplication();

  void PumpEvents(double mayBlockSeconds) override;
  double ClockSeconds() override;
  float RandomUnit() override;
  void SeedRandom() override;
  void Beep() override;
  std::string PromptForText(const std::string& prompt, const std::string& title,
                            const std::string& defaultText) override;
  void ShowMessage(const std::string& message) override;
  std::string ReadSetting(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& defaultValue) override;
  void WriteSetting(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& value) override;
  void FlushSettings() override;
  void HoldSettings(const std::string& application, const std::function<void()>& change) override;
  [[noreturn]] void EndProgram() override;

 protected:
  // How long before a short wait's deadline the pump stops sleeping and spins; waits shorter than
  // kSpinWhole are spun from the start.
  static constexpr std::chrono::microseconds kSpinMargin{80};
  static constexpr double kSpinWhole = 0.0005;

 private:
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::mt19937 generator_;
  QTimer wakeUp_;
  std::unique_ptr<SettingsStore> store_;
};

}  // namespace snake
