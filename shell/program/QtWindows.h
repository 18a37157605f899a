// The program's windows on Qt: created by their first use, hidden, shown and unloaded, and the
// activation rule: Form_Activate runs as a later event, only when the active window changes from one
// of the program's windows to another (a closing prompt or a return from another program is none).
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/Module1.h"
#include "engine/Windows.h"
#include "engine/Platform.h"

namespace snake {

class AboutWindow;
class GameWindow;
class HighScoresWindow;
class OptionsWindow;

class QtWindows : public QObject, public Windows {
  Q_OBJECT
 public:
  QtWindows(Module1& globals, Platform& platform);
  ~QtWindows() override;

  // Creates the main window (its Form_Load runs) and shows it; its activation starts the first game.
  void Start();

  Options& OptionsForm() override;
  GameState& GameForm() override;
  bool IsLoaded(FormId form) const override;
  void Show(FormId form) override;
  void Hide(FormId form) override;
  void Unload(FormId form) override;
  void ShowHighScores(const HighScoreArray& table) override;

  GameWindow* TheGameWindow() const;
  OptionsWindow* TheOptionsWindow() const;
  AboutWindow* TheAboutWindow() const;
  HighScoresWindow* TheHighScoresWindow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* Widget(FormId form) const;
  QWidget* Create(FormId form);

  Module1& globals_;
  Platform& platform_;
  QPointer<GameWindow> game_;
  QPointer<OptionsWindow> options_;
  QPointer<AboutWindow> about_;
  QPointer<HighScoresWindow> highScores_;
  QPointer<QWidget> lastActive_;
  std::vector<std::unique_ptr<QWidget>> retired_;
};

}  // namespace snake
