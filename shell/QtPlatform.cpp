#include "shell/QtPlatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QHash>
#include <QSet>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

#include "shell/EventSound.h"
#include "shell/NameFieldAccessible.h"
#include "shell/SettingsStore.h"

namespace snake {

// The keys held down now, in any of the program's windows: the ones a prompt must not take.
class KeysDown : public QObject {
 public:
  KeysDown() { qApp->installEventFilter(this); }
  ~KeysDown() override { qApp->removeEventFilter(this); }
  const QSet<int>& Keys() const { return down_; }
  bool eventFilter(QObject*, QEvent* event) override {
    // Releases made in another program's window never reach us.
    if (event->type() == QEvent::ApplicationDeactivate) down_.clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // X without detectable auto-repeat sends a release before each repeat: only the last one counts.
    if (event->type() == QEvent::KeyPress) down_.insert(key->key());
    else if (!key->isAutoRepeat()) down_.remove(key->key());
    return false;
  }

 private:
  QSet<int> down_;
};

QtPlatform::QtPlatform()
    : store_(std::make_unique<SettingsStore>(
          kProgramName,
          [](const QString& message) { QMessageBox::warning(QApplication::activeWindow(), QLatin1String(kProgramName), message); },
          // While another game holds the store: the windows repaint, and the player's input waits its turn.
          [](std::chrono::milliseconds time) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            std::this_thread::sleep_for(time);
          })),
      keysDown_(std::make_unique<KeysDown>()) {
  SeedRandom();
}

QtPlatform::~QtPlatform() = default;

void QtPlatform::PrepareEventLoop() {
  // The game's loops pump events from inside handlers, some of them run from posted events. Qt's GLib
  // event loop hands on the window system's events (a window's first expose, a key) only in a pass that
  // a wake-up of its own began, and the pass that runs a posted event has already taken the wake-up that
  // brought those events: a loop nested there would not see them until the next one (a window left
  // unpainted until the pointer moves). Qt's plain event loop hands them on in every pass. Whoever set
  // the variable keeps their choice.
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

void QtPlatform::PrepareApplication() {
  // A tick repaints a few pixels, and a flush through X shared memory waits for the X server to finish
  // with the segment (bench/README.md, figure 7): sent in the X connection itself, such small updates cost
  // both sides less. Whoever set the variable keeps their choice.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

void QtPlatform::PumpEvents(double mayBlockSeconds) {
  if (mayBlockSeconds <= 0) QCoreApplication::processEvents(QEventLoop::AllEvents);
  else clock_.HandleEventsFor(mayBlockSeconds);
}

void QtPlatform::SleepUntilEvent(const std::function<void()>& woken) {
  // Runs `woken` before the first event reaches any handler, or after the wait if Qt's own work ended it.
  class FirstEvent : public QObject {
   public:
    explicit FirstEvent(const std::function<void()>& woken) : woken_(woken) {
      QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstEvent() override { Seen(); }
    bool eventFilter(QObject*, QEvent*) override {
      Seen();
      return false;
    }

   private:
    void Seen() {
      if (seen_) return;
      seen_ = true;
      QCoreApplication::instance()->removeEventFilter(this);
      if (woken_) woken_();
    }
    const std::function<void()>& woken_;
    bool seen_ = false;
  };
  clock_.Disarm();
  FirstEvent first(woken);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

double QtPlatform::ClockSeconds() { return clock_.Seconds(); }

float QtPlatform::RandomUnit() {
  // 24 random bits fill a float's mantissa exactly, so the result is never rounded up to 1.
  return float(generator_() >> 8) * (1.0f / 16777216.0f);
}

void QtPlatform::SeedRandom() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  generator_.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

void QtPlatform::Beep() {
  // Qt's Wayland platform has no bell; on X11 the X bell stays, which a desktop may show instead of
  // playing for a player who cannot hear.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return QApplication::beep();
  if (!sound_) sound_ = std::make_unique<EventSound>();
  sound_->Bell();
}

namespace {

// Lets a key reach the prompt only once it has been pressed while the prompt is up. A player steering
// into the wall still holds the arrow when the prompt appears: its repeats would deselect the default
// name and move the caret, so the name saved would not be the one typed. A key held then is kept out
// until it is let go; any other key's repeats and release only after a press of its own here.
class KeysPressedFromNowOn : public QObject {
 public:
  explicit KeysPressedFromNowOn(const QSet<int>& held) : held_(held) { qApp->installEventFilter(this); }
  ~KeysPressedFromNowOn() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const int k = key->key();
    if (event->type() == QEvent::KeyRelease) {
      if (held_.contains(k) && !key->isAutoRepeat()) {
        held_.remove(k);
        letGoAt_.insert(k, key->timestamp());
        return true;
      }
      return held_.contains(k) || !pressed_.contains(k);
    }
    // X repeats a key as a release and a press of the same time. When Qt cannot see the press coming it
    // calls the release the last one: a press at that very time is the held key's repeat all the same.
    if (const auto letGo = letGoAt_.find(k); letGo != letGoAt_.end() && letGo.value() == key->timestamp()) {
      held_.insert(k);
      letGoAt_.erase(letGo);
      return true;
    }
    if (held_.contains(k)) {
      if (key->isAutoRepeat()) return true;
      // Pressed anew: it was let go where we could not see it (in no window of ours, as one closed).
      held_.remove(k);
    }
    if (!key->isAutoRepeat()) pressed_.insert(k);
    return !pressed_.contains(k);
  }

 private:
  QSet<int> held_;
  QHash<int, quint64> letGoAt_;  // held keys let go, and when
  QSet<int> pressed_;
};

}  // namespace

std::string QtPlatform::PromptForText(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) {
  const KeysPressedFromNowOn freshKeys(keysDown_->Keys());
  InstallNameFieldAccessible();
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
  QMessageBox::information(QApplication::activeWindow(), QLatin1String(kProgramName), QString::fromStdString(message));
}

std::string QtPlatform::Translate(Text text, std::initializer_list<int64_t> numbers) {
  QString translated = QCoreApplication::translate(text.context, text.source);
  for (const int64_t number : numbers) translated = translated.arg(number);
  return translated.toStdString();
}

// The game keeps one store, under its own name: the application named here is always that one.
std::string QtPlatform::ReadSetting(const std::string&, const std::string& section, const std::string& key,
                                    const std::string& defaultValue) {
  return store_->Read(section, key, defaultValue);
}

void QtPlatform::WriteSetting(const std::string&, const std::string& section, const std::string& key,
                              const std::string& value) {
  store_->Write(section, key, value);
}

void QtPlatform::FlushSettings() { store_->Flush(); }

void QtPlatform::HoldSettings(const std::string&, const std::function<void()>& change) {
  store_->Hold(change);
}

void QtPlatform::EndProgram() {
  // At once: no suspended loop resumes and nothing more is written. The store was saved whole at the
  // end of the last game.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace snake
