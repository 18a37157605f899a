#include "shell/Icons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace snake {
namespace {

constexpr int kIconSize = 32;
constexpr int kIconColours = 256;
constexpr int kPointerColours = 16;

// The pictures' file names among the program's resources (:/pictures/NAME), as the build writes them.
const char* WindowIconFile(int size) { return size == 64 ? "window-icon-64.png" : "window-icon.png"; }
const char* PointerFile(PointerPicture picture, int size) {
  if (picture == PointerPicture::A) return size == 16 ? "pointer-a-16.png" : size == 64 ? "pointer-a-64.png" : "pointer-a-32.png";
  return size == 16 ? "pointer-b-16.png" : size == 64 ? "pointer-b-64.png" : "pointer-b-32.png";
}

// ---------------------------------------------------------------------------------------------------
// The icon: a golden snake coiled on a green tile, its head reaching for a cyan food ball. Drawn in a
// 32-unit square so every size shows the same picture.

struct Coil {
  QPointF centre{14.5, 17.0};
  double innerRadius = 2.2;
  double growth = 1.2;  // radius gained per radian: 7.5 units between turns
  double end = (12.0 - 2.2) / 1.2;
  double start = -std::numbers::pi / 2 - end;  // the head ends at the top, moving right

  double Radius(double t) const { return innerRadius + growth * t; }
  double HalfWidth(double t) const { return 0.8 + 1.9 * t / end; }
  QPointF At(double t) const {
    const double a = start + t;
    return centre + Radius(t) * QPointF(std::cos(a), std::sin(a));
  }
  QPointF Heading(double t) const {
    const QPointF d = At(t + 0.01) - At(t);
    return d / std::hypot(d.x(), d.y());
  }
};

void DrawDiscs(QPainter& p, const Coil& coil, const QColor& colour, double grow, double scale,
               QPointF offset = {}) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (double t = 0; t <= coil.end; t += 0.02) {
    const double r = coil.HalfWidth(t) * scale + grow;
    p.drawEllipse(coil.At(t) + offset * coil.HalfWidth(t), r, r);
  }
}

