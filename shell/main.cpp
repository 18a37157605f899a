// Snake: steer the snake with the arrow keys, eat the food, avoid the walls and yourself.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "engine/Module1.h"
#include "shell/AboutWindow.h"
#include "shell/Icons.h"
#include "shell/QtPlatform.h"
#include "shell/QtWindows.h"

namespace {

// Qt's own options for every GUI program (-platform, -style, -session from a session manager...): the
// parser lets them through unlisted, and the GUI application takes them as it always did.
void AcceptQtGuiOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Answers --help and --version, and refuses anything unknown, on a console-only application: the GUI
// application connects to the display, which a question asked on a terminal must not need.
void ReadCommandLine(int& argc, char** argv) {
  QCoreApplication console(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Steer a growing snake to its food with the arrow keys; the walls and its own body end the game."));
  // Qt's GUI options are words after a single dash, so -platform is one option, not eight.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  AcceptQtGuiOptions(parser);
  parser.process(console);  // prints and exits for --help, --version and an unknown option
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    std::fprintf(stderr, "%s: Unexpected argument '%s'.\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(extra.first()));
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Snake"));
  QCoreApplication::setApplicationVersion(snake::AboutWindow::VersionText());
  ReadCommandLine(argc, argv);

  snake::QtPlatform::PrepareApplication();
  QApplication app(argc, argv);
  QApplication::setDesktopFileName(QStringLiteral("snake"));
  QApplication::setWindowIcon(snake::WindowIcon());

  snake::Module1 globals;
  snake::QtPlatform platform;
  snake::QtWindows windows(globals, platform);
  windows.Start();
  return QApplication::exec();
}
