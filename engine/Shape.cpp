#include "engine/Shape.h"

#include "engine/Check.h"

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

ShapeArray::ShapeArray(ShapeCanvas* canvas, const Shape& element0, int layer) : canvas_(canvas), layer_(layer) {
  shapes_.push_back(element0);
  shapes_.front().AttachTo(canvas_, 0, layer_);
}

void ShapeArray::Load(int32_t index) {
  Check(index == Count(), "a shape array loads its next element only, at Count()");
  shapes_.push_back(shapes_.front());
  Shape& copy = shapes_.back();
  copy.SetVisible(false);  // a hidden copy: it joins the canvas without being painted
  copy.AttachTo(canvas_, index, layer_);
}

void ShapeArray::Unload(int32_t index) {
  Check(index > 0, "a shape array never unloads element 0");
  Check(index == UBound(), "a shape array unloads its last element only, at UBound()");
  shapes_.back().Detach();
  shapes_.pop_back();
}

void ShapeArray::UnloadAllButFirst() {
  while (Count() > 1) Unload(UBound());
}

}  // namespace snake
