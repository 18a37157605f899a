// Twips (1/1440 inch) to pixels and back, at a widget's logical DPI and its window's scale.
#pragma once
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace snake {

// The property where FitToScreen keeps a window's scale: 1 where the window fits its screen at the
// logical DPI, less where it is drawn smaller to fit.
inline constexpr char kWindowScale[] = "snakeWindowScale";

inline double WindowScale(const QWidget* w) {
  const QVariant scale = w->window()->property(kWindowScale);
  return scale.isValid() ? scale.toDouble() : 1.0;
}

inline double TwipsPerPixelX(const QWidget* w) { return 1440.0 / (w->logicalDpiX() * WindowScale(w)); }
inline double TwipsPerPixelY(const QWidget* w) { return 1440.0 / (w->logicalDpiY() * WindowScale(w)); }

inline int PixelsX(const QWidget* w, double twips) { return int(std::lround(twips / TwipsPerPixelX(w))); }
inline int PixelsY(const QWidget* w, double twips) { return int(std::lround(twips / TwipsPerPixelY(w))); }

// The pixels a twip rectangle covers at TX by TY twips a pixel: edges rounded, so neighbours exactly one
// step apart share no pixel. A rectangle with a place or size that is not a number covers none; edges
// too far out for an int are held far off any screen, where a margin added to them cannot overflow.
inline QRect PixelRect(double tx, double ty, double left, double top, double width, double height) {
  if (std::isnan(left + width) || std::isnan(top + height)) return {};
  const auto pixel = [](double v) { return int(std::clamp(std::floor(v), -double(1 << 29), double(1 << 29))); };
  const int x0 = pixel(left / tx), y0 = pixel(top / ty);
  const int x1 = pixel((left + width) / tx), y1 = pixel((top + height) / ty);
  return QRect(x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1));
}

inline QRect PixelRect(const QWidget* w, double left, double top, double width, double height) {
  return PixelRect(TwipsPerPixelX(w), TwipsPerPixelY(w), left, top, width, height);
}

// Places a control at a rectangle in twips of its container, at the window's DPI.
inline void PlaceInTwips(QWidget* control, double left, double top, double width, double height) {
  const QWidget* form = control->window();
  control->setGeometry(PixelsX(form, left), PixelsY(form, top), PixelsX(form, width), PixelsY(form, height));
}

// A Long colour (red + 256 x green + 65536 x blue) as a QColor.
inline QColor LongColor(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace snake
