#include "shell/ShapeView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "shell/Twips.h"

namespace snake {

namespace {
// A cell is 240 twips square (16 pixels at 96 DPI): small enough that a cell holds few segments of the
// smallest chunk, large enough that a big shape is filed under few cells.
constexpr double kCellTwips = 240;
}  // namespace

ShapeView::ShapeView(QWidget* parent) : QWidget(parent) {
  clock_.start();
  lastChange_.setSingleShot(true);
  connect(&lastChange_, &QTimer::timeout, this, [this] {
    nextFrame_ = clock_.nsecsElapsed() + FrameNanoseconds();
    RepaintPending();
  });
}

qint64 ShapeView::FrameNanoseconds() const {
  const qreal hz = screen() ? screen()->refreshRate() : 0;
  return qint64(1e9 / (hz >= 1 ? hz : 60));
}

// A snake can move thousands of times a second, a screen shows some sixty pictures: painting each move
// costs the game and the X server a wake-up and a flush that nobody sees. Changes are gathered and
// painted with the first move of each frame; a change that no further move follows is painted at most
// two frames after the last picture, by a timer a moving snake never lets fire, so that it never wakes
// a tick's wait.
void ShapeView::Repaint() {
  // Every change of a tick goes into the picture the tick's first change asked for.
  if (paintAsked_) return RepaintPending();
  const qint64 now = clock_.nsecsElapsed(), frame = FrameNanoseconds();
  if (now < nextFrame_) {
    if (!lastChange_.isActive()) lastChange_.start(int((nextFrame_ + frame - now) / 1000000) + 1);
    return;
  }
  // On the screen's beat while the moves keep coming, so a snake a little faster than the screen skips
  // a picture now and then, not every other one.
  nextFrame_ = now - nextFrame_ < frame ? nextFrame_ + frame : now + frame;
  RepaintPending();
}

void ShapeView::RepaintPending() {
  lastChange_.stop();
  paintAsked_ = true;
  update(pending_);
  pending_ = QRegion();
}

template <typename Visit>
void ShapeView::ForEachCell(const TwipRect& area, Visit visit) {
  // Shapes wholly left of or above the canvas can never be seen (parked segments and food): not filed.
  if (area.left + area.width <= 0 || area.top + area.height <= 0) return;
  const auto cell = [](double v) { return int64_t(std::floor(std::max(v, 0.0) / kCellTwips)); };
  const int64_t x0 = cell(area.left), x1 = cell(double(area.left) + area.width);
  const int64_t y0 = cell(area.top), y1 = cell(double(area.top) + area.height);
  for (int64_t y = y0; y <= y1; ++y)
    for (int64_t x = x0; x <= x1; ++x) visit((y << 32) | x);
}

void ShapeView::File(const Shape& shape, const TwipRect& area) {
  ForEachCell(area, [&](Cell cell) { cells_[cell].push_back(&shape); });
}

void ShapeView::Unfile(const Shape& shape, const TwipRect& area) {
  ForEachCell(area, [&](Cell cell) {
    const auto found = cells_.find(cell);
    if (found == cells_.end()) return;
    auto& shapes = found->second;
    const auto it = std::find(shapes.begin(), shapes.end(), &shape);
    if (it != shapes.end()) {
      *it = shapes.back();
      shapes.pop_back();
    }
    if (shapes.empty()) cells_.erase(found);
  });
}

QRect ShapeView::PixelsOf(const TwipRect& area) const {
  return PixelRect(this, area.left, area.top, area.width, area.height);
}

void ShapeView::ShapeMoved(const Shape& shape, const TwipRect* before, const TwipRect* after) {
  for (const TwipRect* area : {before, after}) {
    if (!area) continue;
    // A pixel of margin: the smoothed outline of a circle may touch its neighbours.
    const QRect pixels = PixelsOf(*area).adjusted(-1, -1, 1, 1);
    if (pixels.intersects(rect())) pending_ += pixels;
  }
  if (!pending_.isEmpty()) Repaint();
  if (before) Unfile(shape, *before);
  if (after) File(shape, *after);
}

std::vector<const Shape*> ShapeView::ShapesOver(const TwipRect& area) const {
  std::vector<const Shape*> found;
  const float right = area.left + area.width, bottom = area.top + area.height;
  ForEachCell(area, [&](Cell cell) {
    const auto it = cells_.find(cell);
    if (it == cells_.end()) return;
    // A cell may hold hundreds of the smallest segments; most are beside the area, not over it.
    for (const Shape* shape : it->second) {
      const TwipRect r = shape->Rect();
      if (r.left <= right && r.left + r.width >= area.left && r.top <= bottom && r.top + r.height >= area.top)
        found.push_back(shape);
    }
  });
  std::sort(found.begin(), found.end(), [](const Shape* a, const Shape* b) {
    return a->Layer() != b->Layer() ? a->Layer() < b->Layer() : a->Index() < b->Index();
  });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void ShapeView::paintEvent(QPaintEvent* event) {
  paintAsked_ = false;
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 0));
  const double tx = TwipsPerPixelX(this), ty = TwipsPerPixelY(this);
  for (const QRect& dirty : event->region()) {
    // The shapes whose painted pixels, margin included, may reach into this rectangle.
    const QRect wide = dirty.adjusted(-2, -2, 2, 2);
    const TwipRect area{float(wide.x() * tx), float(wide.y() * ty), float(wide.width() * tx),
                        float(wide.height() * ty)};
    painter.setClipRect(dirty);
    for (const Shape* shape : ShapesOver(area)) {
      const TwipRect twips = shape->Rect();
      const QRect r = PixelRect(tx, ty, twips.left, twips.top, twips.width, twips.height);
      if (!r.intersects(wide)) continue;  // over the area in twips, but rounded to pixels beside it
      painter.setBrush(LongColor(shape->FillColor()));
      if (shape->Kind() == ShapeKind::Circle) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setRenderHint(QPainter::Antialiasing, false);
      } else if (r.width() <= 2 || r.height() <= 2) {
        // All outline and no inside: drawn as a rectangle it would shrink to nothing at one pixel.
        painter.fillRect(r, Qt::black);
      } else {
        // The outline is drawn inside the shape's own pixels.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
      }
    }
  }
}

}  // namespace snake
