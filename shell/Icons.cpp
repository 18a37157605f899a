#include "shell/Icons.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace snake {
namespace {

// Where each pointer points, in its 32 x 32 picture: A at its nose, B at the middle of its cross hairs.
constexpr QPoint kHotSpotA(0, 0);
constexpr QPoint kHotSpotB(16, 16);

// data/pictures/NAME-SIZE.png, among the resources under :/pictures/.
QImage Picture(const char* name, int size) {
  return QImage(QStringLiteral(":/pictures/%1-%2.png").arg(QLatin1String(name)).arg(size));
}

}  // namespace

QImage WindowIconImage(int size) { return size == 32 || size == 64 ? Picture("window-icon", size) : QImage(); }

QImage PointerImage(PointerPicture picture, int size) {
  if (size != 16 && size != 32 && size != 64) return QImage();
  return Picture(picture == PointerPicture::A ? "pointer-a" : "pointer-b", size);
}

QPoint PointerHotSpot(PointerPicture picture) { return picture == PointerPicture::A ? kHotSpotA : kHotSpotB; }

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

QCursor PointerA() { return Shared().pointers[int(PointerPicture::A)]; }

QCursor PointerB() { return Shared().pointers[int(PointerPicture::B)]; }

}  // namespace snake
