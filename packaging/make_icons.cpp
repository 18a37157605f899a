// Build-time tool: writes the program icon as PNGs for the hicolor theme, OUTDIR/NxN/apps/snake.png for
// each size given, drawn at that size rather than scaled from one picture.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "shell/Icons.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTDIR SIZE...\n", argv[0]);
    return 2;
  }
  // Builds run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "bad size: %s\n", argv[i]);
      return 2;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
    if (!QDir().mkpath(dir) || !snake::LargeIconImage(size).save(dir + "/snake.png", "PNG")) {
      std::fprintf(stderr, "cannot write %s/snake.png\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
