// Virtual-key codes of the arrow keys, as the key handlers receive them.
#pragma once
#include <cstdint>

namespace snake {

enum KeyCodes : int16_t { vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40 };

}  // namespace snake
