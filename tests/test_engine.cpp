// The game engine on the scripted platform: play field, game loop, steering and new games.
#include <gtest/gtest.h>

#include "tests/ScriptedWindows.h"

namespace snake::testing {
namespace {

TEST(StartUp, FirstGameTicksFromTheSecondKeyInTheDirectionOfTheFirst) {
  ScriptedWindows w;
  w.ActivateGame();
  w.platform.At(1.0, [&] { w.game->Form_KeyDown(vbKeyRight, 0); });
  w.platform.At(1.01, [&] { w.game->Form_KeyDown(vbKeyUp, 0); });
  w.platform.timeLimit = 100;
  EXPECT_THROW(w.platform.PumpEvents(0), ScriptFinished);  // the first pump delivers the activation
  EXPECT_EQ(w.optionsLoads, 1);
  EXPECT_EQ(w.globals.TickDelay, 141346);
}

}  // namespace
}  // namespace snake::testing
