// A widget that draws shapes held as data. A change repaints only the areas the shape left and entered,
// at most once a frame of the screen, and a paint looks only at the shapes filed under the cells of the
// area being painted, so its cost does not grow with the number of shapes elsewhere.
#pragma once
#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Shape.h"

namespace snake {

class ShapeView : public QWidget, public ShapeCanvas {
  Q_OBJECT
 public:
  explicit ShapeView(QWidget* parent = nullptr);

  void ShapeMoved(const Shape& shape, const TwipRect* before, const TwipRect* after) override;
  QRect PixelsOf(const TwipRect& area) const;
  // The painted shapes over an area, in painting order.
  std::vector<const Shape*> ShapesOver(const TwipRect& area) const;
  // A frame of the screen the view is on: changes are painted at most once in it.
  qint64 FrameNanoseconds() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  using Cell = int64_t;
  template <typename Visit>
  static void ForEachCell(const TwipRect& area, Visit visit);
  void File(const Shape& shape, const TwipRect& area);
  void Unfile(const Shape& shape, const TwipRect& area);
  void Repaint();
  void RepaintPending();

  // Changes not yet handed to Qt, whether a paint is asked for and not yet done, the time from which the
  // next may be asked for, and a paint for the last changes should no further change come.
  QRegion pending_;
  bool paintAsked_ = false;
  QElapsedTimer clock_;
  qint64 nextFrame_ = 0;
  QTimer lastChange_;

  std::unordered_map<Cell, std::vector<const Shape*>> cells_;
};

}  // namespace snake
