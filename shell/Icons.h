// The program's pictures: the window icon (a coiled snake beside its food) and the two mouse pointers of
// the About window, read from the PNGs in data/pictures/ that the build puts among the resources. The
// images keep the depths old desktops expect of them: 256 colours for the icon, 16 for the pointers, each
// with a 64 x 64 drawing for screens of twice the pixels.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace snake {

// The 32 x 32 window icon shared by every window, with its 64 x 64 drawing for twice the pixels.
QIcon WindowIcon();
// The same picture, for showing it inside a window: 32 x 32 in the window's own pixels, the 64 x 64
// drawing where the screen has twice the pixels (a device pixel ratio above 1).
QPixmap WindowIconPicture(qreal devicePixelRatio = 1);
// The window icon as stored: 32 x 32 or 64 x 64; a null image at other sizes.
QImage WindowIconImage(int size = 32);

enum class PointerPicture { A, B };

// Pointer A: over the About window. Pointer B: over the icon shown in it. Made once, for the screens
// the program starts on: at twice the pixels where they have twice the pixels.
QCursor PointerA();
QCursor PointerB();
// A pointer of 32 x 32 of the window's pixels at this device pixel ratio: its 64 x 64 drawing above 1.
QCursor MakePointer(PointerPicture picture, qreal devicePixelRatio);
// A pointer picture as stored: 32 x 32, 16 x 16 or 64 x 64; a null image at other sizes.
QImage PointerImage(PointerPicture picture, int size);
// Where a pointer picture points, in the 32 x 32 image (twice that in the 64 x 64 drawing).
QPoint PointerHotSpot(PointerPicture picture);

}  // namespace snake
