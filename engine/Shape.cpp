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

template <typename Visit>
void ForEachCell(int32_t x0, int32_t y0, int32_t x1, int32_t y1, Visit visit) {
  size_t n = 0;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) visit(Key(x, y), n++);
}

}  // namespace

ShapeArray::ShapeArray(ShapeCanvas* canvas, const Shape& element0, int layer) : canvas_(canvas), layer_(layer) {
  shapes_.push_back(element0);
  cellTwips_ = CellTwipsFor(shapes_.front());
  shapes_.front().AttachTo(this, 0, layer_);
  filed_.emplace_back();
  File(0, CellsOf(shapes_.front().Rect(), kMostCellsFiled));
}

void ShapeArray::Load(int32_t index) {
  Check(index == Count(), "a shape array loads its next element only, at Count()");
  shapes_.push_back(shapes_.front());
  Shape& copy = shapes_.back();
  copy.SetVisible(false);  // a hidden copy: it joins the canvas without being painted
  copy.AttachTo(this, index, layer_);
  filed_.emplace_back();
  File(index, CellsOf(copy.Rect(), kMostCellsFiled));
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
  const Cells cells = CellsOf(shape.Rect(), kMostCellsFiled);
  if (cells == filed_[size_t(index)].cells) return;
  Unfile(index);
  File(index, cells);
}

ShapeArray::Cells ShapeArray::CellsOf(const TwipRect& area, int64_t most) const {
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
  if (int64_t(x1 - x0 + 1) * (y1 - y0 + 1) > most) return {};
  return {x0, y0, x1, y1};
}

void ShapeArray::File(int32_t index, const Cells& cells) {
  Filed& filed = filed_[size_t(index)];
  filed.cells = cells;
  if (cells.x0 > cells.x1) {
    filed.places[0] = int32_t(wide_.size());
    wide_.push_back(index);
    return;
  }
  ForEachCell(cells.x0, cells.y0, cells.x1, cells.y1, [&](uint64_t key, size_t n) {
    std::vector<int32_t>& indices = cells_[key];
    filed.places[n] = int32_t(indices.size());
    indices.push_back(index);
  });
}

void ShapeArray::Unfile(int32_t index) {
  // The list's last element takes the leaving one's place, and learns its new place there.
  const auto leave = [this](std::vector<int32_t>& indices, int32_t place, const auto& placeOfLast) {
    const int32_t last = indices.back();
    indices[size_t(place)] = last;
    placeOfLast(filed_[size_t(last)]) = place;
    indices.pop_back();
  };
  const Filed& filed = filed_[size_t(index)];
  const Cells cells = filed.cells;
  if (cells.x0 > cells.x1)
    return leave(wide_, filed.places[0], [](Filed& f) -> int32_t& { return f.places[0]; });
  ForEachCell(cells.x0, cells.y0, cells.x1, cells.y1, [&](uint64_t key, size_t n) {
    const auto found = cells_.find(key);
    const int32_t x = int32_t(uint32_t(key)), y = int32_t(uint32_t(key >> 32));
    leave(found->second, filed.places[n], [x, y](Filed& f) -> int32_t& {
      const Cells& c = f.cells;
      return f.places[size_t((y - c.y0) * (c.x1 - c.x0 + 1) + (x - c.x0))];
    });
    if (found->second.empty()) cells_.erase(found);
  });
}

void ShapeArray::FileAllAgain() {
  cells_.clear();
  wide_.clear();
  for (int32_t i = 0; i < Count(); ++i) File(i, CellsOf(shapes_[size_t(i)].Rect(), kMostCellsFiled));
}

bool ShapeArray::AnyNear(const TwipRect& area, const std::function<bool(const Shape&)>& test) const {
  const Cells near = CellsOf(area, kMostCellsLooked);
  if (near.x0 > near.x1) return std::any_of(shapes_.begin(), shapes_.end(), test);
  for (const int32_t i : wide_)
    if (test(shapes_[size_t(i)])) return true;
  bool found = false;
  ForEachCell(near.x0, near.y0, near.x1, near.y1, [&](uint64_t key, size_t) {
    if (found) return;
    const auto it = cells_.find(key);
    if (it == cells_.end()) return;
    found = std::any_of(it->second.begin(), it->second.end(), [&](int32_t i) { return test(shapes_[size_t(i)]); });
  });
  return found;
}

void ShapeArray::UnloadAllButFirst() {
  while (Count() > 1) Unload(UBound());
}

}  // namespace snake
