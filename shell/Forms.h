// What the game's windows do alike: opening centred, their background colour, and the button, shift
// and key codes their mouse and key handlers receive.
#pragma once
#include <QWidget>
#include <cstdint>

namespace snake {

// Sets the scale of a window of `width` x `height` twips (its client area; `extraHeight` pixels more, a
// menu bar's) for its screen: 1 where it fits the available area with a title bar at the logical DPI,
// else the largest that fits. Every twip of the window follows the scale, its layout and pictures alike.
// Call it first in the window's making.
void FitToScreen(QWidget* window, double width, double height, int extraHeight = 0);

// FitToScreen for a window the player cannot resize: then fixes its client area at `width` x `height` twips.
void FitFixedToScreen(QWidget* window, double width, double height);

// Gives a fixed window's text the old desktop's face at 8 points, scaled with the window: the desktop's
// text size would cut or overlap a layout drawn in twips.
void UseOldDesktopFace(QWidget* window);

// Centres the window's outer frame, title bar included, on its screen's available area. The window
// manager reports the frame only once the window is on screen, so it is centred again then, once.
void CentreOnScreen(QWidget* window);

// Fills the widget's background with a Long colour (red + 256 x green + 65536 x blue). The text on it,
// and on what it holds, stays the old desktop's black: a desktop palette made for its own backgrounds
// (a dark theme's light text) would be unreadable on a fixed one.
void FillBackground(QWidget* widget, int32_t color);

// Draws the focus of a button, a slider or a list's current row as the old desktop's dotted ring, in
// black or white, whichever stands out more from what it is drawn on, from the moment the control has
// the focus: a style's own ring can be pale on the game's fixed colours, and some wait for the first Tab.
// The control keeps `baseStyle` (a style name) for the rest, or else the desktop's style.
void DrawDottedFocus(QWidget* control, const QString& baseStyle = {});

// The mouse handlers' button code: 1 left, 2 right, 4 middle, added together.
int16_t ButtonCode(Qt::MouseButtons buttons);

// The key and mouse handlers' shift code: 1 Shift, 2 Ctrl, 4 Alt, added together.
int16_t ShiftCode(Qt::KeyboardModifiers modifiers);

// The key handlers' virtual-key code of a Qt key (engine/KeyCodes.h); 0 for a key that has none.
int16_t VirtualKey(int qtKey);

}  // namespace snake
