// Starts the real program's windows offscreen and, once the first game waits for keys, ends the program
// the way the argument says: "menu" chooses Quit, "ctrl-q" presses its shortcut, "close" closes the
// main window. The program must end by itself with status 0; returning from the event loop is a fault.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "engine/Module1.h"
#include "shell/GameWindow.h"
#include "shell/QtPlatform.h"
#include "shell/program/QtWindows.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  snake::QtPlatform::PrepareEventLoop();
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const std::string how = argv[1];
  snake::Module1 globals;
  snake::QtPlatform platform;
  snake::QtWindows windows(globals, platform);
  windows.Start();
  QTimer::singleShot(300, [&] {
    snake::GameWindow* game = windows.TheGameWindow();
    if (how == "menu") game->findChild<QAction*>(QStringLiteral("QuitMenu"))->trigger();
    if (how == "ctrl-q") QTest::keyClick(game, Qt::Key_Q, Qt::ControlModifier);
    if (how == "close") game->close();
  });
  QTimer::singleShot(3000, [] { std::_Exit(3); });
  QApplication::exec();
  return 4;
}
