#include "shell/AboutWindow.h"

#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "engine/Numbers.h"
#include "shell/Forms.h"
#include "shell/Icons.h"
#include "shell/Twips.h"
#include "shell/Version.h"

namespace snake {
namespace {

QLabel* MakeLabel(QWidget* form, const char* name, const QString& text, bool blackText) {
  auto* label = new QLabel(text, form);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  if (blackText) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, LongColor(Rgb(0, 0, 0)));
    label->setPalette(palette);
  }
  return label;
}

// Shrinks the font of a word-wrapped label until its whole text fits the label's box.
void FitText(QLabel* label) {
  QFont font = label->font();
  for (int pixels = QFontInfo(font).pixelSize(); label->heightForWidth(label->width()) > label->height() && pixels > 6;) {
    font.setPixelSize(--pixels);
    label->setFont(font);
  }
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Line1{QPointF(360, 2880), QPointF(5280, 2880), LongColor(Rgb(255, 128, 0))} {
  setObjectName(QStringLiteral("frmAbout"));
  //: The About window's title. Coilquest is a name: keep it as it is.
  setWindowTitle(tr("About Coilquest"));
  setWindowIcon(WindowIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  FillBackground(this, Rgb(192, 0, 0));
  FitFixedToScreen(this, 5730, 3780);
  UseOldDesktopFace(this);
  setCursor(PointerA());

  // Created first: first in the tab order, so it has the focus when the window opens.
  //: A small button: keep it short.
  cmdOK = new QPushButton(tr("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  DrawDottedFocus(cmdOK);
  PlaceInTwips(cmdOK, 4245, 3240, 1260, 345);
  connect(cmdOK, &QPushButton::clicked, this, &AboutWindow::cmdOK_Click);

  picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picIcon->setLineWidth(2);
  QPixmap icon = WindowIconPicture(devicePixelRatioF());
  icon.setDevicePixelRatio(icon.devicePixelRatio() / WindowScale(this));  // smaller with a scaled window
  picIcon->setPixmap(icon);
  picIcon->setCursor(PointerB());
  picIcon->move(PixelsX(this, 240), PixelsY(this, 240));
  picIcon->adjustSize();  // fits its picture, as a picture box does

  //: The game's name and its author's. Quorl Brackle is a person's name: keep it as it is. One line of
  //: a narrow box.
  Coilquest = MakeLabel(this, "Coilquest", tr("Snake by Quorl Brackle"), true);
  // One line high: its box ends where the version's begins, as a reader going by position expects.
  PlaceInTwips(Coilquest, 1050, 240, 3885, 360);
  lblVersion = MakeLabel(this, "lblVersion", QString(), false);
  PlaceInTwips(lblVersion, 1050, 600, 3885, 225);
  lblDescription = MakeLabel(this, "lblDescription", DescriptionText(), true);
  PlaceInTwips(lblDescription, 1050, 840, 4605, 2010);
  // Laid out for a smaller system font than most desktops use today: the instructions must not be cut off.
  FitText(lblDescription);
  //: The disclaimer at the foot of About, beside OK: at most two short lines.
  lblDisclaimer = MakeLabel(this, "lblDisclaimer", tr("Warning: ... blah blah blah; use at your own risk."), true);
  PlaceInTwips(lblDisclaimer, 240, 3120, 3870, 825);

  cmdOK->setFocus();
  CentreOnScreen(this);

  // Creating the window loads it.
  Form_Load();
}

QString AboutWindow::DescriptionText() {
  // The blanks wrap the instructions onto a paragraph of their own: not the translator's.
  //: What the game is, in the author's own words (the spelling is his).
  const QString what = tr("An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware "
                          "please give it to all your friends and look out for my other games that are a hell of "
                          "a lot better.");
  //: Follows the sentence before it: keep the blank it begins with.
  const QString comments = tr(" Send comments and ideas to the author through the game's project page.");
  return what + comments + QString(160, QLatin1Char(' ')) +
         //: How to play. The whole description must fit its box, whose text shrinks to make it fit.
         tr("You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your "
            "score is calculated from the options you choose and the number of chunks you manage to give "
            "your snake.");
}

QString AboutWindow::VersionText() {
  return QString::fromStdString(DecimalText(kVersionMajor) + "." + DecimalText(kVersionMinor) + "." +
                                DecimalText(kVersionRevision));
}

QString AboutWindow::ShownDescription() const { return lblDescription->text(); }

void AboutWindow::Form_Load() {
  lblVersion->setText(VersionText());
  //: What a screen reader says for the version in About; %1 is the version (1.1.5). Keep three words
  //: or more: a screen reader leaves shorter texts of a dialog unread when it opens.
  lblVersion->setAccessibleName(tr("Version number %1").arg(VersionText()));
}

void AboutWindow::cmdOK_Click() { hide(); }

void AboutWindow::reject() { cmdOK->click(); }

void AboutWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(Line1.colour, 0));
  painter.drawLine(QPoint(PixelsX(this, Line1.from.x()), PixelsY(this, Line1.from.y())),
                   QPoint(PixelsX(this, Line1.to.x()), PixelsY(this, Line1.to.y())));
}

}  // namespace snake
