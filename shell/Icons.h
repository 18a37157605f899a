// The program's pictures: the window icon (a coiled snake beside its food) and the two mouse pointers of
// the About window. They are drawn here, but at build time: the build writes them as PNGs and ships them
// among the program's resources, so starting the program only reads them (drawing the icon took longer
// than the rest of the start). The images keep the depths old desktops expect of them: 256 colours for
// the icon, 16 for the pointers. Each is drawn again at twice its size, for screens of twice the pixels.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

namespace snake {

// ---- As shipped, read from the resources.

// The 32 x 32 window icon shared by every window, with its 64 x 64 drawing for twice the pixels.
QIcon WindowIcon();
// The same picture, for showing it inside a window: 32 x 32 in the window's own pixels, drawn at twice
// the size where the screen has twice the pixels (a device pixel ratio above 1).
QPixmap WindowIconPicture(qreal devicePixelRatio = 1);
// The window icon as stored: 32 x 32 (or its 64 x 64 drawing), Format_Indexed8 with a 256-entry colour
// table, index 0 transparent; a null image at other sizes.
QImage WindowIconImage(int size = 32);

enum class PointerPicture { A, B };

// Pointer A: over the About window. Pointer B: over the icon shown in it. Made once, for the screens
// the program starts on: at twice the pixels where they have twice the pixels.
QCursor PointerA();
QCursor PointerB();
// A pointer of 32 x 32 of the window's pixels at this device pixel ratio: its 64 x 64 drawing above 1.
QCursor MakePointer(PointerPicture picture, qreal devicePixelRatio);
// A pointer picture as stored: 32 x 32 or 16 x 16 (or the 64 x 64 drawing of the 32), Format_Indexed8
// with a 16-entry colour table; a null image at other sizes.
QImage PointerImage(PointerPicture picture, int size);
// Both images of a pointer picture, 32 x 32 and 16 x 16.
QIcon PointerIcon(PointerPicture picture);
// Where a pointer picture points, in the 32 x 32 image (twice that in the 64 x 64 drawing).
QPoint PointerHotSpot(PointerPicture picture);

// ---- Drawn, for the build and for checking what it shipped.

// The icon's design drawn in full colour at any size (for a desktop install: 256 gives the large icon).
QImage LargeIconImage(int size = 256);
// The pictures the resources hold, drawn afresh.
QImage DrawnWindowIconImage(int size = 32);
QImage DrawnPointerImage(PointerPicture picture, int size);

struct ShippedPicture {
  QString file;  // the name under :/pictures/
  QImage image;
};
// Every picture the resources hold, drawn, with its file name.
QList<ShippedPicture> DrawShippedPictures();

}  // namespace snake
