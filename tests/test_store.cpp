// The high-score store on the real QSettings, in the temporary configuration folder of the test run:
// exact names, bad stored scores, damaged and unwritable files, and saves cut short or racing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "scores/SettingsStore.h"
#include "tests/ScriptedWindows.h"

namespace snake::testing {
namespace {

using namespace std::chrono_literals;

const char* const kApp = "Snake";

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// What a file holds, parsed from a private copy: Qt caches files it has parsed in this process, and a
// child process may have rewritten this one meanwhile.
struct Parsed {
  QSettings::Status status;
  QStringList keys;
  std::vector<QString> names, numbers;  // positions 1 to 10; null when missing
};
Parsed Parse(const QString& path) {
  const QByteArray bytes = Bytes(path);
  QTemporaryFile copy(QDir::tempPath() + "/store-test-XXXXXX.conf");
  EXPECT_TRUE(copy.open());
  copy.write(bytes);
  copy.flush();
  QSettings settings(copy.fileName(), QSettings::IniFormat);
  Parsed parsed{settings.status(), settings.allKeys(), {}, {}};
  for (int p = 1; p <= 10; ++p) {
    parsed.names.push_back(settings.value("HiName/" + QString::number(p)).toString());
    parsed.numbers.push_back(settings.value("HiNumber/" + QString::number(p)).toString());
  }
  return parsed;
}

struct Store : ::testing::Test {
  std::vector<QString> told;
  SettingsStore store{[this](const QString& message) { told.push_back(message); }};
  QString path, folder;

  void SetUp() override {
    path = SettingsStore::FilePath(kApp);
    // Never the player's own store.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    ASSERT_TRUE(path.startsWith(config + "/")) << path.toStdString();
    folder = QFileInfo(path).absolutePath();
    Clear();
  }
  void TearDown() override { Clear(); }
  void Clear() {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder).removeRecursively();
    QFile::remove(folder);
  }

  void WriteTable(SettingsStore& s, const std::function<std::string(int)>& name,
                  const std::function<std::string(int)>& number) {
    for (int p = 1; p <= 10; ++p) {
      s.Write(kApp, "HiName", std::to_string(p), name(p));
      s.Write(kApp, "HiNumber", std::to_string(p), number(p));
    }
    s.Flush();
  }
  // A table a process saves in round `round`: every value tells who wrote it and when.
  void SaveRound(SettingsStore& s, const std::string& who, int round, size_t padding) {
    WriteTable(
        s, [&](int p) { return who + " " + std::to_string(round) + " " + std::to_string(p) + std::string(padding, '~'); },
        [&](int p) { return std::to_string(round * 100 + p); });
  }
  // The file holds one whole table saved by one writer in one round.
  void ExpectWholeRound(const Parsed& parsed, size_t padding) {
    ASSERT_EQ(parsed.status, QSettings::NoError);
    ASSERT_EQ(parsed.keys.size(), 20);
    const QStringList first = parsed.names[0].split(' ');
    ASSERT_EQ(first.size(), 3);
    const int round = first[1].toInt();
    for (int p = 1; p <= 10; ++p) {
      EXPECT_EQ(parsed.names[p - 1], first[0] + " " + first[1] + " " + QString::number(p) + QString(padding, '~'));
      EXPECT_EQ(parsed.numbers[p - 1], QString::number(round * 100 + p));
    }
  }
};

// Runs `body` in a child process, which ends when the body returns.
pid_t Child(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

// The child's wait status, or kills it after `limit`.
int Reap(pid_t pid, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "child still running after the time limit";
      break;
    }
    std::this_thread::sleep_for(2ms);
  }
  return status;
}

TEST_F(Store, AwkwardNamesComeBackByteForByte) {
  std::string big;
  while (big.size() < 100 * 1024) big += "ab=[c];#%\\\"\r\n \xF0\x9F\x90\x8D Zo\xC3\xAB,";
  const std::vector<std::string> names = {
      "line\nbreak", "cr\r\nlf", "a=b", "[HiNumber]", "; not a comment", "# nor this", "100%", "%20", "back\\slash\\",
      "\"quoted\"", "'single'", "  blanks  ", " ", "", "Zo\xC3\xAB \xC3\x86r\xC3\xB8 \xE6\x97\xA5\xE6\x9C\xAC",
      "\xF0\x9F\x90\x8D\xF0\x9F\x8E\x89", "comma, here", "a,b,c", "@Variant(\\0\\0\\0\\x7f)", "@ByteArray(x)", "@",
      "tab\there\x01\x7f", "Quorl", big};
  for (size_t first = 0; first < names.size(); first += 10) {
    WriteTable(
        store, [&](int p) { return first + p - 1 < names.size() ? names[first + p - 1] : "filler"; },
        [](int p) { return std::to_string(-p); });
    // A second instance, as the next run of the game would read it.
    SettingsStore reader([this](const QString& m) { told.push_back(m); });
    for (int p = 1; p <= 10 && first + p - 1 < names.size(); ++p) {
      SCOPED_TRACE(first + p - 1);
      EXPECT_EQ(reader.Read(kApp, "HiName", std::to_string(p), "Quorl"), names[first + p - 1]);
      EXPECT_EQ(reader.Read(kApp, "HiNumber", std::to_string(p), "0"), std::to_string(-p));
    }
    EXPECT_EQ(Parse(path).status, QSettings::NoError);
  }
  EXPECT_TRUE(told.empty());
}

