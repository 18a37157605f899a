// The yardstick for start-up: an empty Qt window with the game's menu bar and a painted client area of the
// main window's size, and nothing else. Prints the wall-clock time (CLOCK_REALTIME, ns) when the client
// area's first paint begins, as startup_probe does for the game, and its resident memory a second later;
// 2.5 s after start its resident memory and the shared libraries it has mapped.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "engine/game/Game.h"
#include "shell/Twips.h"
#include "bench/Measure.h"
#include "tests/support/Resident.h"

namespace {

using snake::bench::FirstPaint;
using snake::bench::RealtimeNs;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Empty"));
  QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
  game->addAction(QStringLiteral("&Options..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  game->addAction(QStringLiteral("High &Scores..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  game->addSeparator();
  game->addAction(QStringLiteral("&Quit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));

  auto* field = new QWidget(&window);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Window, QColor(128, 255, 128));
  field->setPalette(palette);
  field->setAutoFillBackground(true);
  window.setCentralWidget(field);
  FirstPaint first;
  field->installEventFilter(&first);

  // The game's client area, centred.
  window.resize(snake::PixelsX(&window, snake::Game::kClientWidth),
                snake::PixelsY(&window, snake::Game::kClientHeight) + window.menuBar()->sizeHint().height());
  if (const QScreen* screen = window.screen()) {
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
  window.show();

  QTimer::singleShot(1000, [&] {
    std::printf("first paint at %lld ns\nVmRSS after start: %ld KiB\n", first.at, snake::testing::ResidentKiB());
  });
  QTimer::singleShot(2500, [&] {
    std::printf("2.5 s after start: VmRSS %ld KiB\nlibraries mapped: %s\n", snake::testing::ResidentKiB(),
                snake::bench::MappedLibraries().c_str());
    std::fflush(stdout);
    std::_Exit(0);
  });
  return QApplication::exec();
}
