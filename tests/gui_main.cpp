// Entry of the tests on real widgets: offscreen, with HOME and every XDG folder in a temporary folder so
// the player's own files are never touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "shell/Language.h"
#include "shell/QtPlatform.h"
#include "tests/support/PrivateHome.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A relative TMPDIR that names no folder gives no temporary folder: nothing is made anywhere else instead.
  const QString temp = QDir::tempPath();
  const auto stop = [&temp] {
    std::fprintf(stderr, "no private home could be made in the temporary folder '%s' (TMPDIR '%s'): stopping\n",
                 qPrintable(temp), qgetenv("TMPDIR").constData());
    return 2;
  };
  if (temp.isEmpty()) return stop();
  QTemporaryDir home(temp + QStringLiteral("/snake-test-XXXXXX"));
  const auto variables = snake::testing::PrivateHome(home.isValid() ? home.path() : QString());
  if (variables.empty()) return stop();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  for (const auto& [name, value] : variables) qputenv(name.toLatin1(), value.toUtf8());
  snake::QtPlatform::PrepareEventLoop();  // the game's own event loop
  QApplication app(argc, argv);
  // The game's English, as on an English desktop, whatever this machine's language.
  const snake::Language english{QLocale(QLocale::English, QLocale::UnitedStates)};
  return RUN_ALL_TESTS();
}
