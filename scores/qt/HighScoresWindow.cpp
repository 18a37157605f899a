#include "scores/qt/HighScoresWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

#include "engine/Numbers.h"
#include "shell/Forms.h"
#include "shell/Icons.h"
#include "shell/Twips.h"

namespace snake {
namespace {

// ListIndex = -1: no row selected and none current.
void ClearListIndex(QListWidget* list) {
  list->setCurrentRow(-1);
  list->clearSelection();
}

// The two lists stand side by side row for row, so all ten rows must show without scrolling either
// list: the font shrinks from the default until they do.
void FitTenRows(QListWidget* list) {
  list->setUniformItemSizes(true);
  list->addItem(QStringLiteral("Quorl 0"));
  const int room = list->height() - 2 * list->frameWidth();
  QFont font = list->font();
  for (int pixels = QFontInfo(font).pixelSize(); list->sizeHintForRow(0) * 10 > room && pixels > 6;) {
    font.setPixelSize(--pixels);
    list->setFont(font);
  }
  list->clear();
}

// The best row current in each list, unselected (the window shows none selected): a list that takes the
// focus reads it first, and Down goes on to the second.
void MakeBestRowCurrent(QListWidget* list) {
  if (list->count() > 0) list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

// Tells assistive technology that the list's current row has the focus. Qt tells it only when the current
// row changes, so a list entered by Tab was heard as "list with 10 items" and its row never.
void TellCurrentRow(QListWidget* list) {
  if (!list->hasFocus() || list->currentRow() < 0) return;
  QAccessibleEvent event(list, QAccessible::Focus);
  event.setChild(list->currentRow());
  QAccessible::updateAccessibility(&event);
}

// A plain widget is a "filler" to a screen reader: the window is a window with its caption.
QAccessibleInterface* HighScoresAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("snake::HighScoresWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

}  // namespace

HighScoresWindow::HighScoresWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  static const bool factory = (QAccessible::installFactory(&HighScoresAccessible), true);
  (void)factory;
  setObjectName(QStringLiteral("HighScores"));
  //: The High Scores window's title.
  setWindowTitle(tr("High Scores"));
  setWindowIcon(WindowIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  FillBackground(this, Rgb(0, 255, 255));
  FitFixedToScreen(this, 4680, 3195);
  UseOldDesktopFace(this);

  // Created in tab order: Back first, so it takes the focus when the window opens.
  //: A small button that closes High Scores: keep it short.
  BackButton = new QPushButton(tr("Back"), this);
  BackButton->setObjectName(QStringLiteral("BackButton"));
  BackButton->setAutoDefault(false);
  BackButton->setDefault(false);
  DrawDottedFocus(BackButton);
  PlaceInTwips(BackButton, 3240, 2760, 1215, 375);
  connect(BackButton, &QPushButton::clicked, this, &HighScoresWindow::BackButton_Click);

  //: The heading over the list of names; a narrow box, one line.
  Label1 = new QLabel(tr("Name:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  PlaceInTwips(Label1, 240, 240, 1095, 255);
  //: The heading over the list of scores; a narrow box (about 80 pixels), one line.
  Label2 = new QLabel(tr("Score:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  PlaceInTwips(Label2, 3360, 240, 1215, 255);
  for (QLabel* label : {Label1, Label2}) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  NamesBox = new QListWidget(this);
  NamesBox->setObjectName(QStringLiteral("NamesBox"));
  PlaceInTwips(NamesBox, 240, 480, 3135, 1980);
  ScoresBox = new QListWidget(this);
  ScoresBox->setObjectName(QStringLiteral("ScoresBox"));
  //: What a screen reader calls the list of the ten best players' names.
  NamesBox->setAccessibleName(tr("Names"));
  //: What a screen reader calls the list of the ten best scores.
  ScoresBox->setAccessibleName(tr("Scores"));
  PlaceInTwips(ScoresBox, 3360, 480, 975, 1980);
  for (QListWidget* list : {NamesBox, ScoresBox}) {
    QPalette listPalette = list->palette();
    listPalette.setColor(QPalette::Base, LongColor(Rgb(192, 255, 255)));
    listPalette.setColor(QPalette::Text, Qt::black);
    list->setPalette(listPalette);
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    DrawDottedFocus(list);
    FitTenRows(list);
  }

  setTabOrder(BackButton, NamesBox);
  setTabOrder(NamesBox, ScoresBox);
  BackButton->setFocus();
  CentreOnScreen(this);
}

void HighScoresWindow::Fill(const HighScoreArray& table) {
  NamesBox->clear();
  ScoresBox->clear();
  for (int p = 1; p <= 10; ++p) {
    const QString name = QString::fromStdString(table[p].Name);
    const QString score = QString::number(table[p].Score);
    NamesBox->addItem(name);
    ScoresBox->addItem(score);
    //: How a screen reader says a name left empty in the high scores.
    const QString spokenName = name.isEmpty() ? tr("(no name)") : name;
    if (name.isEmpty()) NamesBox->item(p - 1)->setData(Qt::AccessibleTextRole, spokenName);
    // Two lists side by side: a screen reader in either hears the whole row, rank, name and score.
    //: A row of the high scores as a screen reader says it: %1 the rank, %2 the name, %3 the score.
    const QString row = tr("%1. %2, score %3").arg(QString::number(p), spokenName, score);
    NamesBox->item(p - 1)->setData(Qt::AccessibleDescriptionRole, row);
    ScoresBox->item(p - 1)->setData(Qt::AccessibleDescriptionRole, row);
  }
  for (QListWidget* list : {NamesBox, ScoresBox}) MakeBestRowCurrent(list);
}

void HighScoresWindow::BackButton_Click() { hide(); }

void HighScoresWindow::NamesBox_MouseDown() {
  BackButton->setFocus();
  ClearListIndex(NamesBox);
}

void HighScoresWindow::NamesBox_MouseUp() {
  BackButton->setFocus();
  ClearListIndex(NamesBox);
}

void HighScoresWindow::ScoresBox_MouseDown() {
  BackButton->setFocus();
  ClearListIndex(ScoresBox);
}

void HighScoresWindow::ScoresBox_MouseUp() {
  BackButton->setFocus();
  ClearListIndex(ScoresBox);
}

bool HighScoresWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == NamesBox || watched == ScoresBox)) {
    auto* list = static_cast<QListWidget*>(watched);
    if (list->currentRow() < 0) MakeBestRowCurrent(list);  // a press left none
    // Qt tells of the list's own focus after this event: the row is told after it, or the list's
    // announcement would cut it short.
    QMetaObject::invokeMethod(list, [list] { TellCurrentRow(list); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
  }
  const bool down = event->type() == QEvent::MouseButtonPress;
  const bool up = event->type() == QEvent::MouseButtonRelease;
  QListWidget* list = watched == NamesBox->viewport()   ? NamesBox
                      : watched == ScoresBox->viewport() ? ScoresBox
                                                         : nullptr;
  if (!list || (!down && !up) || forwarding_) return QWidget::eventFilter(watched, event);

  // The list takes the press first (it selects the row under the pointer, as any list does); the
  // handler then undoes that, so the player never sees a row selected.
  {
    const QScopedValueRollback guard(forwarding_, true);
    QCoreApplication::sendEvent(watched, event);
  }
  event->accept();
  if (list == NamesBox)
    down ? NamesBox_MouseDown() : NamesBox_MouseUp();
  else
    down ? ScoresBox_MouseDown() : ScoresBox_MouseUp();
  return true;
}

void HighScoresWindow::keyPressEvent(QKeyEvent* event) {
  // Back is no default button, so a plain window leaves Enter to its parent: here.
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HighScoresWindow::showEvent(QShowEvent* event) {
  BackButton->setFocus();
  QWidget::showEvent(event);
}

}  // namespace snake
