// Entry of the tests on real widgets: offscreen, with HOME and every XDG folder in a temporary folder so
// the player's own files are never touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "shell/QtPlatform.h"
#include "tests/support/PrivateHome.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  for (const auto& [name, value] : snake::testing::PrivateHome(home.path())) qputenv(name.toLatin1(), value.toUtf8());
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
