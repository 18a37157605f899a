// Build-time tool that draws the program's pictures, so the program itself never draws them.
//   snake_make_icons OUTDIR SIZE...      the icon as PNGs for the hicolor theme, OUTDIR/NxN/apps/snake.png
//                                        for each size given, drawn at that size rather than scaled
//   snake_make_icons --shipped OUTDIR    the window icon and the pointers, OUTDIR/NAME.png, for the
//                                        program's resources
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/Icons.h"

namespace {

bool Save(const QImage& image, const QString& dir, const QString& file) {
  if (QDir().mkpath(dir) && image.save(dir + "/" + file, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(dir), qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTDIR SIZE... | %s --shipped OUTDIR\n", argv[0], argv[0]);
    return 2;
  }
  // Builds run without a display, and often without a session: a private runtime folder keeps Qt from
  // warning about the missing one in every build log.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QGuiApplication app(argc, argv);
  if (std::strcmp(argv[1], "--shipped") == 0) {
    const QString out = QString::fromLocal8Bit(argv[2]);
    for (const snake::ShippedPicture& picture : snake::DrawShippedPictures())
      if (!Save(picture.image, out, picture.file)) return 1;
    return 0;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "bad size: %s\n", argv[i]);
      return 2;
    }
    if (!Save(snake::LargeIconImage(size), QStringLiteral("%1/%2x%2/apps").arg(out).arg(size),
              QStringLiteral("snake.png")))
      return 1;
  }
  return 0;
}
