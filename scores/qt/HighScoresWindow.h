// The High Scores window: the ten best names and scores side by side, shown only; Back hides it.
#pragma once
#include <QWidget>

#include "engine/HighScoreTable.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace snake {

class HighScoresWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HighScoresWindow(QWidget* parent = nullptr);

  // Replaces both lists with table positions 1 to 10.
  void Fill(const HighScoreArray& table);

  void BackButton_Click();
  void NamesBox_MouseDown();
  void NamesBox_MouseUp();
  void ScoresBox_MouseDown();
  void ScoresBox_MouseUp();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* NamesBox = nullptr;
  QListWidget* ScoresBox = nullptr;
  QPushButton* BackButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Enter presses the focused button, as Space does.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool forwarding_ = false;
};

}  // namespace snake
