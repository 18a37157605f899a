// Rings the game's bell twice, a second apart, on the platform Qt runs on (QT_QPA_PLATFORM), as a food eaten does, and
// prints how long each call took and the process's threads before the bell, while it plays, and once the
// connection to the sound server has gone (its thread, threaded-ml, waited for up to SNAKE_WAIT_SECONDS,
// 90 unless set); then ends.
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
  // The connection goes a few seconds after the last bell, taking the sound server's thread with it: the
  // threads are told once that thread has gone, or once the wait limit has passed.
  const int seconds = qEnvironmentVariableIntValue("SNAKE_WAIT_SECONDS");
  const qint64 limitMs = 1000LL * (seconds > 0 ? seconds : 90);
  QElapsedTimer waited;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (Threads().contains(QStringLiteral("threaded-ml")) && waited.elapsed() < limitMs) return;
    std::printf("threads after %s\n", qPrintable(Threads()));
    QApplication::quit();
  });
  QTimer::singleShot(1000, [&] {
    // A second food soon after the first: the connection is there already.
    bell.start();
    platform.Beep();
    std::printf("the next bell took %.2f ms\n", double(bell.nsecsElapsed()) / 1e6);
    std::printf("threads while playing %s\n", qPrintable(Threads()));
    waited.start();
    poll.start(100);
  });
  return QApplication::exec();
}
