#include "shell/Forms.h"

#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QScreen>

#include "shell/Twips.h"

namespace snake {
namespace {

// Where the frame's corner goes for the frame to be centred on the screen's available area.
QPoint CentredFrameCorner(const QWidget* window) {
  const QScreen* screen = window->screen();
  QRect frame(QPoint(), window->frameGeometry().size());
  if (screen) frame.moveCenter(screen->availableGeometry().center());
  return frame.topLeft();
}

// Centres the window again once the window manager has framed it, then stops watching.
class CentreWhenFramed : public QObject {
 public:
  explicit CentreWhenFramed(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->isVisible() && window->frameGeometry().size() != window->size()) {
      window->removeEventFilter(this);
      window->move(CentredFrameCorner(window));
    }
    return false;
  }
};

// The desktop's style, with a dotted ring inside a focused button.
class DottedFocusStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
    painter->restore();
  }
};

}  // namespace

void CentreOnScreen(QWidget* window) {
  window->move(CentredFrameCorner(window));  // until it is on screen: the frame's corner
  if (!window->isVisible()) new CentreWhenFramed(window);
}

void FillBackground(QWidget* widget, int32_t color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, LongColor(color));
  palette.setColor(QPalette::WindowText, Qt::black);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void DrawDottedFocus(QWidget* button) {
  auto* style = new DottedFocusStyle;
  style->setParent(button);
  button->setStyle(style);
}

int16_t ButtonCode(Qt::MouseButtons buttons) {
  return int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                 (buttons & Qt::MiddleButton ? 4 : 0));
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                 (modifiers & Qt::AltModifier ? 4 : 0));
}

}  // namespace snake