void DrawIconArt(QPainter& p, int size) {
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);

  QRadialGradient grass(QPointF(11, 9), 28);
  grass.setColorAt(0, QColor(130, 215, 110));
  grass.setColorAt(1, QColor(25, 105, 45));
  p.setPen(QPen(QColor(15, 65, 25), 1.0));
  p.setBrush(grass);
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

  const Coil coil;
  DrawDiscs(p, coil, QColor(45, 55, 10), 0.6, 1.0);
  DrawDiscs(p, coil, QColor(225, 185, 35), 0.0, 1.0);
  // Darker saddles along the back.
  p.setBrush(QColor(160, 100, 20));
  for (double t = 0.8; t < coil.end - 0.3; t += 0.55) {
    const double r = coil.HalfWidth(t) * 0.45;
    p.drawEllipse(coil.At(t), r, r);
  }
  DrawDiscs(p, coil, QColor(255, 240, 150), 0.0, 0.3, QPointF(-0.35, -0.35));

  // The head, a little wider than the neck, with an eye on the outer side and a forked tongue.
  const QPointF ahead = coil.Heading(coil.end);
  const QPointF outward(ahead.y(), -ahead.x());
  const QPointF head = coil.At(coil.end) + ahead * 1.4;
  const double angle = std::atan2(ahead.y(), ahead.x()) * 180 / std::numbers::pi;
  p.save();
  p.translate(head);
  p.rotate(angle);
  p.setPen(QPen(QColor(45, 55, 10), 0.6));
  p.setBrush(QColor(225, 185, 35));
  p.drawEllipse(QPointF(0, 0), 4.0, 3.1);
  p.restore();
  const QPointF tip = head + ahead * 4.0;
  p.setPen(QPen(QColor(210, 20, 30), 0.7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(tip, tip + ahead * 1.8);
  p.drawLine(tip + ahead * 1.8, tip + ahead * 2.8 + outward * 0.9);
  p.drawLine(tip + ahead * 1.8, tip + ahead * 2.8 - outward * 0.9);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const QPointF eye = head + ahead * 1.2 + outward * 1.4;
  p.drawEllipse(eye, 1.2, 1.2);
  p.setBrush(Qt::black);
  p.drawEllipse(eye + ahead * 0.35, 0.65, 0.65);

  QRadialGradient shine(QPointF(25, 6), 4.5);
  shine.setColorAt(0, QColor(235, 255, 255));
  shine.setColorAt(0.5, QColor(128, 255, 255));
  shine.setColorAt(1, QColor(30, 170, 210));
  p.setPen(QPen(QColor(10, 70, 100), 0.6));
  p.setBrush(shine);
  p.drawEllipse(QPointF(26, 7), 3.3, 3.3);
}

int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

// Fewest-surprise palette for a small picture: median cut over its opaque pixels.
QList<QRgb> MedianCutPalette(std::vector<QRgb> pixels, int wanted) {
  std::vector<std::vector<QRgb>> boxes;
  if (!pixels.empty()) boxes.push_back(std::move(pixels));
  const std::array<int (*)(QRgb), 3> channel{qRed, qGreen, qBlue};
  while (static_cast<int>(boxes.size()) < wanted) {
    int best = -1, bestChannel = 0, bestSpread = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      for (int c = 0; c < 3; ++c) {
        const auto [lo, hi] = std::minmax_element(
            boxes[i].begin(), boxes[i].end(), [&](QRgb a, QRgb b) { return channel[c](a) < channel[c](b); });
        const int spread = channel[c](*hi) - channel[c](*lo);
        if (spread > bestSpread) best = i, bestChannel = c, bestSpread = spread;
      }
    }
    if (best < 0) break;  // every box holds a single colour
    auto& box = boxes[best];
    std::sort(box.begin(), box.end(),
              [&](QRgb a, QRgb b) { return channel[bestChannel](a) < channel[bestChannel](b); });
    std::vector<QRgb> upper(box.begin() + box.size() / 2, box.end());
    box.resize(box.size() / 2);
    boxes.push_back(std::move(upper));
  }
  QList<QRgb> palette;
  for (const auto& box : boxes) {
    long r = 0, g = 0, b = 0;
    for (QRgb c : box) r += qRed(c), g += qGreen(c), b += qBlue(c);
    const long n = static_cast<long>(box.size());
    palette.push_back(qRgb(int(r / n), int(g / n), int(b / n)));
  }
  return palette;
}

// Index 0 is the transparent colour; a pixel at least half covered takes the nearest opaque entry.
QImage ToIndexed(const QImage& art, const QList<QRgb>& opaqueColours, int tableSize) {
  QList<QRgb> table{qRgba(0, 0, 0, 0)};
  table += opaqueColours;
  // Unused entries stay in the table so the picture keeps its depth; a grey ramp is as good as any.
  for (int i = static_cast<int>(table.size()); i < tableSize; ++i) table.push_back(qRgb(i, i, i));

  const QImage source = art.convertToFormat(QImage::Format_ARGB32);
  QImage indexed(source.size(), QImage::Format_Indexed8);
  indexed.setColorTable(table);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      int index = 0;
      if (qAlpha(pixel) >= 128) {
        index = 1;
        for (int i = 2; i <= static_cast<int>(opaqueColours.size()); ++i)
          if (Distance(pixel, table[i]) < Distance(pixel, table[index])) index = i;
      }
      indexed.setPixel(x, y, index);
    }
  }
  return indexed;
}

QImage BuildWindowIcon(int size) {
  // Drawn large and scaled down: the thin coil keeps its shape at 32 pixels.
  const QImage art = LargeIconImage(8 * kIconSize)
                         .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32);
  std::vector<QRgb> opaque;
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x)
      if (qAlpha(art.pixel(x, y)) >= 128) opaque.push_back(art.pixel(x, y));
  return ToIndexed(art, MedianCutPalette(std::move(opaque), kIconColours - 1), kIconColours);
}