TEST_F(Store, MissingKeysReadTheirDefaults) {
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Quorl");
  WriteTable(store, [](int) { return ""; }, [](int) { return "0"; });
  // An empty name is stored, not missing.
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "");
  EXPECT_EQ(store.Read(kApp, "HiName", "11", "Quorl"), "Quorl");
}

// The game's ReadSetting, WriteSetting and FlushSettings on the real store, the rest scripted.
struct StorePlatform : ScriptedPlatform {
  std::vector<QString> told;
  SettingsStore real{[this](const QString& m) { told.push_back(m); }};
  std::string ReadSetting(const std::string& a, const std::string& s, const std::string& k,
                          const std::string& d) override {
    return real.Read(a, s, k, d);
  }
  void WriteSetting(const std::string& a, const std::string& s, const std::string& k,
                    const std::string& v) override {
    real.Write(a, s, k, v);
  }
  void FlushSettings() override { real.Flush(); }
};

TEST_F(Store, BadStoredScoresReadAsZeroAndTheNextSaveIsClean) {
  // Edited by hand.
  Put(path,
      "[HiName]\n1=N1\n2=N2\n3=N3\n4=N4\n5=N5\n6=N6\n7=N7\n8=N8\n9=N9\n10=N10\n"
      "[HiNumber]\n1=abc\n2=12abc\n3=\" 7\"\n4=99999999999\n5=\n6=0x10\n7=+8\n8=2147483648\n9=42\n"
      "10=-2147483648\n");
  ASSERT_EQ(store.Read(kApp, "HiNumber", "3", "0"), " 7");  // the blank really is there

  ScriptedWindows w;
  w.LoadOptions();
  StorePlatform platform;
  Game game(w.globals, platform, w, w.gameView);  // start options: the score is 34
  game.GetHighScores();
  const int32_t read[] = {0, 0, 0, 0, 0, 0, 0, 0, 42, -2147483647 - 1};
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(game.HighScoreTable[p].Score, read[p - 1]) << "position " << p;

  platform.promptAnswers = {"Kim"};
  game.DoScores();
  const Parsed after = Parse(path);
  ASSERT_EQ(after.status, QSettings::NoError);
  const std::vector<QString> names = {"N9", "Kim", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"};
  const std::vector<QString> numbers = {"42", "34", "0", "0", "0", "0", "0", "0", "0", "0"};
  EXPECT_EQ(after.names, names);
  EXPECT_EQ(after.numbers, numbers);
  EXPECT_TRUE(platform.told.empty());
}

TEST_F(Store, DamagedFileIsKeptBesideItBeforeTheSaveAndToldOnce) {
  const QByteArray damaged = "[HiName]\n1=Ann\n\x01\x02 this line is no setting\n[HiNumber\n1=5\n";
  Put(path, damaged);
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Quorl");  // nothing of it can be trusted

  for (int save = 0; save < 2; ++save) SaveRound(store, "P", save, 0);

  for (const QString& m : told) std::cout << "  told: " << m.toStdString() << "\n";
  ASSERT_EQ(told.size(), 1u);
  const QStringList kept = QDir(folder).entryList({"Snake.conf.damaged*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1) << kept.join(" ").toStdString();
  const QString keptPath = folder + "/" + kept[0];
  EXPECT_EQ(Bytes(keptPath), damaged);
  EXPECT_TRUE(told[0].contains(keptPath)) << told[0].toStdString();
  ExpectWholeRound(Parse(path), 0);
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "P 1 1");
}

// Ways a save can fail. Each must leave the old file alone, tell the player once and let the game go on.
enum class Fault { ConfigPathIsAFile, ReadOnlyFolder, DiskFull };

struct Unwritable : Store, ::testing::WithParamInterface<Fault> {};

TEST_P(Unwritable, SaveFailsToldOnceOldFileKept) {
  SaveRound(store, "Old", 1, 0);
  const QByteArray old = Bytes(path);
  const std::string big(100 * 1024, 'x');
  struct rlimit limit {};
  switch (GetParam()) {
    case Fault::ConfigPathIsAFile:
      Clear();
      Put(folder, "in the way");  // works as root too
      break;
    case Fault::ReadOnlyFolder:
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
      if (access(folder.toLocal8Bit().constData(), W_OK) == 0)
        GTEST_SKIP() << "permission bits do not stop this user (root) from writing; the other faults cover it";
      break;
    case Fault::DiskFull:
      // A file size limit fails the write the way a full disk does, whoever runs the test.
      signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &limit);
      break;
  }
  const QByteArray before = Bytes(path);

  for (int save = 0; save < 2; ++save) {
    for (int p = 1; p <= 10; ++p) store.Write(kApp, "HiName", std::to_string(p), big);
    if (GetParam() == Fault::DiskFull) {
      struct rlimit small = limit;
      small.rlim_cur = 16 * 1024;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    store.Flush();
    if (GetParam() == Fault::DiskFull) setrlimit(RLIMIT_FSIZE, &limit);
  }

  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].startsWith("The high scores could not be saved to " + path + ": ")) << told[0].toStdString();
  const QString why = told[0].mid(told[0].indexOf(": ") + 2).section('.', 0, 0);
  const char* expected[] = {"cannot be made", "Permission denied", "File too large"};
  EXPECT_TRUE(why.contains(expected[int(GetParam())])) << told[0].toStdString();
  std::cout << "  told: " << told[0].toStdString() << "\n";

  EXPECT_EQ(Bytes(path), before);
  if (GetParam() == Fault::ConfigPathIsAFile) {
    EXPECT_EQ(Bytes(folder), "in the way");
    EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Quorl");
  } else {
    EXPECT_EQ(before, old);
    EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Old 1 1");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Snake.conf"});  // no half-written leftovers
  }
}

