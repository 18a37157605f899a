#include "shell/ShapeView.h"

#include <QPaintEvent>
#include <QPainter>

#include "shell/Twips.h"

namespace snake {

ShapeView::ShapeView(QWidget* parent) : QWidget(parent) {}

void ShapeView::AddShapes(std::function<void(const std::function<void(const Shape&)>&)> source) {
  sources_.push_back(std::move(source));
  update();
}

QRect ShapeView::PixelsOf(const TwipRect& area) const {
  return PixelRect(this, area.left, area.top, area.width, area.height);
}

void ShapeView::Invalidate(const TwipRect& area) {
  // A pixel of margin: the smoothed outline of a circle may touch its neighbours.
  const QRect pixels = PixelsOf(area).adjusted(-1, -1, 1, 1);
  if (pixels.intersects(rect())) update(pixels);
}

void ShapeView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.setPen(QPen(Qt::black, 0));
  for (const auto& source : sources_) {
    source([&](const Shape& shape) {
      if (!shape.Visible()) return;
      const QRect r = PixelsOf(shape.Rect());
      if (!r.adjusted(-1, -1, 1, 1).intersects(dirty)) return;
      painter.setBrush(LongColor(shape.FillColor()));
      // The outline is drawn inside the shape's own pixels, so a repaint of its area covers all of it.
      const QRect inner = r.adjusted(0, 0, -1, -1);
      if (shape.Kind() == ShapeKind::Circle) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setRenderHint(QPainter::Antialiasing, false);
      } else {
        painter.drawRect(inner);
      }
    });
  }
}

}  // namespace snake
