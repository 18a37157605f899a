// A captioned frame of the Options window: it paints the shapes placed in it over its own border and
// reports the mouse in twips. The Chunk Size and Food Size frames are also their size's editor: they
// take the focus by Tab, show it, take the size keys, and offer their size to assistive technology.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Numbers.h"
#include "options/Options.h"
#include "shell/ShapeView.h"

namespace snake {

// The Options window's background, its frames' too.
inline constexpr int32_t kOptionsBackColor = Rgb(255, 255, 0);

class OptionsFrame : public ShapeView {
  Q_OBJECT
 public:
  using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;
  using KeyHandler = std::function<void(int16_t keyCode, int16_t shift)>;

  // What an editor frame edits: the size now, its range and step, and the handlers that change it.
  struct SizeEditing {
    KeyHandler keyDown;
    std::function<int32_t()> size;
    std::function<void(int32_t)> dragTo;
    int32_t least, most, step;
  };

  OptionsFrame(const QString& caption, QWidget* parent);

  const QString& Caption() const { return caption_; }
  void OnMouse(MouseHandler down, MouseHandler move, MouseHandler up);
  void EditSize(SizeEditing editing);
  const SizeEditing* Editing() const { return editing_ ? &*editing_ : nullptr; }
  // Assistive technology hears a size in whole pixels of 1/96 inch, a desktop's logical pixel at 100 %:
  // the size keys' step, and the same figure whatever the screen's DPI or the window's scale.
  static constexpr double kTwipsPerSpokenPixel = Options::kSizeKeyStep;
  static int SpokenPixels(int32_t twips);
  // The edited size in those pixels, to the nearest.
  int SizeInPixels() const;
  // A size set from outside (assistive technology), told as any other change.
  void DragSizeTo(int32_t size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Report(const MouseHandler& handler, QMouseEvent* event, Qt::MouseButtons buttons);
  // Runs a change and tells assistive technology the new size, if it moved.
  void Changing(const std::function<void()>& change);

  QString caption_;
  MouseHandler down_, move_, up_;
  std::optional<SizeEditing> editing_;
};

}  // namespace snake
