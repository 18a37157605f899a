// How long a test waits for a window to show or take the keyboard: SNAKE_WAIT_SECONDS (90 unless set),
// which a real X server on a machine busy with other work still meets (tests/support/wait-for.sh sets the
// same limit for the scripts). Offscreen the wait ends at once.
#pragma once
#include <QtGlobal>

namespace snake::testing {

inline int WaitLimitMs() {
  const int seconds = qEnvironmentVariableIntValue("SNAKE_WAIT_SECONDS");
  return 1000 * (seconds > 0 ? seconds : 90);
}

}  // namespace snake::testing
