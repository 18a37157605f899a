#include "engine/Shape.h"

#include "engine/Check.h"

#include <algorithm>
#include <cmath>

namespace snake {

void Shape::Changed(bool wasVisible, const TwipRect& before) {
  if (!canvas_) return;
  const TwipRect after = Rect();
  canvas_->ShapeMoved(*this, wasVisible ? &before : nullptr, visible_ ? &after : nullptr);
}

void Shape::Move(float left, float top, float width, float height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const TwipRect before = Rect();
  left_ = left, top_ = top, width_ = width, height_ = height;
  Changed(visible_, before);
}

void Shape::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(!visible, Rect());
}

void Shape::SetFillColor(int32_t color) {
  if (color == fillColor_) return;
  fillColor_ = color;
  Changed(visible_, Rect());
}

void Shape::AttachTo(ShapeCanvas* canvas, int32_t index, int layer) {
  Detach();
  canvas_ = canvas, index_ = index, layer_ = uint8_t(layer);
  if (canvas_ && visible_) {
    const TwipRect here = Rect();
    canvas_->ShapeMoved(*this, nullptr, &here);
  }
}

void Shape::Detach() {
  if (canvas_ && visible_) {
    const TwipRect here = Rect();
    canvas_->ShapeMoved(*this, &here, nullptr);
  }
  canvas_ = nullptr;
}

namespace {

// Cells are counted in 32 bits and are at least a twip wide: an element farther out is filed as wide.
constexpr double kFarTwips = 1e9;
// A look at an area wider than this many cells looks at every element instead.
constexpr int64_t kMostCellsLooked = 64;
// Used while element 0 has no usable size.
constexpr double kFallbackCellTwips = 240;

double CellTwipsFor(const Shape& element0) {
  const double side = std::max(std::abs(double(element0.Width())), std::abs(double(element0.Height())));
  return side >= 1 && side < kFarTwips ? side : kFallbackCellTwips;
}

uint64_t Key(int32_t x, int32_t y) { return (uint64_t(uint32_t(y)) << 32) | uint32_t(x); }

}  // namespace

ShapeArray::ShapeArray(ShapeCanvas* canvas, const Shape& element0, int layer) : canvas_(canvas), layer_(layer) {
  shapes_.push_back(element0);
  cellTwips_ = CellTwipsFor(shapes_.front());
  shapes_.front().AttachTo(this, 0, layer_);
  filed_.emplace_back();
  File(0, CellOf(shapes_.front()));
}

void ShapeArray::Load(int32_t index) {
  Check(index == Count(), "a shape array loads its next element only, at Count()");
  shapes_.push_back(shapes_.front());
  Shape& copy = shapes_.back();
  copy.SetVisible(false);  // a hidden copy: it joins the canvas without being painted
  copy.AttachTo(this, index, layer_);
  filed_.emplace_back();
  File(index, CellOf(copy));
}

void ShapeArray::Unload(int32_t index) {
  Check(index > 0, "a shape array never unloads element 0");
  Check(index == UBound(), "a shape array unloads its last element only, at UBound()");
  shapes_.back().Detach();
  Unfile(index);
  filed_.pop_back();
  shapes_.pop_back();
}

void ShapeArray::ShapeMoved(const Shape& shape, const TwipRect* before, const TwipRect* after) {
  if (canvas_) canvas_->ShapeMoved(shape, before, after);
  const int32_t index = shape.Index();
  if (index >= int32_t(filed_.size())) return;  // joining: filed once it has joined
  if (index == 0 && CellTwipsFor(shape) != cellTwips_) {
    cellTwips_ = CellTwipsFor(shape);
    return FileAllAgain();
  }
  const Filed now = CellOf(shape);
  if (now == filed_[size_t(index)]) return;
  Unfile(index);
  File(index, now);
}

ShapeArray::Cells ShapeArray::CellsOf(const TwipRect& area) const {
  // Both edges as Game::Overlaps adds them, in either order: a negative size still spans its two edges.
  const double a = area.left, b = double(area.left) + area.width;
  const double c = area.top, d = double(area.top) + area.height;
  // NaN fails every comparison, so it is wide too.
  if (!(std::abs(a) < kFarTwips && std::abs(b) < kFarTwips && std::abs(c) < kFarTwips && std::abs(d) < kFarTwips))
    return {};
  // Game::Overlaps is strict, and rounding an edge to the nearest float never carries it past a float
  // edge of the other shape: two shapes it finds overlapping share a point, the larger of their low
  // edges, which lies below the other's high edge. So a span runs from the cell of its low edge to the
  // cell of the last value below its high edge: a segment on the grid of its own size lies in one cell.
  const auto cell = [this](double v) { return int32_t(std::floor(v / cellTwips_)); };
  const auto span = [&](double from, double to) {
    const double low = std::min(from, to), high = std::max(from, to);
    return std::pair{cell(low), cell(std::nextafter(high, low))};
  };
  const auto [x0, x1] = span(a, b);
  const auto [y0, y1] = span(c, d);
  return {x0, y0, x1, y1};
}

ShapeArray::Filed ShapeArray::CellOf(const Shape& shape) const {
  const Cells cells = CellsOf(shape.Rect());
  if (cells.x0 > cells.x1 || cells.x1 - cells.x0 > 1 || cells.y1 - cells.y0 > 1) return {};
  return {cells.x0, cells.y0};
}

void ShapeArray::File(int32_t index, Filed filed) {
  std::vector<int32_t>& list = filed.x == Filed::kWide ? wide_ : cells_[Key(filed.x, filed.y)];
  filed.place = int32_t(list.size());
  list.push_back(index);
  filed_[size_t(index)] = filed;
}

void ShapeArray::Unfile(int32_t index) {
  const Filed filed = filed_[size_t(index)];
  const auto found = filed.x == Filed::kWide ? cells_.end() : cells_.find(Key(filed.x, filed.y));
  std::vector<int32_t>& list = found == cells_.end() ? wide_ : found->second;
  // The list's last element takes the leaving one's place.
  const int32_t last = list.back();
  list[size_t(filed.place)] = last;
  filed_[size_t(last)].place = filed.place;
  list.pop_back();
  if (found != cells_.end() && list.empty()) cells_.erase(found);
}

void ShapeArray::FileAllAgain() {
  cells_.clear();
  wide_.clear();
  for (int32_t i = 0; i < Count(); ++i) File(i, CellOf(shapes_[size_t(i)]));
}

bool ShapeArray::AnyNear(const TwipRect& area, const std::function<bool(const Shape&)>& test) const {
  const Cells near = CellsOf(area);
  // An element filed a cell before the area may still reach into it.
  if (near.x0 > near.x1 || int64_t(near.x1 - near.x0 + 2) * (near.y1 - near.y0 + 2) > kMostCellsLooked)
    return std::any_of(shapes_.begin(), shapes_.end(), test);
  const auto anyIn = [&](const std::vector<int32_t>& list) {
    return std::any_of(list.begin(), list.end(), [&](int32_t i) { return test(shapes_[size_t(i)]); });
  };
  if (anyIn(wide_)) return true;
  for (int32_t y = near.y0 - 1; y <= near.y1; ++y)
    for (int32_t x = near.x0 - 1; x <= near.x1; ++x) {
      const auto found = cells_.find(Key(x, y));
      if (found != cells_.end() && anyIn(found->second)) return true;
    }
  return false;
}

void ShapeArray::UnloadAllButFirst() {
  while (Count() > 1) Unload(UBound());
}

}  // namespace snake
