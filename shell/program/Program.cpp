#include "shell/program/Program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/ProgramName.h"
#include "shell/AboutWindow.h"
#include "shell/Icons.h"
#include "shell/Language.h"

namespace snake {

namespace {

// The options QApplication takes on X11 and Wayland (-platform, -style, -name, -session from a session
// manager...), each taken off the command line by Qt itself: the parser lets them through unlisted.
void AcceptQtGuiOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger",
                           // the X11 platform's, and its older spellings of the window options
                           "display", "name", "visual", "geometry", "title", "icon"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "testability", "nograb", "dograb"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The value of Qt option `name` (-name value, --name value or -name=value), or `fallback`.
QString QtOptionValue(int argc, char** argv, std::string_view name, const QString& fallback) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (!arg.starts_with('-') || arg.substr(1, name.size()) != name) continue;
    const std::string_view rest = arg.substr(1 + name.size());
    if (rest.starts_with('=')) return QString::fromLocal8Bit(rest.substr(1));
    if (rest.empty() && i + 1 < argc) return QString::fromLocal8Bit(argv[i + 1]);
  }
  return fallback;
}

// A text of the program's own in the player's language; also before the application exists, when a
// translator cannot yet be installed.
QString ProgramText(const char* source) {
  if (QCoreApplication::instance()) return QCoreApplication::translate("snake::Program", source);
  QTranslator game;
  const QString translated = game.load(QLocale::system(), QStringLiteral("snake"), QStringLiteral("_"),
                                       QStringLiteral(":/i18n"))
                                 ? game.translate("snake::Program", source)
                                 : QString();
  return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

// What a player is told when the window system cannot be reached: which display was tried.
QString NoDisplayLine(int argc, char** argv) {
  const QString platform =
      QtOptionValue(argc, argv, "platform", qEnvironmentVariable("QT_QPA_PLATFORM")).section(QLatin1Char(':'), 0, 0);
  const QString x11 = QtOptionValue(argc, argv, "display", qEnvironmentVariable("DISPLAY"));
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  //: Printed after "Snake: " when the game cannot start: lowercase. %1 is the display's name.
  const char* const noWayland = QT_TRANSLATE_NOOP("snake::Program", "cannot connect to the Wayland display \"%1\".");
  if (platform.startsWith(QLatin1String("wayland")))
    return ProgramText(noWayland).arg(wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland);
  if (!platform.isEmpty() && platform != QLatin1String("xcb"))
    return ProgramText(QT_TRANSLATE_NOOP("snake::Program", "the window system \"%1\" could not be started."))
        .arg(platform);
  if (!x11.isEmpty())
    return ProgramText(QT_TRANSLATE_NOOP("snake::Program", "cannot open the display \"%1\".")).arg(x11);
  if (!wayland.isEmpty()) return ProgramText(noWayland).arg(wayland);
  return ProgramText(QT_TRANSLATE_NOOP(
      "snake::Program", "no display to open: DISPLAY is not set (start the game from a desktop session)."));
}

// While the application connects, Qt's messages are held back: a display that cannot be reached ends
// the program with one line of ours instead of Qt's lines and an abort.
struct StartMessages {
  static inline QtMessageHandler previous = nullptr;
  static inline QString noDisplay;
  static inline QList<std::tuple<QtMsgType, QString, QString>> held;

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
      std::fprintf(stderr, "%s: %s\n", kProgramName, qPrintable(noDisplay));
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    }
    if (type == QtFatalMsg) {
      Release();
      previous(type, context, text);
      return;
    }
    held.append({type, QString::fromUtf8(context.category), text});
  }
  static void Hold(int argc, char** argv) {
    noDisplay = NoDisplayLine(argc, argv);
    previous = qInstallMessageHandler(Handle);
  }
  // Hands what was held to Qt's own handler, as if it had never been held.
  static void Release() {
    qInstallMessageHandler(previous);
    for (const auto& [type, category, text] : std::exchange(held, {})) {
      const QByteArray name = category.toUtf8();
      previous(type, QMessageLogContext(nullptr, 0, nullptr, name.constData()), text);
    }
  }
};

