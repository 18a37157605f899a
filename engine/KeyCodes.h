// The virtual-key codes the key handlers receive (the Qt side makes them from Qt's keys in shell/Forms),
// under their old names. Letters and digits are their ASCII codes, from vbKeyA and vbKey0; F1 to F24 follow
// vbKeyF1.
#pragma once
#include <cstdint>

namespace snake {

enum KeyCodes : int16_t {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,  // Alt
  vbKeyPause = 19,
  vbKeyCapital = 20,  // Caps Lock
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48,
  vbKeyA = 65,
  vbKeyF1 = 112,
};

}  // namespace snake
