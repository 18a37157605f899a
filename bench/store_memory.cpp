// Peak resident memory of looking at and saving the high-score table when Snake.json was edited by hand:
// one name of 50 MB, 50 MB of members the game does not use, or members just under the store's 1 MiB cap
// (the largest file it reads whole). Prints the peak (VmHWM) after the reads and after the save.
// Run: store_memory name|members|cap
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/ProgramName.h"
#include "shell/SettingsStore.h"
#include "shell/TableFormat.h"
#include "tests/support/Resident.h"

using snake::testing::PeakResidentKiB;

int main(int argc, char** argv) {
  const std::string shape = argc > 1 ? argv[1] : "name";
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QCoreApplication app(argc, argv);
  const QString path = snake::SettingsStore::FilePath(snake::kProgramName);
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    std::ofstream out(path.toStdString(), std::ios::binary);
    const size_t size = shape == "cap" ? size_t(snake::kMaxTableBytes) - 4096 : 50u << 20;
    if (shape == "name") {
      const std::string block(1 << 16, 'x');
      out << "{\"HiName\": {\"1\": \"";
      for (size_t written = 0; written < size; written += block.size()) out << block;
      out << "\"},\n";
    } else {
      out << "{\"Notes\": {\n";
      for (size_t written = 0, n = 0; written < size; ++n) {
        const std::string line = "\"note" + std::to_string(n) + "\": \"a line written by hand\",\n";
        out << line;
        written += line.size();
      }
      out << "\"end\": 0},\n\"HiName\": {\"1\": \"Ann\"},\n";
    }
    out << "\"HiNumber\": {\"1\": \"100\"}}\n";
  }
  std::printf("store %lld KiB (%s); before anything %ld KiB\n", (long long)(QFileInfo(path).size() >> 10),
              shape.c_str(), PeakResidentKiB());
  snake::SettingsStore store(snake::kProgramName, [](const QString& m) { std::printf("told: %s\n", qPrintable(m.left(120))); });
  size_t bytes = 0;
  for (int p = 1; p <= 10; ++p) {
    bytes += store.Read("HiName", std::to_string(p), "Quorl").size();
    bytes += store.Read("HiNumber", std::to_string(p), "0").size();
  }
  std::printf("table read (%zu bytes of names and scores): peak %ld KiB\n", bytes, PeakResidentKiB());
  for (int p = 1; p <= 10; ++p) {
    store.Write("HiName", std::to_string(p), store.Read("HiName", std::to_string(p), "Quorl"));
    store.Write("HiNumber", std::to_string(p), store.Read("HiNumber", std::to_string(p), "0"));
  }
  store.Flush();
  std::printf("table saved (%lld KiB): peak %ld KiB\n", (long long)(QFileInfo(path).size() >> 10), PeakResidentKiB());
  return 0;
}
