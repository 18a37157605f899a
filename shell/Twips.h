// Twips (1/1440 inch) to pixels and back, at a widget's logical DPI.
#pragma once
#include <QRect>
#include <QWidget>
#include <cmath>

namespace snake {

inline double TwipsPerPixelX(const QWidget* w) { return 1440.0 / w->logicalDpiX(); }
inline double TwipsPerPixelY(const QWidget* w) { return 1440.0 / w->logicalDpiY(); }

inline int PixelsX(const QWidget* w, double twips) { return int(std::lround(twips / TwipsPerPixelX(w))); }
inline int PixelsY(const QWidget* w, double twips) { return int(std::lround(twips / TwipsPerPixelY(w))); }

// The pixels a twip rectangle covers at TX by TY twips a pixel: edges rounded, so neighbours exactly one
// step apart share no pixel.
inline QRect PixelRect(double tx, double ty, double left, double top, double width, double height) {
  const int x0 = int(std::floor(left / tx));
  const int y0 = int(std::floor(top / ty));
  const int x1 = int(std::floor((left + width) / tx));
  const int y1 = int(std::floor((top + height) / ty));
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
