// Rings the game's bell twice, a second apart, on the platform Qt runs on (QT_QPA_PLATFORM), as a food eaten does, and
// prints how long each call took and the process's threads before the bell, while it plays, and once the
// connection to the sound server has gone; then ends.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "shell/QtPlatform.h"

namespace {
// How many threads, and their names.
QString Threads() {
  QStringList names;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm("/proc/self/task/" + task + "/comm");
    names << (comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task);
  }
  return QString::number(names.size()) + " (" + names.join(", ") + ")";
}
}  // namespace

int main(int argc, char** argv) {
  snake::QtPlatform::PrepareEventLoop();
  QApplication app(argc, argv);
  snake::QtPlatform platform;
  std::printf("platform %s\nthreads before %s\n", qPrintable(QGuiApplication::platformName()), qPrintable(Threads()));
  QElapsedTimer bell;
  bell.start();
  platform.Beep();
  std::printf("the bell took %.2f ms\n", double(bell.nsecsElapsed()) / 1e6);
  QTimer::singleShot(1000, [&] {
    // A second food soon after the first: the connection is there already.
    bell.start();
    platform.Beep();
    std::printf("the next bell took %.2f ms\n", double(bell.nsecsElapsed()) / 1e6);
    std::printf("threads while playing %s\n", qPrintable(Threads()));
  });
  QTimer::singleShot(7000, [] {
    std::printf("threads after %s\n", qPrintable(Threads()));
    QApplication::quit();
  });
  return QApplication::exec();
}
