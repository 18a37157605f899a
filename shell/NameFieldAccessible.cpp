/*
 * Gives the line edit of a QInputDialog an accessible interface that reads everything live from
 * the line edit: its text, selection, caret, character boxes and edits. The factory answers only
 * for such line edits. interface_cast hands out the text and editable-text faces of the same
 * object, and no state is kept beside the widget.
 */
#include "shell/NameFieldAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QInputDialog>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace snake {
namespace {

// Qt's own interface reports the attributes of each character as an empty run, which Orca joins into a
// line one character short: the selected default "Quorl" was read "Quor selected". This one reports the
// whole text as one run and is otherwise the line edit as Qt shows it.
class NameFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit NameFieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  // The base returns only QAccessibleWidget's own interfaces, so the text faces must be handed out
  // here or a screen reader never finds them.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // Editable follows the line edit's read-only flag; selectable text is always reported.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) Edit()->setText(text);
  }

  // `mid` takes a length, hence end - start: on "Quorl", 1..3 gives "uo".
  QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
  int characterCount() const override { return int(Edit()->text().size()); }
  // One run with no attributes for any offset: on "Quorl" it is 0..5.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  // A line edit holds at most one selection, so only index 0 answers. Selecting "orl" in "Quorl"
  // gives 2..5; any other case leaves 0..0.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start = Edit()->selectionStart();
    *end = *start + int(Edit()->selectedText().size());
  }
  // There is only one selection to set, so adding one replaces it.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }
  // QLineEdit takes a start and a length, not an end.
  void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  // Offsets outside the text give an empty rectangle. The shift turns layout x into widget x:
  // caret at 40 on screen and 30 in the layout gives shift 10, so a character at 12..18 is boxed
  // at 22..28. min and abs keep the width positive where right lies left of left.
  QRect characterRect(int offset) const override {
    const QString all = Edit()->text();
    if (offset < 0 || offset >= all.size()) return {};
    // Laid out again and measured from the cursor, which knows how far the text is scrolled; the cursor
    // stands in the middle of the rectangle the line edit gives for it.
    QTextLayout layout(all, Edit()->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal cursorX = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    const qreal shift = cursorX - line.cursorToX(Edit()->cursorPosition());
    const qreal left = line.cursorToX(offset) + shift, right = line.cursorToX(offset + 1) + shift;
    const QRectF box(std::min(left, right), Edit()->textMargins().top(), std::abs(right - left), line.height());
    return box.toAlignedRect().translated(Edit()->mapToGlobal(QPoint(0, 0)));
  }
  // Screen readers give a global point; the line edit wants its own coordinates.
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
  // Scrolls the end into view, then the start, leaving the caret at `start`.
  void scrollToSubstring(int start, int end) override {
    Edit()->setCursorPosition(end);
    Edit()->setCursorPosition(start);
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // Insert and delete both come here: insertText(2, "x") on "Quorl" gives "Quxorl".
  void replaceText(int start, int end, const QString& text) override {
    Edit()->setText(Edit()->text().replace(start, end - start, text));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

// Anything else gets nullptr, so Qt's own factories answer for it.
QAccessibleInterface* NameFieldFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLineEdit") || !qobject_cast<QInputDialog*>(object->parent())) return nullptr;
  return new NameFieldAccessible(static_cast<QLineEdit*>(object));
}

}  // namespace

void InstallNameFieldAccessible() {
  // The static is initialised once, so the factory is installed on the first call only.
  static const bool installed = (QAccessible::installFactory(&NameFieldFactory), true);
  (void)installed;
}

}  // namespace snake
