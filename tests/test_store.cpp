// The high-score store on the real file, in the temporary configuration folder of the test run: exact
// names, the text QSettings writes, bad stored scores, damaged, linked and unwritable files, locks, and
// saves cut short, racing or made by two games at once.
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

#include <fcntl.h>
#include <sys/stat.h>

#include <QLockFile>
#include <QTemporaryDir>
#include <optional>

#include "scores/SettingsStore.h"
#include "scores/StoreFile.h"
#include "tests/support/ScriptedWindows.h"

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
  // A new name each time, outside the temporary folder (some tests make that unusable): Qt's cache
  // can't hand back the parse of an earlier copy.
  static int copies = 0;
  const QString copy = qEnvironmentVariable("XDG_CONFIG_HOME") + "/../parsed-" + QString::number(getpid()) + "-" +
                       QString::number(++copies) + ".conf";
  Put(copy, Bytes(path));
  struct Remove {
    QString file;
    ~Remove() { QFile::remove(file); }
  } remove{copy};
  QSettings settings(copy, QSettings::IniFormat);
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
  void HoldSettings(const std::string& a, const std::function<void()>& change) override { real.Hold(a, change); }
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
  for (const QString& m : told) std::cout << "  told: " << m.toStdString() << "\n";
  EXPECT_TRUE(told.empty());
  ExpectWholeRound(Parse(path), 0);
  // ... and what the killed saves left behind is gone.
  EXPECT_EQ(QDir(folder).entryList({"Snake.conf.*"}, QDir::Files | QDir::Hidden), QStringList{})
      << "left: " << QDir(folder).entryList({"Snake.conf.*"}, QDir::Files | QDir::Hidden).join(" ").toStdString();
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


// The text written is byte for byte what QSettings writes for the same table, and each reads the
// other's text back exactly: older builds of the game and this one share the file.
TEST_F(Store, TextIsTheSameAsQSettingsWritesAndReadsBothWays) {
  std::mt19937 random(11);
  const std::vector<std::string> pieces = {"a", "Z", "7", "f", " ", "\t", "\r\n", "\n", "\"", "\\", ",", ";", "=", "#",
                                           "[", "]", "@", "%", "\x01", "\x1f", "\x7f", std::string(1, '\0'),
                                           "\xC3\xAB", "\xE6\x97\xA5", "\xF0\x9F\x90\x8D", "@String(", ")"};
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (int round = 0; round < 40; ++round) {
    StoreValues table;
    for (int p = 1; p <= 10; ++p) {
      std::string name;
      for (int n = int(random() % 8); n > 0; --n) name += pieces[random() % pieces.size()];
      table[{"HiName", std::to_string(p)}] = name;
      table[{"HiNumber", std::to_string(p)}] = std::to_string(int(random()) - 1000);
    }
    const QString theirs = dir.path() + "/theirs-" + QString::number(round) + ".conf";
    {
      QSettings qt(theirs, QSettings::IniFormat);
      for (const auto& [k, v] : table) qt.setValue(QString::fromStdString(k.first + "/" + k.second), QString::fromStdString(v));
    }
    SCOPED_TRACE(round);
    ASSERT_EQ(StoreText(table), Bytes(theirs).toStdString());
    const StoreFile read = ReadStoreFile(theirs.toStdString());
    ASSERT_EQ(read.state, StoreFile::State::Whole) << read.problem;
    EXPECT_EQ(read.values, table);
  }
  // Hand edits QSettings reads as text: blanks around, a comment, a bare comma, "@@", escapes.
  Put(path, "; by hand\n[HiName]\n  1 =  Ann  ; a comment\n2=a, b\n3=@@x\n4=\"q;\" \n5=\\x41\\102\\t\n"
            "[HiNumber]\n1=5\n[Other]\nx=y\n");
  const StoreFile hand = ReadStoreFile(path.toStdString());
  ASSERT_EQ(hand.state, StoreFile::State::Whole) << hand.problem;
  QSettings qt(path, QSettings::IniFormat);
  for (int p = 1; p <= 5; ++p) {
    const QVariant v = qt.value("HiName/" + QString::number(p));
    const QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(", ") : v.toString();
    EXPECT_EQ(hand.values.at({"HiName", std::to_string(p)}), text.toStdString()) << p;
  }
  EXPECT_EQ(hand.otherEntries, 1);
}

