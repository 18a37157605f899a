#include "shell/GameWindow.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "engine/Numbers.h"
#include "engine/ProgramName.h"
#include "shell/Forms.h"
#include "shell/Icons.h"
#include "shell/Twips.h"

namespace snake {
namespace {

// The end-of-game notice is a notification to assistive technology, not a plain widget's "filler".
QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String("EndOfGameNotice"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

GameWindow::GameWindow(Module1& globals, Platform& platform, Windows& windows)
    : field_(new ShapeView(this)),
      //: The score line before the first game has a score; it sits at the foot of the play field.
      ScoreLabel(new QLabel(tr("Welcome!"), field_)),
      game_(globals, platform, windows, *this) {
  setWindowTitle(QLatin1String(kProgramName));
  setWindowIcon(WindowIcon());
  setObjectName(QStringLiteral("Game"));

  FillBackground(field_, Rgb(128, 255, 128));
  field_->setObjectName(QStringLiteral("PlayField"));
  //: What a screen reader calls the area the snake moves in.
  field_->setAccessibleName(tr("Play field"));
  field_->setAccessibleDescription(ScoreLabel->text());
  setCentralWidget(field_);

  //: The menus and their items: short, each with a shortcut letter (&) of its own within its menu; "..."
  //: where the item opens a window.
  QMenu* GameMenu = menuBar()->addMenu(tr("&Game"));
  QAction* OptrionsMenu = GameMenu->addAction(tr("&Options..."));
  OptrionsMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(OptrionsMenu, &QAction::triggered, this, [this] { game_.OptrionsMenu_Click(); });
  QAction* HighScoreMenu = GameMenu->addAction(tr("High &Scores..."));
  HighScoreMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(HighScoreMenu, &QAction::triggered, this, [this] { game_.HighScoreMenu_Click(); });
  GameMenu->addSeparator()->setObjectName(QStringLiteral("Divider1"));
  QAction* QuitMenu = GameMenu->addAction(tr("&Quit"));
  QuitMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(QuitMenu, &QAction::triggered, this, [this] { game_.QuitMenu_Click(); });
  QMenu* HelpMenu = menuBar()->addMenu(tr("&Help"));
  //: Coilquest is a name: keep it as it is.
  QAction* AboutMenu = HelpMenu->addAction(tr("&About Coilquest..."));
  AboutMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(AboutMenu, &QAction::triggered, this, [this] { game_.AboutMenu_Click(); });
  GameMenu->setObjectName(QStringLiteral("GameMenu"));
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
  OptrionsMenu->setObjectName(QStringLiteral("OptrionsMenu"));
  HighScoreMenu->setObjectName(QStringLiteral("HighScoreMenu"));
  QuitMenu->setObjectName(QStringLiteral("QuitMenu"));
  AboutMenu->setObjectName(QStringLiteral("AboutMenu"));

  // The client area below the menu bar, centred on the screen.
  FitToScreen(this, Game::kClientWidth, Game::kClientHeight, menuBar()->sizeHint().height());
  if (WindowScale(this) < 1) {
    QFont menus = menuBar()->font();
    menus.setPointSizeF(menus.pointSizeF() * WindowScale(this));
    menuBar()->setFont(menus);
  }
  ScoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.75 * WindowScale(this));
  ScoreLabel->setFont(font);
  ScoreLabel->setAttribute(Qt::WA_TranslucentBackground);
  ScoreLabel->adjustSize();
  ScoreLabel->move(0, PixelsY(this, 8160));

  static const bool noticeFactory = (QAccessible::installFactory(&NoticeAccessible), true);
  (void)noticeFactory;
  endNotice_ = new QWidget;  // named before assistive technology first looks at it
  endNotice_->setObjectName(QStringLiteral("EndOfGameNotice"));
  endNotice_->setParent(field_);
  endNotice_->setAttribute(Qt::WA_TransparentForMouseEvents);
  endNotice_->resize(1, 1);
  endNotice_->hide();

  const QSize client(PixelsX(this, Game::kClientWidth), PixelsY(this, Game::kClientHeight));
  resize(client.width(), client.height() + menuBar()->sizeHint().height());
  CentreOnScreen(this);
  game_.Form_Load();
}

void GameWindow::GameEnded(int32_t score) {
  // Shown anew, a notification is spoken at once by a screen reader, wherever the focus is.
  //: Spoken by a screen reader when a game ends; %1 is the game's score.
  endNotice_->setAccessibleName(tr("Game over. Score: %1").arg(score));
  endNotice_->hide();
  endNotice_->show();
}

float GameWindow::Width() const { return ToSingle(frameGeometry().width() * TwipsPerPixelX(this)); }
float GameWindow::Height() const { return ToSingle(frameGeometry().height() * TwipsPerPixelY(this)); }
float GameWindow::FieldWidth() const { return ToSingle(field_->width() * TwipsPerPixelX(this)); }
float GameWindow::FieldHeight() const { return ToSingle(field_->height() * TwipsPerPixelY(this)); }

std::string GameWindow::ScoreCaption() const { return ScoreLabel->text().toStdString(); }

void GameWindow::SetScoreCaption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (text == ScoreLabel->text()) return;
  ScoreLabel->setText(text);
  ScoreLabel->adjustSize();  // the label sizes itself to its text
  field_->setAccessibleDescription(text);
}

float GameWindow::ScoreLabelTop() const { return ToSingle(ScoreLabel->y() * TwipsPerPixelY(this)); }

void GameWindow::SetScoreLabelTop(float top) { ScoreLabel->move(ScoreLabel->x(), PixelsY(this, top)); }

float GameWindow::ScoreLabelHeight() const { return ToSingle(ScoreLabel->height() * TwipsPerPixelY(this)); }

void GameWindow::keyPressEvent(QKeyEvent* event) {
  // Every auto-repeat counts as a press of its own.
  game_.Form_KeyDown(VirtualKey(event->key()), ShiftCode(event->modifiers()));
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  OuterSizeMayHaveChanged(true);
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window manager reports its frame after the first showing, with a move: the outer size the
  // play field hangs on has changed then, though the window itself has not.
  OuterSizeMayHaveChanged(false);
}

void GameWindow::OuterSizeMayHaveChanged(bool resized) {
  // A hidden window (Options is open) is reported without the window manager's frame: that size is
  // none the player sees, and the score line must not move for it.
  if (isHidden()) return;
  const QSize outer = frameGeometry().size();
  if (!resized && outer == outerSizeSeen_) return;
  outerSizeSeen_ = outer;
  game_.Form_Resize();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  game_.Form_Unload();
}

}  // namespace snake
