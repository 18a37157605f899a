// Entry of the tests on real widgets: offscreen, and the per-user store in a temporary folder so the
// player's real high scores are never touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "shell/QtPlatform.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("HOME", home.path().toUtf8());
  // Where a session has none (CI, a build's test discovery), a private one of the test's own, so Qt has
  // nothing to warn about.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
