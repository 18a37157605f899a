#include "shell/QtPlatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "scores/SettingsStore.h"

namespace snake {

QtPlatform::QtPlatform()
    : store_(std::make_unique<SettingsStore>([](const QString& message) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Snake"), message);
      })) {
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  SeedRandom();
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::PumpEvents(double mayBlockSeconds) {
  if (mayBlockSeconds <= 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // Qt timers have whole milliseconds: sleep on the event queue until about a millisecond before the
  // deadline, then sleep the rest precisely. Pending events are handled first and end the wait at once,
  // so a handler that ran a whole game, or set a flag, is seen by the caller without delay.
  if (mayBlockSeconds < 0.0015) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::duration<double>(mayBlockSeconds));
    return;
  }
  // The kernel may end a poll of t seconds up to t/1000 late (its timer slack): long sleeps are cut
  // into half seconds, so the last one is never more than half a millisecond late.
  wakeUp_.start(int(std::min(mayBlockSeconds, 0.5) * 1000) - 1);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  wakeUp_.stop();
}

double QtPlatform::ClockSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

float QtPlatform::RandomUnit() {
  // 24 random bits fill a float's mantissa exactly, so the result is never rounded up to 1.
  return float(generator_() >> 8) * (1.0f / 16777216.0f);
}

void QtPlatform::SeedRandom() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

void QtPlatform::Beep() { QApplication::beep(); }

std::string QtPlatform::PromptForText(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) {
  bool ok = false;
  const QString text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                             QString::fromStdString(prompt), QLineEdit::Normal,
                                             QString::fromStdString(defaultText), &ok);
  return ok ? text.toStdString() : std::string();
}

std::string QtPlatform::ReadSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& defaultValue) {
  return store_->Read(application, section, key, defaultValue);
}

void QtPlatform::WriteSetting(const std::string& application, const std::string& section,
                              const std::string& key, const std::string& value) {
  store_->Write(application, section, key, value);
}

void QtPlatform::FlushSettings() { store_->Flush(); }

void QtPlatform::HoldSettings(const std::string& application, const std::function<void()>& change) {
  store_->Hold(application, change);
}

void QtPlatform::EndProgram() {
  // At once: no suspended loop resumes and nothing more is written. The store was saved whole at the
  // end of the last game.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace snake
