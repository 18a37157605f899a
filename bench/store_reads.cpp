// What a look at the high scores costs (GetHighScores' twenty reads) through the real store, which parses
// a file again only when its records change, against twenty parses of it: for a table of 2 kB, and for one
// whose members the game does not use take it near the 1 MiB cap.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "engine/ProgramName.h"
#include "shell/SettingsStore.h"
#include "shell/TableFormat.h"

namespace {

QByteArray Table(qsizetype size) {
  QByteArray text = "{\"Notes\": {\"end\": 0";
  for (int n = 0; text.size() < size - 440; ++n)
    text += ",\n\"note" + QByteArray::number(n) + "\": \"a line written by hand\"";
  text += "},\n\"HiName\": {";
  for (int p = 1; p <= 10; ++p) text += (p > 1 ? ", \"" : "\"") + QByteArray::number(p) + "\": \"Player " + QByteArray::number(p) + "\"";
  text += "},\n\"HiNumber\": {";
  for (int p = 1; p <= 10; ++p) text += (p > 1 ? ", \"" : "\"") + QByteArray::number(p) + "\": \"" + QByteArray::number(1000 - p) + "\"";
  return text + "}}\n";
}

struct StoreOnDisk {
  QTemporaryDir home;
  explicit StoreOnDisk(qsizetype size) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString path = snake::SettingsStore::FilePath(snake::kProgramName);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Table(size));
  }
};

// Twenty reads through the store, as GetHighScores makes them; each iteration is a new look of a new store.
void TwentyReadsThroughTheStore(benchmark::State& state) {
  const StoreOnDisk disk(state.range(0));
  for (auto _ : state) {
    snake::SettingsStore store(snake::kProgramName, [](const QString&) {});
    for (int p = 1; p <= 10; ++p) {
      benchmark::DoNotOptimize(store.Read("HiName", std::to_string(p), "Quorl"));
      benchmark::DoNotOptimize(store.Read("HiNumber", std::to_string(p), "0"));
    }
  }
}

// The same twenty reads were each a parse of the whole file.
void TwentyParses(benchmark::State& state) {
  const StoreOnDisk disk(state.range(0));
  QFile file(snake::SettingsStore::FilePath(snake::kProgramName));
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
  for (auto _ : state)
    for (int read = 0; read < 20; ++read) {
      QString problem;
      benchmark::DoNotOptimize(snake::ParseTable(bytes, &problem));
    }
}

BENCHMARK(TwentyReadsThroughTheStore)->Arg(2048)->Arg(snake::kMaxTableBytes - 4096)->Unit(benchmark::kMillisecond);
BENCHMARK(TwentyParses)->Arg(2048)->Arg(snake::kMaxTableBytes - 4096)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
