#include "options/qt/OptionsFrame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <cmath>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "engine/Numbers.h"
#include "options/qt/OptionsWindow.h"
#include "shell/Forms.h"
#include "shell/Twips.h"

namespace snake {
namespace {

// A frame as assistive technology sees it: a group named after its caption, and an editor frame a slider
// with the size in whole desktop pixels as its value (OptionsFrame::SizeInPixels), the unit in its name
// and value text for a screen reader to say. Setting the value drags the size there. It asks the frame
// afresh each time: Qt keeps one interface per widget, made perhaps before the frame became an editor.
class FrameAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit FrameAccessible(OptionsFrame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

  QAccessible::Role role() const override { return Editing() ? QAccessible::Slider : QAccessible::Grouping; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && Editing()) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (!Editing()) return QAccessibleWidget::text(t);
    //: A size editor's name for a screen reader; %1 is its frame's caption ("Chunk Size").
    if (t == QAccessible::Name) return OptionsFrame::tr("%1 in pixels").arg(Frame()->Caption());
    if (t == QAccessible::Value) {
      const int pixels = Frame()->SizeInPixels();
      //: A size as a screen reader says it: %n whole pixels of 1/96 inch (a desktop's pixel at 100 %).
      return OptionsFrame::tr("%n pixels", nullptr, pixels);
    }
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Editing() ? QVariant(Frame()->SizeInPixels()) : QVariant(); }
  void setCurrentValue(const QVariant& value) override {
    Frame()->DragSizeTo(int32_t(std::lround(value.toDouble() * OptionsFrame::kTwipsPerSpokenPixel)));
  }
  QVariant maximumValue() const override { return Pixels(&OptionsFrame::SizeEditing::most); }
  QVariant minimumValue() const override { return Pixels(&OptionsFrame::SizeEditing::least); }
  QVariant minimumStepSize() const override { return Editing() ? QVariant(1) : QVariant(); }

 private:
  QVariant Pixels(int32_t OptionsFrame::SizeEditing::*twips) const {
    return Editing() ? QVariant(OptionsFrame::SpokenPixels(Editing()->*twips)) : QVariant();
  }
  OptionsFrame* Frame() const { return static_cast<OptionsFrame*>(widget()); }
  const OptionsFrame::SizeEditing* Editing() const { return Frame()->Editing(); }
};

QAccessibleInterface* OptionsAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("snake::OptionsFrame")) return new FrameAccessible(static_cast<OptionsFrame*>(object));
  // A plain widget is a "filler" to a screen reader: the window is a dialog with its caption.
  if (className == QLatin1String("snake::OptionsWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
  return nullptr;
}

}  // namespace

OptionsFrame::OptionsFrame(const QString& caption, QWidget* parent) : ShapeView(parent), caption_(caption) {
  static const bool factory = (QAccessible::installFactory(&OptionsAccessible), true);
  (void)factory;
  FillBackground(this, kOptionsBackColor);
  setAccessibleName(caption);
}

void OptionsFrame::OnMouse(MouseHandler down, MouseHandler move, MouseHandler up) {
  down_ = std::move(down), move_ = std::move(move), up_ = std::move(up);
  setMouseTracking(true);  // moves without a button reach the handler too
}

void OptionsFrame::EditSize(SizeEditing editing) {
  editing_ = std::move(editing);
  // Tab only: a press to drag leaves the focus where it was, as before.
  setFocusPolicy(Qt::TabFocus);
}

void OptionsFrame::DragSizeTo(int32_t size) {
  if (!editing_) return;
  Changing([&] { editing_->dragTo(std::clamp(size, editing_->least, editing_->most)); });
}

void OptionsFrame::Changing(const std::function<void()>& change) {
  const int32_t before = editing_ ? editing_->size() : 0;
  change();
  if (!editing_ || !QAccessible::isActive()) return;
  if (editing_->size() == before) return;
  QAccessibleValueChangeEvent event(this, SizeInPixels());
  QAccessible::updateAccessibility(&event);
}

int OptionsFrame::SpokenPixels(int32_t twips) { return int(std::lround(double(twips) / kTwipsPerSpokenPixel)); }

int OptionsFrame::SizeInPixels() const { return editing_ ? SpokenPixels(editing_->size()) : 0; }

void OptionsFrame::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The etched border of a group box, its top line through the middle of the caption.
    const QRect box = rect().adjusted(0, metrics.height() / 2, -1, -1);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (!caption_.isEmpty()) {
      const QRect text(7, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
      painter.fillRect(text, palette().color(QPalette::Window));
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(text, Qt::AlignCenter, caption_);
      // The focus shows as a dotted ring round the caption, drawn whatever the style thinks of it.
      if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(text.adjusted(0, 0, -1, -1));
      }
    }
  }
  ShapeView::paintEvent(event);
}

void OptionsFrame::mousePressEvent(QMouseEvent* event) {
  if (!down_) return ShapeView::mousePressEvent(event);
  Report(down_, event, event->button());
}

void OptionsFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!move_) return ShapeView::mouseMoveEvent(event);
  Report(move_, event, event->buttons());
}

void OptionsFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (!up_) return ShapeView::mouseReleaseEvent(event);
  Report(up_, event, event->button());
}

void OptionsFrame::Report(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButtons buttons) {
  const QPointF at = event->position();
  Changing([&] {
    handler(ButtonCode(buttons), ShiftCode(event->modifiers()), ToSingle(at.x() * TwipsPerPixelX(this)),
            ToSingle(at.y() * TwipsPerPixelY(this)));
  });
  event->accept();
}

void OptionsFrame::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
      if (editing_) {
        Changing([&] { editing_->keyDown(VirtualKey(event->key()), ShiftCode(event->modifiers())); });
        event->accept();
        return;
      }
      break;
    default: break;
  }
  ShapeView::keyPressEvent(event);
}

void OptionsFrame::focusInEvent(QFocusEvent* event) {
  ShapeView::focusInEvent(event);
  update();
}

void OptionsFrame::focusOutEvent(QFocusEvent* event) {
  ShapeView::focusOutEvent(event);
  update();
}

}  // namespace snake