// A read sees what the file holds now, whoever wrote it and whatever an earlier parse in this process
// (Qt's own cache included) remembers, even when size and time are put back as they were.
TEST_F(Store, ReadsSeeTheFileAsItIsNow) {
  Put(path, "[HiName]\n1=Ann\n[HiNumber]\n1=5\n");
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("HiName/1").toString(), "Ann");
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Ann");
  struct stat before {};
  ASSERT_EQ(stat(path.toLocal8Bit().constData(), &before), 0);
  const pid_t pid = Child([&] {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) _exit(2);
    file.write("[HiName]\n1=Bob\n[HiNumber]\n1=5\n");
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0);
  });
  ASSERT_EQ(Reap(pid), 0);
  EXPECT_EQ(store.Read(kApp, "HiName", "1", "Quorl"), "Bob");
}

TEST_F(Store, RelativeConfigFolderIsIgnored) {
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "relative/config");
  const QString relative = SettingsStore::FilePath(kApp);
  qputenv("XDG_CONFIG_HOME", config);
  EXPECT_EQ(relative, QDir::homePath() + "/.config/Snake/Snake.conf");
  EXPECT_EQ(SettingsStore::FilePath(kApp), QString::fromLocal8Bit(config) + "/Snake/Snake.conf");
}

// A hostile user or a broken system, one case a row: what stands in the store's place, what a read
// shows, what is kept aside, what the player is told, and what the file holds after a game's save.
struct FaultCase {
  const char* name;
  // What stands at the store's path before the game reads it (the test's folders are made).
  std::function<void(struct Faults&)> arrange;
  bool readsTable;          // a read shows the stored table, not ten defaults
  const char* keptAs;       // a copy of the old content is kept as Snake.conf.<keptAs>-*; null: none
  const char* told;         // a part of the one message the player gets; null: no message
  bool saved;               // the save went in: the table with the new entry
};

struct Faults : Store, ::testing::WithParamInterface<FaultCase> {
  QTemporaryDir outside;    // somewhere that is not the store's folder
  QString temporary;        // the temporary folder of the run, checked for anything written
  QByteArray old;           // what a read finds; a kept copy holds exactly this
  QByteArray table;         // a whole table: A 100, B 90, ... J 10
  QString linkTarget;
  pid_t holder = 0;
  QByteArray savedTmpDir;

