// A widget that draws shapes held as data. A change repaints only the areas the shape left and entered,
// and painting visits only the shapes inside the area being painted.
#pragma once
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/Shape.h"

namespace snake {

class ShapeView : public QWidget, public ShapeCanvas {
  Q_OBJECT
 public:
  explicit ShapeView(QWidget* parent = nullptr);

  // Shapes are painted in the order their sources were added; a source lists its shapes in order.
  void AddShapes(std::function<void(const std::function<void(const Shape&)>&)> source);
  void Invalidate(const TwipRect& area) override;
  QRect PixelsOf(const TwipRect& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<std::function<void(const std::function<void(const Shape&)>&)>> sources_;
};

}  // namespace snake