// ---------------------------------------------------------------------------------------------------
// The pointers: flat pixel art in one 16-colour palette, drawn in a 32-unit square without smoothing
// so every pixel is exactly a palette colour.

const QList<QRgb>& PointerPalette() {
  static const QList<QRgb> palette{
      qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(0, 100, 0),     qRgb(60, 170, 60),
      qRgb(150, 230, 120), qRgb(255, 230, 60),  qRgb(220, 30, 30),   qRgb(0, 0, 128),
      qRgb(128, 255, 255), qRgb(40, 190, 220),  qRgb(128, 128, 128), qRgb(128, 0, 0),
      qRgb(255, 128, 0),   qRgb(192, 192, 192), qRgb(255, 255, 128)};
  return palette;
}

QColor Ink(int entry) { return QColor::fromRgb(PointerPalette()[entry - 1]); }
enum Inks { kBlack = 1, kWhite, kDarkGreen, kGreen, kLightGreen, kYellow, kRed, kNavy, kCyan, kTeal };

// A: an arrow shaped like a snake's head and neck, its tip the nose. Even coordinates: the 16 x 16
// image lands on whole pixels too.
void DrawPointerA(QPainter& p) {
  const QPolygonF arrow{{0, 0}, {0, 22}, {6, 16}, {10, 26}, {14, 24}, {10, 16}, {16, 16}};
  p.setPen(QPen(Ink(kBlack), 0));  // one pixel at either size
  p.setBrush(Ink(kGreen));
  p.drawPolygon(arrow);
  p.setPen(Qt::NoPen);
  p.setBrush(Ink(kYellow));
  p.drawPolygon(QPolygonF{{2, 8}, {2, 18}, {6, 14}, {10, 22}, {12, 22}, {8, 14}});
  p.setBrush(Ink(kDarkGreen));
  for (const QPointF& scale : {QPointF(4, 10), QPointF(8, 12), QPointF(10, 14)})
    p.drawRect(QRectF(scale, QSizeF(2, 2)));
  p.setBrush(Ink(kWhite));
  p.drawRect(QRectF(2, 4, 4, 4));
  p.setBrush(Ink(kBlack));
  p.drawRect(QRectF(4, 4, 2, 2));
}

// B: a food ball in cross hairs, for aiming at the picture.
void DrawPointerB(QPainter& p) {
  p.setPen(QPen(Ink(kNavy), 0));
  p.setBrush(Ink(kTeal));
  p.drawEllipse(QRectF(6, 6, 19, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(Ink(kCyan));
  p.drawEllipse(QRectF(8, 8, 13, 13));
  p.setBrush(Ink(kWhite));
  p.drawEllipse(QRectF(10, 10, 4, 4));
  p.setBrush(Ink(kBlack));
  for (const QRectF& hair : {QRectF(15, 0, 2, 5), QRectF(15, 27, 2, 5), QRectF(0, 15, 5, 2), QRectF(27, 15, 5, 2)})
    p.drawRect(hair);
  p.setBrush(Ink(kRed));
  p.drawRect(QRectF(15, 15, 2, 2));
}

QImage BuildPointer(PointerPicture picture, int size) {
  QImage art(size, size, QImage::Format_ARGB32);
  art.fill(Qt::transparent);
  {
    QPainter p(&art);
    p.scale(size / 32.0, size / 32.0);
    picture == PointerPicture::A ? DrawPointerA(p) : DrawPointerB(p);
  }
  return ToIndexed(art, PointerPalette(), kPointerColours);
}

}  // namespace

QImage LargeIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawIconArt(p, size);
  return image;
}

QImage DrawnWindowIconImage(int size) { return BuildWindowIcon(size); }

QImage DrawnPointerImage(PointerPicture picture, int size) { return BuildPointer(picture, size); }

QList<ShippedPicture> DrawShippedPictures() {
  QList<ShippedPicture> pictures;
  for (int size : {32, 64}) pictures.push_back({QString::fromLatin1(WindowIconFile(size)), DrawnWindowIconImage(size)});
  for (PointerPicture p : {PointerPicture::A, PointerPicture::B})
    for (int size : {32, 16, 64}) pictures.push_back({QString::fromLatin1(PointerFile(p, size)), DrawnPointerImage(p, size)});
  return pictures;
}

