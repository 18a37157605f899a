#include "shell/QtPlatform.h"

#include <sys/prctl.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

#include "shell/SettingsStore.h"

namespace snake {

QtPlatform::QtPlatform()
    : store_(std::make_unique<SettingsStore>([](const QString& message) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Snake"), message);
      })) {
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
  // The kernel lets this thread's sleeps end up to 50 µs late by default, to batch wake-ups; at the
  // shortest ticks that alone would cost a sixth of the game's speed. Best effort: without it ticks are
  // only later.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  SeedRandom();
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::PrepareApplication() {
  // A tick repaints a few pixels. Through X shared memory, each flush of them waited for the X server to
  // finish with the segment: about 85 µs a tick here, a quarter of the shortest tick, and more of the
  // server's CPU. Sent in the X connection itself, such small updates cost both sides less. Whoever set
  // the variable keeps their choice.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void QtPlatform::PumpEvents(double mayBlockSeconds) {
  using Clock = std::chrono::steady_clock;
  if (mayBlockSeconds <= 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return;
  }
  // Qt timers have whole milliseconds: sleep on the event queue until a millisecond or two before the
  // deadline, then sleep the rest precisely. Pending events are handled first and end the wait at once,
  // so a handler that ran a whole game, or set a flag, is seen by the caller without delay.
  if (mayBlockSeconds < 0.002) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mayBlockSeconds));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Even without slack a sleeping thread wakes some tens of microseconds late here (the scheduler,
    // the virtual machine's timer), and now and then much later when the cores are busy: sleep until
    // shortly before the deadline and spin the rest, which costs the margin once a tick. Waits of under
    // half a millisecond, which only the fastest settings have, are spun whole: sleeping them lost 3 to
    // 13% of the set rate at 375 µs ticks.
    const Clock::time_point wake = deadline - kSpinMargin;
    if (mayBlockSeconds >= kSpinWhole && Clock::now() < wake) std::this_thread::sleep_until(wake);
    while (Clock::now() < deadline) {
    }
    return;
  }
  // The kernel may end a poll of t seconds up to t/1000 late (its timer slack, if it could not be cut):
  // long sleeps are cut into half seconds, so the last one is never more than half a millisecond late.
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
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  // A line edit keeps 32767 characters by default; the table keeps a name of any length.
  if (auto* field = dialog.findChild<QLineEdit*>()) field->setMaxLength(std::numeric_limits<int>::max());
  dialog.setTextValue(QString::fromStdString(defaultText));
  return dialog.exec() == QDialog::Accepted ? dialog.textValue().toStdString() : std::string();
}

void QtPlatform::ShowMessage(const std::string& message) {
  QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Snake"), QString::fromStdString(message));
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
