// Snake: steer the snake with the arrow keys, eat the food, avoid the walls and yourself.
#include <QApplication>

#include "engine/Module1.h"
#include "shell/Icons.h"
#include "shell/QtPlatform.h"
#include "shell/QtWindows.h"

int main(int argc, char** argv) {
  snake::QtPlatform::PrepareApplication();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Snake"));
  QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                          .arg(SNAKE_VERSION_MAJOR)
                                          .arg(SNAKE_VERSION_MINOR)
                                          .arg(SNAKE_VERSION_PATCH));
  QApplication::setDesktopFileName(QStringLiteral("snake"));
  QApplication::setWindowIcon(snake::WindowIcon());

  snake::Module1 globals;
  snake::QtPlatform platform;
  snake::QtWindows windows(globals, platform);
  windows.Start();
  return QApplication::exec();
}
