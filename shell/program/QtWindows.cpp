#include "shell/program/QtWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPixmapCache>

#include "options/qt/OptionsWindow.h"
#include "scores/qt/HighScoresWindow.h"
#include "shell/AboutWindow.h"
#include "shell/GameWindow.h"

namespace snake {

QtWindows::QtWindows(Module1& globals, Platform& platform) : globals_(globals), platform_(platform) {
  qApp->installEventFilter(this);
}

QtWindows::~QtWindows() {
  qApp->removeEventFilter(this);
  for (QWidget* w : {Widget(FormId::About), Widget(FormId::HighScores), Widget(FormId::Options),
                     Widget(FormId::Game)})
    delete w;
  retired_.clear();
}

void QtWindows::Start() {
  Create(FormId::Game);
  game_->show();
}

QWidget* QtWindows::Widget(FormId form) const {
  switch (form) {
    case FormId::About: return about_;
    case FormId::HighScores: return highScores_;
    case FormId::Options: return options_;
    case FormId::Game: return game_;
  }
  return nullptr;
}

namespace {

// The style keeps the pictures it painted a window's buttons and frames with, keyed by that window's
// palette; every new About or High Scores window has a palette of its own, so what the closed one left
// could never be used again and would only grow the program each time one opens. Forgetting them all
// costs a repaint of a few bevels.
QWidget* ForgettingStylePicturesWhenClosed(QWidget* window) {
  QObject::connect(window, &QObject::destroyed, [] { QPixmapCache::clear(); });
  return window;
}

}  // namespace

QWidget* QtWindows::Create(FormId form) {
  if (QWidget* existing = Widget(form)) return existing;
  switch (form) {
    case FormId::About:
      // Its Form_Load runs in the constructor: creation loads it.
      about_ = new AboutWindow();
      return ForgettingStylePicturesWhenClosed(about_);
    case FormId::HighScores:
      highScores_ = new HighScoresWindow();
      return ForgettingStylePicturesWhenClosed(highScores_);
    case FormId::Options: {
      auto* created = new OptionsWindow(globals_, platform_, *this);
      // Registered before its Form_Load, which pumps events: uses from inside find the window loaded.
      options_ = created;
      created->Logic().Form_Load();
      return created;  // alive even if a quitting loop unloaded it meanwhile
    }
    case FormId::Game:
      game_ = new GameWindow(globals_, platform_, *this);
      return game_;
  }
  return nullptr;
}

Options& QtWindows::OptionsForm() { return static_cast<OptionsWindow*>(Create(FormId::Options))->Logic(); }

GameState& QtWindows::GameForm() { return static_cast<GameWindow*>(Create(FormId::Game))->Logic(); }

GameWindow* QtWindows::TheGameWindow() const { return game_; }
OptionsWindow* QtWindows::TheOptionsWindow() const { return options_; }
AboutWindow* QtWindows::TheAboutWindow() const { return about_; }
HighScoresWindow* QtWindows::TheHighScoresWindow() const { return highScores_; }

bool QtWindows::IsLoaded(FormId form) const { return Widget(form) != nullptr; }

void QtWindows::Show(FormId form) {
  QWidget* w = Create(form);
  if (!w) return;  // an Options window unloaded while it loaded
  w->show();
  w->raise();
  w->activateWindow();
}

void QtWindows::Hide(FormId form) {
  if (QWidget* w = Widget(form)) w->hide();
}

void QtWindows::Unload(FormId form) {
  QWidget* w = Widget(form);
  if (!w) return;
  w->hide();
  switch (form) {
    case FormId::About: about_ = nullptr; break;
    case FormId::HighScores: highScores_ = nullptr; break;
    case FormId::Options: options_ = nullptr; break;
    case FormId::Game: game_ = nullptr; break;
  }
  // Its handlers or loops may still be on the stack, so it is only retired: no longer one of the
  // program's windows, destroyed with QtWindows. Only a quitting program unloads these.
  retired_.emplace_back(w);
}

void QtWindows::ShowHighScores(const HighScoreArray& table) {
  static_cast<HighScoresWindow*>(Create(FormId::HighScores))->Fill(table);
  Show(FormId::HighScores);
}

bool QtWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    const bool ours = w->isWindow() && (w == game_ || w == options_ || w == about_ || w == highScores_);
    if (ours && w != lastActive_) {
      lastActive_ = w;
      // A later event, never inside the Show that caused it.
      if (w == game_)
        QMetaObject::invokeMethod(w, [this] { if (game_) game_->Logic().Form_Activate(); }, Qt::QueuedConnection);
      else if (w == options_)
        QMetaObject::invokeMethod(w, [this] { if (options_) options_->Logic().Form_Activate(); },
                                  Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace snake
