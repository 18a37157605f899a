// The program's command line as a terminal user meets it: no display, no platform chosen, and the
// answer (or the refusal) printed before any window could be needed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/PrivateHome.h"

namespace {

struct Outcome {
  bool finished = false;
  int exitCode = -1;  // -1 when it crashed or was killed
  std::string out, err;
};

Outcome RunSnake(const QStringList& arguments, const std::function<void(QProcess&)>& prepare = {}) {
  Outcome run;
  // A relative TMPDIR that names no folder gives no temporary folder: the game is then not started at all,
  // and the test fails with run.err.
  const QString temp = QDir::tempPath();
  const auto refused = [&] {
    run.err = "no private home could be made in the temporary folder '" + temp.toStdString() + "'";
    return run;
  };
  if (temp.isEmpty()) return refused();
  QTemporaryDir home(temp + QStringLiteral("/snake-home-XXXXXX"));
  const auto variables = snake::testing::PrivateHome(home.isValid() ? home.path() : QString());
  if (variables.empty()) return refused();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // English, whatever this machine's language; a test that wants another says so in `prepare`.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  for (const auto& [name, value] : variables) env.insert(name, value);
  QProcess snake;
  snake.setProcessEnvironment(env);
  if (prepare) prepare(snake);
  snake.start(QStringLiteral(SNAKE_EXECUTABLE), arguments);
  run.finished = snake.waitForFinished(30000);
  if (!run.finished) {
    snake.kill();
    snake.waitForFinished();
  }
  run.exitCode = snake.exitStatus() == QProcess::NormalExit ? snake.exitCode() : -1;
  run.out = snake.readAllStandardOutput().toStdString();
  run.err = snake.readAllStandardError().toStdString();
  return run;
}

struct Answer {
  QStringList arguments;
  std::string out;  // the whole of standard output; empty for help, checked apart
};
void PrintTo(const Answer& c, std::ostream* os) { *os << c.arguments.join(' ').toStdString(); }

class CommandLineAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(CommandLineAnswers, PrintAndSucceedWithoutADisplay) {
  const Answer& c = GetParam();
  const Outcome run = RunSnake(c.arguments);
  ASSERT_TRUE(run.finished) << "still running: it waited for something " << run.err;
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  if (c.out.empty()) {
    EXPECT_TRUE(run.out.starts_with("Usage: ")) << run.out;
    EXPECT_NE(run.out.find("-h, --help"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("-v, --version"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("platform"), std::string::npos) << "Qt's own options stay out of the help";
  } else {
    EXPECT_EQ(run.out, c.out);
  }
}

const std::string kVersionLine = "Snake " SNAKE_VERSION_TEXT "\n";

INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, CommandLineAnswers,
    ::testing::Values(Answer{{"--help"}, {}}, Answer{{"-h"}, {}}, Answer{{"--version"}, kVersionLine},
                      Answer{{"-v"}, kVersionLine},
                      // Qt's own options are let through, and the question is still answered.
                      Answer{{"-style", "fusion", "--version"}, kVersionLine},
                      Answer{{"-platform", "xcb", "-v"}, kVersionLine},
                      // ...the X11 platform's too.
                      Answer{{"-name", "a", "-visual", "TrueColor", "-nograb", "-dograb", "-title", "t", "-v"},
                             kVersionLine}));

struct Refusal {
  QStringList arguments;
  std::string message;
};
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << (c.arguments.isEmpty() ? std::string("no arguments") : c.arguments.join(' ').toStdString());
}

class CommandLineRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusals, NameTheCulpritAndFailWithoutAWindow) {
  const Refusal& c = GetParam();
  const Outcome run = RunSnake(c.arguments);
  ASSERT_TRUE(run.finished) << "still running: it started the game " << run.err;
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    UnknownArguments, CommandLineRefusals,
    ::testing::Values(Refusal{{"--bogus"}, "Snake: Unknown option 'bogus'.\n"},
                      Refusal{{"-x"}, "Snake: Unknown option 'x'.\n"},
                      // Short options do not combine: Qt's GUI options are single-dash words.
                      Refusal{{"-hv"}, "Snake: Unknown option 'hv'.\n"},
                      Refusal{{"--version=2"}, "Snake: Unexpected value after '--version'.\n"},
                      Refusal{{"highscores"}, "Snake: Unexpected argument 'highscores'.\n"},
                      Refusal{{"-v", "--bogus"}, "Snake: Unknown option 'bogus'.\n"},
                      // Qt's own help would list options the game does not take.
                      Refusal{{"--help-all"}, "Snake: Unknown option 'help-all'.\n"}));

// Without a display the game says which one it could not open, in one line, and fails: no abort.
INSTANTIATE_TEST_SUITE_P(
    NoDisplay, CommandLineRefusals,
    ::testing::Values(
        Refusal{{}, "Snake: no display to open: DISPLAY is not set (start the game from a desktop session).\n"},
        Refusal{{"-display", ":987"}, "Snake: cannot open the display \":987\".\n"},
        Refusal{{"-platform", "wayland"}, "Snake: cannot connect to the Wayland display \"wayland-0\".\n"},
        // A Qt option reaches the GUI application, which acts on it rather than refusing it as unknown.
        Refusal{{"-platform", "no-such-platform"},
                "Snake: the window system \"no-such-platform\" could not be started.\n"}));

// Under a language the game speaks, the command line speaks it too: the help's description, a refusal,
// and the line that names the display it could not open.
TEST(CommandLine, SpeaksTheDesktopsLanguage) {
  const auto german = [](QProcess& snake) {
    QProcessEnvironment env = snake.processEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    snake.setProcessEnvironment(env);
  };
  const Outcome help = RunSnake({"--help"}, german);
  EXPECT_NE(help.out.find("Steuere eine wachsende Schlange mit den Pfeiltasten"), std::string::npos) << help.out;
  EXPECT_EQ(RunSnake({"highscores"}, german).err, "Snake: Unerwartetes Argument \u201Ehighscores\u201C.\n");
  EXPECT_EQ(RunSnake({}, german).err,
            "Snake: kein Display zum \u00D6ffnen: DISPLAY ist nicht gesetzt (starte das Spiel aus einer "
            "Desktop-Sitzung).\n");
}

// Under a file size limit of nothing (ulimit -f 0), with its messages going to a file, the program's first
// words cannot be written: it goes on and ends as it would have, not by the signal such a write raises.
TEST(CommandLine, AFileSizeLimitEndsNothing) {
  QTemporaryDir folder;
  const Outcome run = RunSnake({"-platform", "no-such-platform"}, [&](QProcess& snake) {
    snake.setStandardErrorFile(folder.filePath("errors"));
    snake.setChildProcessModifier([] {
      signal(SIGXFSZ, SIG_DFL);
      const struct rlimit none {0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
    });
  });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1) << "ended by a signal";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
