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

// Past this distance from the origin a float's spacing nears a cell's size; no field is a hundredth as large.
constexpr double kFarTwips = 1e7;
// An element covering more cells than this is tested at every look instead.
constexpr int64_t kMostCells = 16;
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
  File(0);  // a hidden element 0 joins without a word
}

void ShapeArray::Load(int32_t index) {
  Check(index == Count(), "a shape array loads its next element only, at Count()");
  shapes_.push_back(shapes_.front());
  Shape& copy = shapes_.back();
  copy.SetVisible(false);  // a hidden copy: it joins the canvas without being painted
  copy.AttachTo(this, index, layer_);
  File(index);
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
  if (index == 0 && CellTwipsFor(shape) != cellTwips_) {
    cellTwips_ = CellTwipsFor(shape);
    FileAllAgain();
  } else if (index < int32_t(filed_.size())) {  // not yet filed while it is being loaded
    Unfile(index);
    File(index);
  }
}

ShapeArray::Cells ShapeArray::CellsOf(const TwipRect& area) const {
  // Both edges as Game::Overlaps adds them, in either order: a negative size still spans its two edges.
  const double a = area.left, b = double(area.left) + area.width;
  const double c = area.top, d = double(area.top) + area.height;
  // NaN fails every comparison, so it is wide too.
  if (!(std::abs(a) < kFarTwips && std::abs(b) < kFarTwips && std::abs(c) < kFarTwips && std::abs(d) < kFarTwips))
    return {};
  const auto cell = [this](double v) { return int32_t(std::floor(v / cellTwips_)); };
  const Cells cells{cell(std::min(a, b)), cell(std::min(c, d)), cell(std::max(a, b)), cell(std::max(c, d))};
  if (int64_t(cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1) > kMostCells) return {};
  return cells;
}

void ShapeArray::File(int32_t index) {
  if (int32_t(filed_.size()) <= index) filed_.resize(size_t(index) + 1);
  const Cells cells = CellsOf(shapes_[size_t(index)].Rect());
  filed_[size_t(index)] = cells;
  if (cells.x0 > cells.x1) {
    wide_.push_back(index);
    return;
  }
  for (int32_t y = cells.y0; y <= cells.y1; ++y)
    for (int32_t x = cells.x0; x <= cells.x1; ++x) cells_[Key(x, y)].push_back(index);
}

void ShapeArray::Unfile(int32_t index) {
  const auto drop = [index](std::vector<int32_t>& indices) {
    const auto it = std::find(indices.begin(), indices.end(), index);
    if (it == indices.end()) return;
    *it = indices.back();
    indices.pop_back();
  };
  const Cells cells = filed_[size_t(index)];
  if (cells.x0 > cells.x1) return drop(wide_);
  for (int32_t y = cells.y0; y <= cells.y1; ++y)
    for (int32_t x = cells.x0; x <= cells.x1; ++x) {
      const auto found = cells_.find(Key(x, y));
      if (found == cells_.end()) continue;
      drop(found->second);
      if (found->second.empty()) cells_.erase(found);
    }
}

void ShapeArray::FileAllAgain() {
  cells_.clear();
  wide_.clear();
  filed_.clear();
  for (int32_t i = 0; i < Count(); ++i) File(i);
}

bool ShapeArray::AnyNear(const TwipRect& area, const std::function<bool(const Shape&)>& test) const {
  const Cells near = CellsOf(area);
  if (near.x0 > near.x1) return std::any_of(shapes_.begin(), shapes_.end(), test);
  for (const int32_t i : wide_)
    if (test(shapes_[size_t(i)])) return true;
  // Game::Overlaps rounds an edge to the nearest float, which never carries it past a float edge of the
  // other shape: two shapes it finds overlapping share a point, so they share a cell.
  for (int32_t y = near.y0; y <= near.y1; ++y)
    for (int32_t x = near.x0; x <= near.x1; ++x) {
      const auto found = cells_.find(Key(x, y));
      if (found == cells_.end()) continue;
      for (const int32_t i : found->second)
        if (test(shapes_[size_t(i)])) return true;
    }
  return false;
}

void ShapeArray::UnloadAllButFirst() {
  while (Count() > 1) Unload(UBound());
}

}  // namespace snake
