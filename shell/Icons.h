// The program's pictures, all drawn here: the window icon (a coiled snake beside its food) and the two
// mouse pointers of the About window. The images keep the depths old desktops expect of them: 256
// colours for the icon, 16 for the pointers.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace snake {

// The 32 x 32 window icon shared by every window.
QIcon WindowIcon();
// The same picture, for showing it inside a window.
QPixmap WindowIconPicture();
// The window icon as stored: 32 x 32, Format_Indexed8 with a 256-entry colour table, index 0 transparent.
QImage WindowIconImage();
// The icon's design drawn in full colour at any size (for a desktop install: 256 gives the large icon).
QImage LargeIconImage(int size = 256);

enum class PointerPicture { A, B };

// Pointer A: over the About window. Pointer B: over the icon shown in it.
QCursor PointerA();
QCursor PointerB();
// A pointer picture as stored: 32 x 32 or 16 x 16, Format_Indexed8 with a 16-entry colour table.
QImage PointerImage(PointerPicture picture, int size);
// Both images of a pointer picture, 32 x 32 and 16 x 16.
QIcon PointerIcon(PointerPicture picture);
// Where a pointer picture points, in the 32 x 32 image.
QPoint PointerHotSpot(PointerPicture picture);

}  // namespace snake