// Without a session bus to connect to, libdbus starts one of its own for Qt's accessibility and desktop
// services (dbus-launch's autolaunch), and that bus outlives the game. A user bus in the runtime folder
// is found without the variable and is kept; where there is none, an address of no transport at all
// makes Qt go without the bus, as it does when a bus cannot be reached.
void NoBusOfOurOwn() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  struct stat bus {};
  if (!runtime.isEmpty() && stat(QFile::encodeName(runtime + QStringLiteral("/bus")).constData(), &bus) == 0 &&
      S_ISSOCK(bus.st_mode) && bus.st_uid == getuid())
    return;
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

}  // namespace

bool PreferTheDesktopsTitleBar(int argc, char** argv) {
  // GNOME on Wayland offers no server-side decorations, and Qt's Wayland platform then draws its own
  // title bar, unlike every other window there; on Xwayland GNOME draws the window's title bar as it does
  // a GTK program's. Qt 5 made the same choice there. The player's own choice always stands.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !QtOptionValue(argc, argv, "platform", {}).isEmpty())
    return false;
  if (qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland") || qEnvironmentVariableIsEmpty("DISPLAY"))
    return false;
  const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP") + QLatin1Char(':') +
                          qEnvironmentVariable("XDG_SESSION_DESKTOP");
  if (!desktop.contains(QLatin1String("gnome"), Qt::CaseInsensitive)) return false;
  // Wayland still, should Xwayland not answer.
  qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  return true;
}

void ReadCommandLine(int& argc, char** argv) {
  QCoreApplication console(argc, argv);
  const Language language;
  QCoreApplication::setApplicationName(QLatin1String(kProgramName));
  QCoreApplication::setApplicationVersion(AboutWindow::VersionText());
  QCommandLineParser parser;
  parser.setApplicationDescription(ProgramText(QT_TRANSLATE_NOOP(
      "snake::Program",
      "Steer a growing snake to its food with the arrow keys; the walls and its own body end the game.")));
  // Qt's GUI options are words after a single dash, so -platform is one option, not eight.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Only -h and --help: Qt's --help-all would list Qt's console options, not the GUI ones let through.
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help")},
      ProgramText(QT_TRANSLATE_NOOP("snake::Program", "Displays help on commandline options.")));
  parser.addOption(help);
  parser.addVersionOption();
  AcceptQtGuiOptions(parser);
  parser.process(console);  // prints and exits for --version and for an unknown option
  if (parser.isSet(help)) parser.showHelp(EXIT_SUCCESS);
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    const QString refusal =
        ProgramText(QT_TRANSLATE_NOOP("snake::Program", "Unexpected argument '%1'.")).arg(extra.first());
    std::fprintf(stderr, "%s: %s\n", kProgramName, qPrintable(refusal));
    std::exit(EXIT_FAILURE);
  }
}

Program::Program(int& argc, char** argv, bool tuneGraphics) {
  QtPlatform::PrepareEventLoop();
  if (tuneGraphics) QtPlatform::PrepareApplication();
  NoBusOfOurOwn();
  StartMessages::Hold(argc, argv);
  const bool chosen = PreferTheDesktopsTitleBar(argc, argv);
  app_ = std::make_unique<QApplication>(argc, argv);
  if (chosen) qunsetenv("QT_QPA_PLATFORM");  // the choice was the game's, not for what it starts
  StartMessages::Release();
  QApplication::setApplicationName(QLatin1String(kProgramName));
  QApplication::setApplicationVersion(AboutWindow::VersionText());
  QApplication::setDesktopFileName(QLatin1String(kCommandName));
  QApplication::setWindowIcon(WindowIcon());
  language_ = std::make_unique<Language>();
  platform_ = std::make_unique<QtPlatform>();
  windows_ = std::make_unique<QtWindows>(globals_, *platform_);
}

Program::~Program() = default;

}  // namespace snake
