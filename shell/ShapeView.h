// A widget that draws shapes held as data. A change repaints only the areas the shape left and entered,
// at most once a frame of the screen, and a paint looks only at the shapes filed under the cells of the
// area being painted, so its cost does not grow with the number of shapes elsewhere.
#pragma once
#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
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
  // Where a shape is filed. Grids of cells from 4 to 1,024 pixels square (at 96 DPI), each twice the
  // last: a shape goes once into the finest grid whose cells are at least its size, under the cell of its
  // top-left corner, so a cell holds few shapes whatever their size and a look at an area visits only the
  // cells around it. Larger shapes, and those too far out or with a size that is not a number, are looked
  // at by every look; shapes wholly left of or above the canvas are never seen and not filed.
  static constexpr int kGrids = 9;
  static constexpr int kEverywhere = kGrids, kNowhere = kGrids + 1;
  struct Place {
    int grid;
    uint64_t cell;
  };
  static Place PlaceOf(const TwipRect& area);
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

  std::array<std::unordered_map<uint64_t, std::vector<const Shape*>>, kGrids> grids_;
  std::vector<const Shape*> everywhere_;
};

}  // namespace snake