  void SetUp() override {
    Store::SetUp();
    savedTmpDir = qgetenv("TMPDIR");
    temporary = outside.path() + "/tmp";
    QDir().mkpath(temporary);
    qputenv("TMPDIR", temporary.toLocal8Bit());
    QDir().mkpath(folder);
    table = "[HiName]\n";
    for (int p = 1; p <= 10; ++p) table += QByteArray::number(p) + "=" + char('A' + p - 1) + "\n";
    table += "\n[HiNumber]\n";
    for (int p = 1; p <= 10; ++p) table += QByteArray::number(p) + "=" + QByteArray::number(110 - 10 * p) + "\n";
  }
  void TearDown() override {
    if (holder > 0) {
      kill(holder, SIGKILL);
      waitpid(holder, nullptr, 0);
    }
    if (savedTmpDir.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", savedTmpDir);
    Store::TearDown();
  }
  void Stored(const QByteArray& bytes) {
    old = bytes;
    Put(path, bytes);
  }
  // Holds the lock from another process until the test ends.
  void HoldLockElsewhere() {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    holder = Child([&] {
      QLockFile lock(path + ".lock");
      if (!lock.tryLock(0)) _exit(2);
      write(ready[1], "x", 1);
      pause();
    });
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
  }
};

QByteArray RandomBytes(unsigned seed) {
  std::mt19937 random(seed);
  QByteArray bytes(4096, '\0');
  for (char& c : bytes) c = char(random());
  return bytes;
}

const FaultCase kFaultCases[] = {
    {"LineWithoutEqualsSign",
     [](Faults& f) { f.Stored(f.table + "this line has no equals sign\n"); }, false, "damaged", "was damaged", true},
    {"LineWithoutEqualsSignInsideASection",
     [](Faults& f) { f.Stored("[HiName]\n1=A\nthis line has no equals sign\n2=B\n[HiNumber]\n1=100\n2=90\n"); },
     false, "damaged", "was damaged", true},
    {"RandomBytes1", [](Faults& f) { f.Stored(RandomBytes(1)); }, false, "damaged", "was damaged", true},
    {"RandomBytes2", [](Faults& f) { f.Stored(RandomBytes(2)); }, false, "damaged", "was damaged", true},
    {"RandomBytes3", [](Faults& f) { f.Stored(RandomBytes(3)); }, false, "damaged", "was damaged", true},
    {"RandomBytes4", [](Faults& f) { f.Stored(RandomBytes(4)); }, false, "damaged", "was damaged", true},
    {"RandomBytes5", [](Faults& f) { f.Stored(RandomBytes(5)); }, false, "damaged", "was damaged", true},
    {"RandomBytes6", [](Faults& f) { f.Stored(RandomBytes(6)); }, false, "damaged", "was damaged", true},
    {"LinkToAShoppingList",
     [](Faults& f) {
       f.linkTarget = f.outside.path() + "/shopping.txt";
       f.old = "milk\neggs\n2 lemons\n";
       Put(f.linkTarget, f.old);
       ASSERT_TRUE(QFile::link(f.linkTarget, f.path));
     },
     false, "damaged", "was damaged", true},
    {"LinkToATable",
     [](Faults& f) {
       f.linkTarget = f.outside.path() + "/shared/Snake.conf";
       f.old = f.table;
       Put(f.linkTarget, f.old);
       ASSERT_TRUE(QFile::link(f.linkTarget, f.path));
     },
     true, nullptr, nullptr, true},
    {"LinkToNothing", [](Faults& f) { ASSERT_TRUE(QFile::link(f.outside.path() + "/gone.conf", f.path)); }, false,
     "damaged", nullptr, true},
    {"AFolderInThePlaceOfTheFile", [](Faults& f) { ASSERT_TRUE(QDir().mkpath(f.path + "/inside")); }, false,
     "damaged", "was damaged", true},
    {"EntriesThatAreNoHighScores", [](Faults& f) { f.Stored(f.table + "[Notes]\nbest=me\n"); }, true, "kept",
     "1 entries that are not high scores", true},
    {"TemporaryFolderIsAFile",
     [](Faults& f) {
       f.Stored(f.table);
       QDir(f.temporary).removeRecursively();
       Put(f.temporary, "not a folder");
     },
     true, nullptr, nullptr, true},
    {"LeftoversOfKilledSaves",
     [](Faults& f) {
       f.Stored(f.table);
       for (const char* name : {"/Snake.conf.Ab3xYz", "/Snake.conf.saving-Q1w2E3"}) {
         Put(f.folder + name, "[HiName]\n1=half");
         QFile::setPermissions(f.folder + name, QFile::ReadOwner | QFile::WriteOwner);
       }
       const QString copy = f.temporary + "/snake-store-Ab3xYz.conf";
       Put(copy, f.table);
       const struct timespec old[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};
       utimensat(AT_FDCWD, copy.toLocal8Bit().constData(), old, 0);
       // The player's own files stay, even with names much like ours.
       Put(f.folder + "/Snake.conf.bak001", "mine");
       Put(f.folder + "/Snake.conf.backup", "mine too");
     },
     true, nullptr, nullptr, true},
    {"LockPlaceIsAFolder",
     [](Faults& f) {
       f.Stored(f.table);
       ASSERT_TRUE(QDir().mkpath(f.path + ".lock"));
     },
     true, nullptr, "stands where the game keeps its lock file", false},
    {"LockHeldByALiveGame",
     [](Faults& f) {
       f.Stored(f.table);
       f.HoldLockElsewhere();
     },
     true, nullptr, "kept it locked for more than 4 seconds", false},
};

TEST_P(Faults, ReadWritesNothingSaveKeepsAndTells) {
  const FaultCase& c = GetParam();
  c.arrange(*this);
  if (HasFatalFailure()) return;
  auto listing = [&] {
    QStringList all = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (QFileInfo(temporary).isDir()) all += QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return all;
  };
  const QStringList before = listing();
  const QByteArray outsideBefore = linkTarget.isEmpty() ? QByteArray() : Bytes(linkTarget);

  // High Scores, in another running copy of the game.
  {
    ScriptedWindows w;
    w.LoadOptions();
    StorePlatform platform;
    Game game(w.globals, platform, w, w.gameView);
    game.GetHighScores();
    for (int p = 1; p <= 10; ++p) {
      EXPECT_EQ(game.HighScoreTable[p].Name, c.readsTable ? std::string(1, char('A' + p - 1)) : "Quorl") << p;
      EXPECT_EQ(game.HighScoreTable[p].Score, c.readsTable ? 110 - 10 * p : 0) << p;
    }
    EXPECT_TRUE(platform.told.empty());
  }
  EXPECT_EQ(listing(), before) << "a read wrote something";
  if (QFileInfo(path).isFile()) { EXPECT_EQ(Bytes(path), old); }

  // A game with a score of 34 ends and the player answers "Kim".
  ScriptedWindows w;
  w.LoadOptions();
  StorePlatform platform;
  Game game(w.globals, platform, w, w.gameView);
  platform.promptAnswers = {"Kim"};
  const auto start = std::chrono::steady_clock::now();
  game.DoScores();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "  save took " << seconds << " s\n";
  EXPECT_LT(seconds, 6.0);
  for (const QString& m : platform.told) std::cout << "  told: " << m.toStdString() << "\n";

  if (c.told) {
    ASSERT_EQ(platform.told.size(), 1u);
    EXPECT_TRUE(platform.told[0].contains(c.told)) << platform.told[0].toStdString();
  } else {
    EXPECT_TRUE(platform.told.empty());
  }
  const QStringList kept = QDir(folder).entryList({"Snake.conf.damaged-*", "Snake.conf.kept-*"},
                                                  QDir::AllEntries | QDir::System | QDir::Hidden);
  if (c.keptAs) {
    ASSERT_EQ(kept.size(), 1) << kept.join(" ").toStdString();
    EXPECT_TRUE(kept[0].startsWith(QString("Snake.conf.") + c.keptAs + "-")) << kept[0].toStdString();
    const QString keptPath = folder + "/" + kept[0];
    if (QFileInfo(keptPath).isFile()) { EXPECT_EQ(Bytes(keptPath), old); }
    if (c.told) { EXPECT_TRUE(platform.told[0].contains(keptPath)); }
  } else {
    EXPECT_TRUE(kept.isEmpty()) << kept.join(" ").toStdString();
  }
  if (!linkTarget.isEmpty() && !c.readsTable) { EXPECT_EQ(Bytes(linkTarget), outsideBefore) << "wrote through a link"; }

  const Parsed after = Parse(path);
  ASSERT_EQ(after.status, QSettings::NoError);
  if (!c.saved) {
    EXPECT_EQ(Bytes(path), old);
  } else if (c.readsTable) {
    const std::vector<QString> names = {"A", "B", "C", "D", "E", "F", "G", "Kim", "H", "I"};
    const std::vector<QString> numbers = {"100", "90", "80", "70", "60", "50", "40", "34", "30", "20"};
    EXPECT_EQ(after.names, names);
    EXPECT_EQ(after.numbers, numbers);
    EXPECT_EQ(after.keys.size(), 20);
  } else {
    EXPECT_EQ(after.names[0], "Kim");
    EXPECT_EQ(after.numbers[0], "34");
    EXPECT_EQ(after.names[9], "Quorl");
  }
  if (c.readsTable && !linkTarget.isEmpty()) {
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link to a table stays";
    EXPECT_EQ(Bytes(linkTarget), Bytes(path));
  }
  if (std::string(c.name) == "LeftoversOfKilledSaves") {
    EXPECT_FALSE(QFileInfo::exists(folder + "/Snake.conf.Ab3xYz"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Snake.conf.saving-Q1w2E3"));
    EXPECT_FALSE(QFileInfo::exists(temporary + "/snake-store-Ab3xYz.conf"));
    EXPECT_EQ(Bytes(folder + "/Snake.conf.bak001"), "mine");
    EXPECT_EQ(Bytes(folder + "/Snake.conf.backup"), "mine too");
  }
  EXPECT_TRUE(QDir(folder).entryList({"Snake.conf.saving-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Store, Faults, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// `ulimit -f` below the store's size: looking at the table must not end the game, because a read writes
// nothing.
TEST_F(Store, ReadUnderAFileSizeLimitDoesNotEndTheGame) {
  SaveRound(store, "Big", 1, 2000);
  const pid_t pid = Child([&] {
    signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
    SettingsStore reader([](const QString&) { _exit(3); });
    for (int p = 1; p <= 10; ++p)
      if (reader.Read(kApp, "HiName", std::to_string(p), "") != "Big 1 " + std::to_string(p) + std::string(2000, '~'))
        _exit(4);
  });
  const int status = Reap(pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Two games, both name prompts open: the second answer is put in against the table as the first one
// left it, and both entries stay.
TEST_F(Store, TwoGamesWithPromptsOpenBothKeepTheirEntries) {
  WriteTable(store, [](int p) { return std::string(1, char('A' + p - 1)); }, [](int p) { return std::to_string(110 - 10 * p); });
  struct WaitingPlatform : StorePlatform {
    std::function<void()> whilePromptOpen;
    std::string PromptForText(const std::string& prompt, const std::string& title, const std::string& d) override {
      if (whilePromptOpen) whilePromptOpen();
      return StorePlatform::PromptForText(prompt, title, d);
    }
  };
  int open[2], go[2];
  ASSERT_EQ(pipe(open), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t other = Child([&] {
    ScriptedWindows w;
    w.LoadOptions();
    WaitingPlatform platform;
    platform.promptAnswers = {"Other"};
    platform.whilePromptOpen = [&] {
      char c = 'o';
      write(open[1], &c, 1);
      read(go[0], &c, 1);
    };
    Game game(w.globals, platform, w, w.gameView);
    game.DoScores();
    _exit(platform.told.empty() ? 0 : 5);
  });
  ScriptedWindows w;
  w.LoadOptions();
  WaitingPlatform platform;
  platform.promptAnswers = {"Mine"};
  platform.whilePromptOpen = [&] {
    // Both prompts are open; the other game is answered first and saves.
    char c = 0;
    ASSERT_EQ(read(open[0], &c, 1), 1);
    write(go[1], "g", 1);
    const int status = Reap(other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  };
  Game game(w.globals, platform, w, w.gameView);
  game.DoScores();
  EXPECT_TRUE(platform.told.empty());
  ASSERT_EQ(platform.prompts.size(), 1u);
  EXPECT_NE(platform.prompts[0].prompt.find("Your rank is 8."), std::string::npos);
  const Parsed after = Parse(path);
  const std::vector<QString> names = {"A", "B", "C", "D", "E", "F", "G", "Other", "Mine", "H"};
  const std::vector<QString> numbers = {"100", "90", "80", "70", "60", "50", "40", "34", "34", "30"};
  EXPECT_EQ(after.names, names);
  EXPECT_EQ(after.numbers, numbers);
  for (int fd : {open[0], open[1], go[0], go[1]}) close(fd);
}

}  // namespace
}  // namespace snake::testing
