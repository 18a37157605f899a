#include "engine/Shape.h"

#include <cassert>

namespace snake {

void Shape::Move(float left, float top, float width, float height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  InvalidateIfVisible();
  left_ = left, top_ = top, width_ = width, height_ = height;
  InvalidateIfVisible();
}

void Shape::SetVisible(bool visible) {
  if (visible == visible_) return;
  InvalidateIfVisible();
  visible_ = visible;
  InvalidateIfVisible();
}

void Shape::SetFillColor(int32_t color) {
  if (color == fillColor_) return;
  fillColor_ = color;
  InvalidateIfVisible();
}

ShapeArray::ShapeArray(ShapeCanvas* canvas, const Shape& element0) : canvas_(canvas) {
  shapes_.push_back(element0);
  shapes_.front().AttachTo(canvas_, 0);
}

void ShapeArray::Load(int32_t index) {
  assert(index == Count());
  Shape copy = shapes_.front();
  copy.AttachTo(nullptr, index);  // hidden before it joins the canvas: nothing to repaint yet
  copy.SetVisible(false);
  copy.AttachTo(canvas_, index);
  shapes_.push_back(copy);
}

void ShapeArray::Unload(int32_t index) {
  assert(index == UBound() && index > 0);
  shapes_.back().InvalidateIfVisible();
  shapes_.pop_back();
}

void ShapeArray::UnloadAllButFirst() {
  while (Count() > 1) Unload(UBound());
}

}  // namespace snake
