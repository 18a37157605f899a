#include "shell/ShapeView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/Twips.h"

namespace snake {

namespace {
// The finest cells are 60 twips square (4 pixels at 96 DPI): a few one-pixel segments to a cell.
constexpr double kFinestCellTwips = 60;
// Shapes farther out than this are never painted, and cell numbers stay within kCellBits.
constexpr double kFarTwips = 1e8;
constexpr int kCellBits = 29;

double CellTwips(int grid) { return kFinestCellTwips * double(1 << grid); }

// The cells of a grid a shape over the span from `from` to `to` can be filed under, both ends included:
// its corner is at most a cell before `from` (a hair more where the test of "over" rounds) and not after
// `to`.
std::pair<int64_t, int64_t> CellSpan(double from, double to, double cell) {
  // Written so that a bound that is not a number counts as 0.
  const auto number = [cell](double v) { return int64_t((v > 0 ? std::min(v, kFarTwips) : 0.0) / cell); };
  return {number(from - cell - (std::abs(from) * 1e-6 + 1)), number(to)};
}

uint64_t CellKey(int64_t x, int64_t y) { return (uint64_t(y) << kCellBits) | uint64_t(x); }
int64_t CellX(uint64_t key) { return int64_t(key & ((uint64_t(1) << kCellBits) - 1)); }
int64_t CellY(uint64_t key) { return int64_t(key >> kCellBits); }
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

ShapeView::Place ShapeView::PlaceOf(const TwipRect& area) {
  const double left = area.left, top = area.top, width = area.width, height = area.height;
  if (left + width <= 0 || top + height <= 0) return {kNowhere, 0};
  // Written so that a size or place that is not a number fails it.
  if (!(width >= 0 && height >= 0 && left < kFarTwips && top < kFarTwips)) return {kEverywhere, 0};
  const double side = std::max(width, height);
  int grid = 0;
  while (CellTwips(grid) < side)
    if (++grid == kGrids) return {kEverywhere, 0};
  const double cell = CellTwips(grid);
  return {grid, CellKey(int64_t(std::max(left, 0.0) / cell), int64_t(std::max(top, 0.0) / cell))};
}

void ShapeView::File(const Shape& shape, const TwipRect& area) {
  const Place place = PlaceOf(area);
  if (place.grid == kEverywhere) everywhere_.push_back(&shape);
  if (place.grid < kGrids) grids_[size_t(place.grid)][place.cell].push_back(&shape);
}

void ShapeView::Unfile(const Shape& shape, const TwipRect& area) {
  const auto remove = [&shape](std::vector<const Shape*>& shapes) {
    const auto it = std::find(shapes.begin(), shapes.end(), &shape);
    if (it == shapes.end()) return;
    *it = shapes.back();
    shapes.pop_back();
  };
  const Place place = PlaceOf(area);
  if (place.grid == kEverywhere) remove(everywhere_);
  if (place.grid >= kGrids) return;
  auto& grid = grids_[size_t(place.grid)];
  const auto found = grid.find(place.cell);
  if (found == grid.end()) return;
  remove(found->second);
  if (found->second.empty()) grid.erase(found);
}

QRect ShapeView::PixelsOf(const TwipRect& area) const {
  return PixelRect(this, area.left, area.top, area.width, area.height);
}

void ShapeView::ShapeMoved(const Shape& shape, const TwipRect* before, const TwipRect* after) {
  for (const TwipRect* area : {before, after}) {
    if (!area) continue;
    const QRect covered = PixelsOf(*area);
    if (covered.isEmpty()) continue;
    // A pixel of margin: the smoothed outline of a circle may touch its neighbours.
    const QRect pixels = covered.adjusted(-1, -1, 1, 1);
    if (pixels.intersects(rect())) pending_ += pixels;
  }
  if (!pending_.isEmpty()) Repaint();
  if (before) Unfile(shape, *before);
  if (after) File(shape, *after);
}

std::vector<const Shape*> ShapeView::ShapesOver(const TwipRect& area) const {
  // With the painting order beside each shape, the sort does not go back to the shapes.
  std::vector<std::pair<uint64_t, const Shape*>> found;
  const float right = area.left + area.width, bottom = area.top + area.height;
  const auto look = [&](const std::vector<const Shape*>& shapes) {
    for (const Shape* shape : shapes) {
      const TwipRect r = shape->Rect();
      if (r.left <= right && r.left + r.width >= area.left && r.top <= bottom && r.top + r.height >= area.top)
        found.emplace_back((uint64_t(shape->Layer()) << 32) | uint32_t(shape->Index()), shape);
    }
  };
  look(everywhere_);
  for (int g = 0; g < kGrids; ++g) {
    const auto& grid = grids_[size_t(g)];
    if (grid.empty()) continue;
    const double cell = CellTwips(g);
    const auto [x0, x1] = CellSpan(area.left, right, cell);
    const auto [y0, y1] = CellSpan(area.top, bottom, cell);
    // A large area over few filed cells: going through the cells filed costs less than looking up every
    // cell of the area.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > int64_t(grid.size())) {
      for (const auto& [key, shapes] : grid) {
        const int64_t x = CellX(key), y = CellY(key);
        if (x >= x0 && x <= x1 && y >= y0 && y <= y1) look(shapes);
      }
      continue;
    }
    for (int64_t y = y0; y <= y1; ++y)
      for (int64_t x = x0; x <= x1; ++x)
        if (const auto it = grid.find(CellKey(x, y)); it != grid.end()) look(it->second);
  }
  // Each shape is filed once, so found once.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Shape*> shapes(found.size());
  std::transform(found.begin(), found.end(), shapes.begin(), [](const auto& f) { return f.second; });
  return shapes;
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
