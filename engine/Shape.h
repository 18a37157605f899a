// Lightweight drawn shapes and shape arrays. A shape is data; the window that contains it draws it and is
// told which areas a change touched, so a tick repaints only what moved, however long the snake.
#pragma once
#include <climits>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace snake {

enum class ShapeKind { Rectangle, Circle };

struct TwipRect {
  float left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};

class Shape;

// The container of shapes. It is told every change of where a shape is painted, so it can repaint just
// the areas a shape left and entered, and find the shapes of an area without looking at all of them.
class ShapeCanvas {
 public:
  virtual ~ShapeCanvas() = default;
  // `before` is where the shape was painted (null when it was not), `after` where it is painted now
  // (null when hidden or unloaded).
  virtual void ShapeMoved(const Shape& shape, const TwipRect* before, const TwipRect* after) = 0;
};

class Shape {
 public:
  Shape(ShapeKind kind, float left, float top, float width, float height, int32_t fillColor,
        bool visible = true)
      : left_(left), top_(top), width_(width), height_(height), fillColor_(fillColor), kind_(kind),
        visible_(visible) {}

  // A copy belongs to no canvas until it is attached to one: a canvas must know every shape it paints.
  Shape(const Shape& other)
      : left_(other.left_), top_(other.top_), width_(other.width_), height_(other.height_),
        fillColor_(other.fillColor_), index_(other.index_), kind_(other.kind_), visible_(other.visible_),
        layer_(other.layer_) {}
  Shape& operator=(const Shape&) = delete;

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  bool Visible() const { return visible_; }
  int32_t FillColor() const { return fillColor_; }
  ShapeKind Kind() const { return kind_; }
  // Stored as 32 bits so a snake may grow past 32767 segments.
  int32_t Index() const { return index_; }
  TwipRect Rect() const { return {left_, top_, width_, height_}; }

  void SetLeft(float v) { Move(v, top_, width_, height_); }
  void SetTop(float v) { Move(left_, v, width_, height_); }
  void SetWidth(float v) { Move(left_, top_, v, height_); }
  void SetHeight(float v) { Move(left_, top_, width_, v); }
  void Move(float left, float top) { Move(left, top, width_, height_); }
  void Move(float left, float top, float width, float height);
  void SetVisible(bool visible);
  void SetFillColor(int32_t color);

  // Shapes of a lower layer are painted first; within a layer, lower indices first.
  int Layer() const { return layer_; }

  // Used by the containers that hold shapes: joining a canvas paints a visible shape there.
  void AttachTo(ShapeCanvas* canvas, int32_t index, int layer = 0);
  // Leaving it (unloading) takes the shape off.
  void Detach();

 private:
  float left_, top_, width_, height_;
  int32_t fillColor_;
  int32_t index_ = 0;
  ShapeCanvas* canvas_ = nullptr;
  ShapeKind kind_;
  bool visible_;
  uint8_t layer_ = 0;

  void Changed(bool wasVisible, const TwipRect& before);
};

// A control array of shapes. Element 0 exists from the start and is the template: a loaded element is a
// hidden copy of it. Elements are only loaded at Count and unloaded from the top, so indices have no gaps.
// References to elements stay valid while other elements are loaded. The array stands between its
// elements and the canvas: it passes every change on, and files each element, shown or hidden, by place.
class ShapeArray : private ShapeCanvas {
 public:
  ShapeArray(ShapeCanvas* canvas, const Shape& element0, int layer = 0);
  ShapeArray(const ShapeArray&) = delete;
  ShapeArray& operator=(const ShapeArray&) = delete;

  int32_t Count() const { return static_cast<int32_t>(shapes_.size()); }
  int32_t UBound() const { return Count() - 1; }
  Shape& operator[](int32_t index) { return shapes_[static_cast<std::size_t>(index)]; }
  const Shape& operator[](int32_t index) const { return shapes_[static_cast<std::size_t>(index)]; }

  // Loads element `index`, which must be Count(): a hidden copy of element 0. Checked in every build.
  void Load(int32_t index);
  // Unloads element `index`, which must be UBound() and not 0. Checked in every build.
  void Unload(int32_t index);
  void UnloadAllButFirst();

  // Whether `test` holds for an element that may lie over `area`. Only the elements filed near the area
  // are tested, so a tick's look at a long snake costs what a short one's does; `test` decides what
  // "over" means, and may see an element more than once.
  bool AnyNear(const TwipRect& area, const std::function<bool(const Shape&)>& test) const;

  auto begin() { return shapes_.begin(); }
  auto end() { return shapes_.end(); }
  auto begin() const { return shapes_.begin(); }
  auto end() const { return shapes_.end(); }

 private:
  // A span of cells, both ends included; none (x0 > x1) when too large or too far out.
  struct Cells {
    int32_t x0 = 1, y0 = 1, x1 = 0, y1 = 0;
  };
  // An element is filed once, in the cell of its low corner, and reaches at most one cell further each
  // way (cells are as large as element 0, whose size the loaded elements copy); a larger one is wide.
  struct Filed {
    static constexpr int32_t kWide = INT32_MIN;
    int32_t x = kWide, y = 0;
    int32_t place = 0;  // in its cell's list (or in wide_), so it leaves a crowded cell at once
    bool operator==(const Filed& other) const { return x == other.x && y == other.y; }
  };

  void ShapeMoved(const Shape& shape, const TwipRect* before, const TwipRect* after) override;
  Cells CellsOf(const TwipRect& area) const;
  Filed CellOf(const Shape& shape) const;
  void File(int32_t index, Filed filed);
  void Unfile(int32_t index);
  void FileAllAgain();

  ShapeCanvas* canvas_;
  int layer_;
  std::deque<Shape> shapes_;
  double cellTwips_ = 0;
  std::unordered_map<uint64_t, std::vector<int32_t>> cells_;
  std::vector<Filed> filed_;   // by index
  std::vector<int32_t> wide_;  // elements too large, or too far out, to file by cell: always tested
};

}  // namespace snake