QImage ShippedPictureImage(const char* file) {
  return QImage(QStringLiteral(":/pictures/") + QString::fromLatin1(file), "PNG");
}

QImage WindowIconImage(int size) {
  // Images only: pixmaps must not outlive the application object.
  static const QImage icon = ShippedPictureImage(WindowIconFile(32));
  static const QImage twice = ShippedPictureImage(WindowIconFile(64));
  return size == 32 ? icon : size == 64 ? twice : QImage();
}

QPixmap WindowIconPicture(qreal devicePixelRatio) {
  if (devicePixelRatio <= 1) return QPixmap::fromImage(WindowIconImage(32));
  QPixmap picture = QPixmap::fromImage(WindowIconImage(64));
  picture.setDevicePixelRatio(2);
  return picture;
}

QCursor MakePointer(PointerPicture picture, qreal devicePixelRatio) {
  const QPoint hot = PointerHotSpot(picture);
  if (devicePixelRatio <= 1) return QCursor(QPixmap::fromImage(PointerImage(picture, 32)), hot.x(), hot.y());
  QPixmap twice = QPixmap::fromImage(PointerImage(picture, 64));
  twice.setDevicePixelRatio(2);
  // The X server takes the hot spot in the drawing's own pixels (measured: 16,16 pointed at a quarter of
  // the 64-pixel drawing of B, not its centre).
  return QCursor(twice, 2 * hot.x(), 2 * hot.y());
}

namespace {

// One icon and one pair of pointers for the program's life. The X11 platform keeps every pointer made
// from a new pixmap until the program ends, so making them afresh for each window would grow the
// program each time a window opens. Pixmaps must not outlive the application object: they go with it.
struct SharedPictures {
  QIcon icon;
  QCursor pointers[2];
};

SharedPictures& Shared() {
  static SharedPictures* pictures = nullptr;
  if (!pictures) {
    pictures = new SharedPictures;
    // Both drawings in one icon: Qt takes the 64 for a 32-pixel icon on a screen of twice the pixels.
    pictures->icon.addPixmap(QPixmap::fromImage(WindowIconImage(32)));
    pictures->icon.addPixmap(QPixmap::fromImage(WindowIconImage(64)));
    const qreal ratio = qGuiApp->devicePixelRatio();
    for (PointerPicture p : {PointerPicture::A, PointerPicture::B}) pictures->pointers[int(p)] = MakePointer(p, ratio);
    qAddPostRoutine([] {
      delete pictures;
      pictures = nullptr;
    });
  }
  return *pictures;
}

}  // namespace

QIcon WindowIcon() { return Shared().icon; }

QImage PointerImage(PointerPicture picture, int size) {
  static const std::array<QImage, 6> images{
      ShippedPictureImage(PointerFile(PointerPicture::A, 32)), ShippedPictureImage(PointerFile(PointerPicture::A, 16)),
      ShippedPictureImage(PointerFile(PointerPicture::A, 64)), ShippedPictureImage(PointerFile(PointerPicture::B, 32)),
      ShippedPictureImage(PointerFile(PointerPicture::B, 16)), ShippedPictureImage(PointerFile(PointerPicture::B, 64))};
  const int slot = (picture == PointerPicture::A ? 0 : 3) + (size == 16 ? 1 : size == 64 ? 2 : 0);
  return size == 32 || size == 16 || size == 64 ? images[slot] : QImage();
}

QIcon PointerIcon(PointerPicture picture) {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(PointerImage(picture, 32)));
  icon.addPixmap(QPixmap::fromImage(PointerImage(picture, 16)));
  return icon;
}

QPoint PointerHotSpot(PointerPicture picture) {
  return picture == PointerPicture::A ? QPoint(0, 0) : QPoint(16, 16);
}

QCursor PointerA() { return Shared().pointers[int(PointerPicture::A)]; }

QCursor PointerB() { return Shared().pointers[int(PointerPicture::B)]; }

}  // namespace snake