const char* const kFaultNames[] = {"ConfigPathIsAFile", "ReadOnlyFolder", "DiskFull"};
void PrintTo(Fault fault, std::ostream* os) { *os << kFaultNames[int(fault)]; }
std::string FaultName(const ::testing::TestParamInfo<Fault>& info) { return kFaultNames[int(info.param)]; }
INSTANTIATE_TEST_SUITE_P(Faults, Unwritable,
                         ::testing::Values(Fault::ConfigPathIsAFile, Fault::ReadOnlyFolder, Fault::DiskFull),
                         FaultName);

TEST_F(Store, SaveKilledMidwayLeavesTheOldOrTheNewTableWhole) {
  const size_t padding = 20000;  // a 200 kB file: a kill often lands inside the write
  std::mt19937 random(7);
  int leftovers = 0;
  for (int round = 0; round < 25; ++round) {
    const pid_t pid = Child([&] {
      SettingsStore saver([](const QString&) { _exit(3); });
      for (int i = 0;; ++i) SaveRound(saver, "K" + std::to_string(round), i, padding);
    });
    for (int waited = 0; !QFileInfo::exists(path) && waited < 2000; ++waited) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(pid, SIGKILL);
    const int status = Reap(pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;
    SCOPED_TRACE(round);
    ExpectWholeRound(Parse(path), padding);
    leftovers += int(QDir(folder).entryList({"Snake.conf.*"}, QDir::Files | QDir::Hidden).size());
  }
  std::cout << "  temporary files left by killed saves: " << leftovers << "\n";

  // A lock left by a killed saver is taken over: this process saves at once.
  const auto start = std::chrono::steady_clock::now();
  SaveRound(store, "Me", 1, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_TRUE(told.empty());
  ExpectWholeRound(Parse(path), 0);
}

TEST_F(Store, TwoProcessesSavingTogetherLeaveOneWholeTableAndReadsSeeIt) {
  SaveRound(store, "Me", 0, 0);
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Me 0 1");
  std::vector<pid_t> children;
  for (const char* who : {"A", "B"})
    children.push_back(Child([&, who] {
      SettingsStore saver([](const QString&) { _exit(3); });
      for (int i = 1; i <= 40; ++i) SaveRound(saver, who, i, 1000);
    }));
  for (pid_t pid : children) {
    const int status = Reap(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  ExpectWholeRound(Parse(path), 1000);
  // This process sees the other processes' last save, not what it read before.
  const std::string first = store.Read(kApp, "HiName", "1", "Quorl");
  EXPECT_TRUE(first == "A 40 1" + std::string(1000, '~') || first == "B 40 1" + std::string(1000, '~')) << first;
}

}  // namespace
}  // namespace snake::testing
