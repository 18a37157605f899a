// The About window: the game's name and author, its version, how to play, and the disclaimer. Shown
// modeless; OK, Enter and Esc hide it, the frame's close button destroys it.
#pragma once
#include <QColor>
#include <QDialog>
#include <QPointF>

class QLabel;
class QPushButton;

namespace snake {

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // The whole description: what the game is, how to reach its author, and how to play.
  static QString DescriptionText();
  // "major.minor.patch" of this build.
  static QString VersionText();

  QString ShownDescription() const;

  void Form_Load();
  void cmdOK_Click();

  // Esc presses OK, as the cancel button.
  void reject() override;

  struct LineShape {
    QPointF from, to;  // twips
    QColor colour;
  };

  QLabel* picIcon = nullptr;
  QLabel* Coilquest = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QPushButton* cmdOK = nullptr;
  const LineShape Line1;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace snake
