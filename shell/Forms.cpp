#include "shell/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QScreen>
#include <QStyleFactory>
#include <cmath>

#include "engine/KeyCodes.h"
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

// A dotted ring round `rect`, in black or white, whichever stands out more from `behind`: 4.6:1 at the
// least.
void DottedRing(QPainter* painter, const QRect& rect, const QColor& behind) {
  const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  const double luminance =
      0.2126 * linear(behind.redF()) + 0.7152 * linear(behind.greenF()) + 0.0722 * linear(behind.blueF());
  painter->save();
  painter->setPen(QPen(luminance > 0.179 ? Qt::black : Qt::white, 1, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(rect);
  painter->restore();
}

// The control's style with the focus drawn as the dotted ring instead of the style's own.
class DottedFocusStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button || !(option->state & State_HasFocus))
      return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionButton plain = *button;
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    DottedRing(painter, option->rect.adjusted(4, 4, -5, -5), option->palette.color(QPalette::Button));
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider || !(option->state & State_HasFocus))
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    QStyleOptionSlider plain = *slider;
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawComplexControl(control, &plain, painter, widget);
    DottedRing(painter, option->rect.adjusted(0, 0, -1, -1), option->palette.color(QPalette::Window));
  }

  // What a style draws round the current row of a list that has the focus.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    DottedRing(painter, option->rect.adjusted(0, 0, -1, -1), option->palette.color(QPalette::Base));
  }
};

}  // namespace

void FitToScreen(QWidget* window, double width, double height, int extraHeight) {
  window->setProperty(kWindowScale, QVariant());
  const QRect room = window->screen() ? window->screen()->availableGeometry() : QRect();
  // A title bar and borders, whose size only the window manager knows before the window is framed, and
  // as much again: a window manager may place a window a title bar lower than asked where the desktop is
  // scaled (openbox at 1.25 and 1.5).
  constexpr int frameHeight = 64, frameWidth = 8;
  if (room.isEmpty()) return;
  const double scale = std::min({1.0, (room.width() - frameWidth) / (width / TwipsPerPixelX(window)),
                                 (room.height() - frameHeight - extraHeight) / (height / TwipsPerPixelY(window))});
  window->setProperty(kWindowScale, std::max(scale, 0.25));
}

void FitFixedToScreen(QWidget* window, double width, double height) {
  FitToScreen(window, width, height);
  window->setFixedSize(PixelsX(window, width), PixelsY(window, height));
}

void UseOldDesktopFace(QWidget* window) {
  QFont face = QApplication::font();
  face.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans")});
  face.setPointSizeF(8 * WindowScale(window));
  window->setFont(face);
}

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

void DrawDottedFocus(QWidget* control, const QString& baseStyle) {
  auto* style = new DottedFocusStyle(baseStyle.isEmpty() ? nullptr : QStyleFactory::create(baseStyle));
  style->setParent(control);
  control->setStyle(style);
}

int16_t ButtonCode(Qt::MouseButtons buttons) {
  return int16_t((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                 (buttons & Qt::MiddleButton ? 4 : 0));
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers) {
  return int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                 (modifiers & Qt::AltModifier ? 4 : 0));
}

int16_t VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return int16_t(vbKeyA + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return int16_t(vbKey0 + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return int16_t(vbKeyF1 + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_CapsLock: return vbKeyCapital;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return 0;  // still a key: after a game it starts the next one
  }
}

}  // namespace snake
