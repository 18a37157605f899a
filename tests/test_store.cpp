// The high-score store on the real file, in the temporary configuration folder of the test run: exact
// names, stored scores as a hand writes them, the folder it lives in, damaged, linked and unwritable
// files, the player's own files beside it, locks, and saves cut short, racing or made by two games.
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "scores/HighScores.h"
#include "shell/Language.h"
#include "shell/SettingsStore.h"
#include "shell/TableFormat.h"
#include "tests/support/Resident.h"
#include "tests/support/ScriptedWindows.h"

// A disk that fails to flush: while above zero, that many fsync calls fail with EIO.
static std::atomic<int> syncsToFail{0};
extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (syncsToFail > 0) {
    --syncsToFail;
    errno = EIO;
    return -1;
  }
  return real(fd);
}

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

QJsonObject Json(const QString& path) { return QJsonDocument::fromJson(Bytes(path)).object(); }

// Positions 1 to 10 of a section as stored; null where missing.
std::vector<QString> Column(const QJsonObject& document, const char* section) {
  std::vector<QString> column;
  for (int p = 1; p <= 10; ++p) column.push_back(document.value(section).toObject().value(QString::number(p)).toString());
  return column;
}

// A table of ten: A 100, B 90, ... J 10, with whatever else `extra` adds.
QByteArray TableJson(const QJsonObject& extra = {}) {
  QJsonObject names, numbers, document = extra;
  for (int p = 1; p <= 10; ++p) {
    names.insert(QString::number(p), QString(QChar('A' + p - 1)));
    numbers.insert(QString::number(p), QString::number(110 - 10 * p));
  }
  document.insert("HiName", names);
  document.insert("HiNumber", numbers);
  return QJsonDocument(document).toJson();
}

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
bool ExitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

struct Store : ::testing::Test {
  std::vector<QString> told;
  SettingsStore store{kApp, [this](const QString& message) { told.push_back(message); }};
  QString path, folder;

  void SetUp() override {
    // Set before any assertion: a failed one still runs TearDown, which must know what it may remove.
    path = SettingsStore::FilePath(kApp);
    folder = QFileInfo(path).absolutePath();
    // Never the player's own store.
    ASSERT_TRUE(Ours(folder)) << path.toStdString();
    ASSERT_TRUE(path.endsWith("/Snake/Snake.json")) << path.toStdString();
    Clear();
  }
  void TearDown() override { Clear(); }
  // Only the store's folder inside the test run's own configuration folder, named in full.
  static bool Ours(const QString& folder) {
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    return !config.isEmpty() && QDir::isAbsolutePath(config) && folder == QDir::cleanPath(config) + "/Snake";
  }
  void Clear() {
    if (!Ours(folder)) return;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(folder).removeRecursively();
    QFile::remove(folder);
  }

  void WriteTable(SettingsStore& s, const std::function<std::string(int)>& name,
                  const std::function<std::string(int)>& number) {
    for (int p = 1; p <= 10; ++p) {
      s.Write("HiName", std::to_string(p), name(p));
      s.Write("HiNumber", std::to_string(p), number(p));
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
  void ExpectWholeRound(size_t padding) {
    QJsonParseError error{};
    const QJsonObject document = QJsonDocument::fromJson(Bytes(path), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const std::vector<QString> names = Column(document, "HiName"), numbers = Column(document, "HiNumber");
    const QStringList first = names[0].split(' ');
    ASSERT_EQ(first.size(), 3);
    const int round = first[1].toInt();
    for (int p = 1; p <= 10; ++p) {
      EXPECT_EQ(names[p - 1], first[0] + " " + first[1] + " " + QString::number(p) + QString(padding, '~'));
      EXPECT_EQ(numbers[p - 1], QString::number(round * 100 + p));
    }
  }
};

// Whether this process holds the store's lock: a file description of ours on the lock file with an
// flock on it, as the kernel lists it.
bool LockHeldHere() {
  const QString lock = QFileInfo(SettingsStore::FilePath(kApp) + ".lock").canonicalFilePath();
  for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::NoDotAndDotDot))
    if (!lock.isEmpty() && fd.symLinkTarget() == lock &&
        Bytes("/proc/self/fdinfo/" + fd.fileName()).contains("FLOCK"))
      return true;
  return false;
}

// The game's ReadSetting, WriteSetting and FlushSettings on the real store, the rest scripted. Each
// message notes whether this process held the store while it was shown.
struct StorePlatform : ScriptedPlatform {
  std::vector<QString> told;
  int toldWhileHeld = 0;
  std::function<void()> whileBoxOpen;
  SettingsStore real{kApp, [this](const QString& m) {
    told.push_back(m);
    if (whileBoxOpen) whileBoxOpen();
    if (LockHeldHere()) ++toldWhileHeld;
  }};
  std::string ReadSetting(const std::string&, const std::string& s, const std::string& k,
                          const std::string& d) override {
    return real.Read(s, k, d);
  }
  void WriteSetting(const std::string&, const std::string& s, const std::string& k,
                    const std::string& v) override {
    real.Write(s, k, v);
  }
  void FlushSettings() override { real.Flush(); }
  void HoldSettings(const std::string&, const std::function<void()>& change) override { real.Hold(change); }
};

// A game on the real store whose score at the end is 34.
struct StoreGame {
  ScriptedWindows w;
  StorePlatform platform;
  std::unique_ptr<Game> game;
  StoreGame() {
    w.LoadOptions();
    game = std::make_unique<Game>(w.globals, platform, w, w.gameView);
  }
};

TEST_F(Store, AwkwardNamesComeBackByteForByte) {
  std::string big;
  while (big.size() < 100 * 1024) big += "ab=[c];#%\\\"\r\n \xF0\x9F\x90\x8D Zo\xC3\xAB,{}";
  const std::vector<std::string> names = {
      "line\nbreak", "cr\r\nlf", "\"quoted\"", "back\\slash\\", "{\"HiName\": 1}", "  blanks  ", " ", "", "100%",
      "Zo\xC3\xAB \xC3\x86r\xC3\xB8 \xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x90\x8D\xF0\x9F\x8E\x89", "a,b,c",
      "tab\there\x01\x1f\x7f", std::string("nul\0byte", 8), "\\u0041", "Quorl", "\xEF\xBB\xBF" "begins with U+FEFF",
      "ends with U+FEFF\xEF\xBB\xBF", big};
  for (size_t first = 0; first < names.size(); first += 10) {
    WriteTable(
        store, [&](int p) { return first + p - 1 < names.size() ? names[first + p - 1] : "filler"; },
        [](int p) { return std::to_string(-p); });
    // A second instance, as the next run of the game would read it.
    SettingsStore reader(kApp, [this](const QString& m) { told.push_back(m); });
    for (int p = 1; p <= 10 && first + p - 1 < names.size(); ++p) {
      SCOPED_TRACE(first + p - 1);
      EXPECT_EQ(reader.Read("HiName", std::to_string(p), "Quorl"), names[first + p - 1]);
      EXPECT_EQ(reader.Read("HiNumber", std::to_string(p), "0"), std::to_string(-p));
    }
  }
  EXPECT_TRUE(told.empty());
}

TEST_F(Store, MissingKeysReadTheirDefaults) {
  EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Quorl");
  WriteTable(store, [](int) { return ""; }, [](int) { return "0"; });
  // An empty name is stored, not missing.
  EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "");
  EXPECT_EQ(store.Read("HiName", "11", "Quorl"), "Quorl");
}

TEST_F(Store, StoredScoresReadAsAHandWritesThemAndTheNextSaveIsClean) {
  Put(path, R"({"HiName": {"1": "N1", "2": "N2", "3": "N3", "4": "N4", "5": "N5", "6": "N6", "7": "N7",
                           "8": "N8", "9": "N9", "10": "N10"},
               "HiNumber": {"1": "abc", "2": "12abc", "3": " 7", "4": "99999999999", "5": "+900", "6": "0x10",
                            "7": " +8 ", "8": 2147483648, "9": 42, "10": "-2147483648"}})");
  StoreGame g;
  GetHighScores(*g.game);
  const int32_t read[] = {0, 0, 7, 0, 900, 0, 8, 0, 42, -2147483647 - 1};
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(g.game->HighScoreTable[p].Score, read[p - 1]) << "position " << p;

  g.platform.promptAnswers = {"Kim"};
  DoScores(*g.game);
  const QJsonObject after = Json(path);
  const std::vector<QString> names = {"N5", "N9", "Kim", "N7", "N3", "N1", "N2", "N4", "N6", "N8"};
  const std::vector<QString> numbers = {"900", "42", "34", "8", "7", "0", "0", "0", "0", "0"};
  EXPECT_EQ(Column(after, "HiName"), names);
  EXPECT_EQ(Column(after, "HiNumber"), numbers);
  EXPECT_TRUE(g.platform.told.empty());
}

// Ways a save can fail. Each must leave the old file alone, tell the player every time and let the
// game go on.
enum class Fault { ConfigPathIsAFile, ReadOnlyFolder, DiskFull };

struct Unwritable : Store, ::testing::WithParamInterface<Fault> {};

TEST_P(Unwritable, EverySaveFailsAndIsToldOldFileKept) {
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
      // A file size limit fails the write the way a full disk does, whoever runs the test; the program
      // keeps the signal from ending the game, as here.
      signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &limit);
      break;
  }
  const QByteArray before = Bytes(path);

  for (int save = 0; save < 2; ++save) {
    for (int p = 1; p <= 10; ++p) store.Write("HiName", std::to_string(p), big);
    if (GetParam() == Fault::DiskFull) {
      struct rlimit small = limit;
      small.rlim_cur = 16 * 1024;
      setrlimit(RLIMIT_FSIZE, &small);
    }
    store.Flush();
    if (GetParam() == Fault::DiskFull) setrlimit(RLIMIT_FSIZE, &limit);
  }

  ASSERT_EQ(told.size(), 2u) << "a refused save is told every time";
  const char* expected[] = {"cannot be made", "Permission denied", "File too large"};
  for (const QString& message : told) {
    EXPECT_TRUE(message.startsWith("The high scores could not be saved to " + path + ": ")) << message.toStdString();
    EXPECT_TRUE(message.contains(expected[int(GetParam())])) << message.toStdString();
  }

  EXPECT_EQ(Bytes(path), before);
  if (GetParam() == Fault::ConfigPathIsAFile) {
    EXPECT_EQ(Bytes(folder), "in the way");
    EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Quorl");
  } else {
    EXPECT_EQ(before, old);
    EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Old 1 1");
  }
}

const char* const kFaultNames[] = {"ConfigPathIsAFile", "ReadOnlyFolder", "DiskFull"};
void PrintTo(Fault fault, std::ostream* os) { *os << kFaultNames[int(fault)]; }
INSTANTIATE_TEST_SUITE_P(Faults, Unwritable,
                         ::testing::Values(Fault::ConfigPathIsAFile, Fault::ReadOnlyFolder, Fault::DiskFull),
                         [](const ::testing::TestParamInfo<Fault>& info) { return kFaultNames[int(info.param)]; });

TEST_F(Store, SaveKilledAtAnyPointLeavesTheOldOrTheNewTableWhole) {
  const size_t padding = 20000;  // a 200 kB file: a kill often lands inside the write
  std::mt19937 random(7);
  for (int round = 0; round < 25; ++round) {
    // Appended, not "K" + ...: g++ 12 takes that operator+ for an overlapping copy (-Wrestrict at -O3).
    std::string who = "K";
    who += std::to_string(round);
    const pid_t pid = Child([&] {
      SettingsStore saver(kApp, [](const QString&) { _exit(3); });
      for (int i = 0;; ++i) SaveRound(saver, who, i, padding);
    });
    for (int waited = 0; !QFileInfo::exists(path) && waited < 2000; ++waited) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(pid, SIGKILL);
    const int status = Reap(pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;
    SCOPED_TRACE(round);
    ExpectWholeRound(padding);
  }
  // A killed save leaves at most the file it was writing. The kernel let go of the killed savers' locks:
  // this process saves at once, without a word, and takes that file back.
  const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_TRUE(QSet<QString>(left.begin(), left.end()).subtract({"Snake.json", "Snake.json.lock", "Snake.json.saving"}).isEmpty())
      << left.join(" ").toStdString();
  SaveRound(store, "Me", 1, 0);
  EXPECT_TRUE(told.empty()) << QStringList(told.begin(), told.end()).join("\n").toStdString();
  ExpectWholeRound(0);
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"Snake.json", "Snake.json.lock"}));
}

TEST_F(Store, TwoProcessesSavingTogetherLeaveOneWholeTableAndReadsSeeIt) {
  SaveRound(store, "Me", 0, 0);
  EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Me 0 1");
  std::vector<pid_t> children;
  for (const char* who : {"A", "B"})
    children.push_back(Child([&, who] {
      SettingsStore saver(kApp, [](const QString&) { _exit(3); });
      for (int i = 1; i <= 40; ++i) SaveRound(saver, who, i, 1000);
    }));
  for (pid_t pid : children) {
    const int status = Reap(pid);
    EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
  }
  ExpectWholeRound(1000);
  // This process sees the other processes' last save, not what it read before.
  const std::string first = store.Read("HiName", "1", "Quorl");
  EXPECT_TRUE(first == "A 40 1" + std::string(1000, '~') || first == "B 40 1" + std::string(1000, '~')) << first;
}

// A read sees what the file holds now, whoever wrote it, even when size and times are put back.
TEST_F(Store, ReadsSeeTheFileAsItIsNow) {
  Put(path, R"({"HiName": {"1": "Ann"}})");
  EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Ann");
  struct stat before {};
  ASSERT_EQ(stat(path.toLocal8Bit().constData(), &before), 0);
  const pid_t pid = Child([&] {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) _exit(2);
    file.write(R"({"HiName": {"1": "Bob"}})");
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0);
  });
  ASSERT_EQ(Reap(pid), 0);
  EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Bob");
}

// Where the store lives, from the environment as the session left it. Only names are compared: the
// player's own folder is never written.
TEST(StoreFolder, FollowsTheEnvironmentAndThePasswordDatabase) {
  const QByteArray config = qgetenv("XDG_CONFIG_HOME"), home = qgetenv("HOME");
  const std::string userHome = getpwuid(getuid())->pw_dir;
  struct Case {
    const char* what;
    const char* xdg;   // null: unset
    const char* home;  // null: unset
    std::string folder;
  } cases[] = {
      {"absolute XDG_CONFIG_HOME", "/x/config", "/h", "/x/config/Snake"},
      {"relative XDG_CONFIG_HOME: HOME's", "relative/config", "/h", "/h/.config/Snake"},
      {"empty XDG_CONFIG_HOME: HOME's", "", "/h", "/h/.config/Snake"},
      {"both unset: the password database's", nullptr, nullptr, userHome + "/.config/Snake"},
      {"relative HOME: the password database's", nullptr, "relhome", userHome + "/.config/Snake"},
      {"a Latin-1 byte kept as it is", "/x/caf\xE9", "/h", "/x/caf\xE9/Snake"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.xdg ? qputenv("XDG_CONFIG_HOME", c.xdg) : qunsetenv("XDG_CONFIG_HOME");
    c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
    EXPECT_EQ(SettingsStore::NativeFolder(kApp), c.folder);
  }
  qputenv("XDG_CONFIG_HOME", config);
  qputenv("HOME", home);
}

// A configuration folder whose name is not UTF-8 cannot be named through Qt: a save is refused and says
// why, and nothing is written, neither there nor in a folder named with replacement characters.
TEST(StoreFolder, ANameThatIsNotUtf8IsRefusedAndNothingIsWrittenElsewhere) {
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()) + "/caf\xE9");
  std::vector<QString> told;
  {
    SettingsStore store(kApp, [&](const QString& m) { told.push_back(m); });
    store.Write("HiName", "1", "Ann");
    store.Flush();
    EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Quorl");
  }
  qputenv("XDG_CONFIG_HOME", config);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains("is not UTF-8")) << told[0].toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Saves go to the folder the environment names at each save: a store folder moved away during a game
// is left as it is, and the next save makes the folder anew.
TEST_F(Store, ASaveAfterTheFolderMovedGoesWhereTheEnvironmentSays) {
  const QString moved = folder + ".moved";
  ASSERT_TRUE(moved.endsWith("/Snake.moved") && QDir::isAbsolutePath(moved));
  store.Write("HiName", "1", "Ann");
  store.Flush();
  ASSERT_TRUE(QDir().rename(folder, moved));
  store.Write("HiName", "1", "Bob");
  store.Flush();
  EXPECT_TRUE(told.empty()) << QStringList(told.begin(), told.end()).join("\n").toStdString();
  EXPECT_EQ(Column(Json(path), "HiName")[0], "Bob");
  EXPECT_EQ(Column(Json(moved + "/Snake.json"), "HiName")[0], "Ann") << "the moved folder was written";
  QDir(moved).removeRecursively();
}

// A hostile user or a broken system, one case a row: what stands in the store's place, what High
// Scores shows and says, what is kept aside, what a game's save says, and what the file holds after it.
struct FaultCase {
  const char* name;
  std::function<void(struct Faults&)> arrange;
  bool readsTable;   // a read shows the stored table, not ten defaults
  bool damaged;      // High Scores says once where it is and where it goes; the save keeps it aside
  const char* told;  // a part of the one message a save gives otherwise; null: none
  bool saved;        // the save went in: the table with the new entry
};

struct Faults : Store, ::testing::WithParamInterface<FaultCase> {
  QTemporaryDir outside;  // somewhere that is not the store's folder
  QString temporary;      // the temporary folder of the run, checked for anything written
  QByteArray old;         // what a read finds; a kept copy holds exactly this
  QJsonObject members;    // what the game does not use, to be written back as it was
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
  void Linked(const QString& target, const QByteArray& bytes) {
    linkTarget = outside.path() + target;
    old = bytes;
    Put(linkTarget, bytes);
    ASSERT_TRUE(QFile::link(linkTarget, path));
  }
  // Holds the lock from another process until the test ends.
  void HoldLockElsewhere() {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    holder = Child([&] {
      const int lock = open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT, 0644);
      if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(2);
      if (write(ready[1], "x", 1) != 1) _exit(2);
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

const QJsonObject kMembers{{"theme", "dark"},
                           {"foo", QJsonObject{{"bar", QJsonArray{1, "two", QJsonValue::Null, 4.5}}}},
                           {"HiNumber-notes", "kept"}};

const FaultCase kFaultCases[] = {
    {"TableCutShort", [](Faults& f) { f.Stored(TableJson().left(98)); }, false, true, nullptr, true},
    {"EmptyFile", [](Faults& f) { f.Stored(""); }, false, true, nullptr, true},
    {"RandomBytes1", [](Faults& f) { f.Stored(RandomBytes(1)); }, false, true, nullptr, true},
    {"RandomBytes2", [](Faults& f) { f.Stored(RandomBytes(2)); }, false, true, nullptr, true},
    {"ALatin1Byte", [](Faults& f) { f.Stored(TableJson().replace("\"A\"", "\"\xC9\"")); }, false, true, nullptr, true},
    {"NotAnObject", [](Faults& f) { f.Stored("[\"HiName\", 1]"); }, false, true, nullptr, true},
    {"ASectionThatIsNotAnObject", [](Faults& f) { f.Stored(R"({"HiName": "Ann", "HiNumber": {"1": "5"}})"); },
     false, true, nullptr, true},
    {"AScoreThatIsAList", [](Faults& f) { f.Stored(R"({"HiName": {"1": "Ann"}, "HiNumber": {"1": [5]}})"); },
     false, true, nullptr, true},
    {"LargerThanTheCap",
     [](Faults& f) { f.Stored(TableJson({{"padding", QString(kMaxTableBytes, QChar(' '))}})); }, false, true,
     nullptr, true},
    {"AKeyQtDoesNotWriteBackAsItWas", [](Faults& f) { f.Stored("{\"\xEF\xBB\xBFHiName\": {\"1\": {}}}"); }, false,
     true, nullptr, true},
    {"AByteOrderMark", [](Faults& f) { f.Stored("\xEF\xBB\xBF" + TableJson()); }, true, false, nullptr, true},
    {"NumbersAsNumbers",
     [](Faults& f) { f.Stored(TableJson().replace("\"100\"", "100").replace("\"90\"", "90.0")); }, true, false,
     nullptr, true},
    {"OtherMembersBesideTheTable",
     [](Faults& f) {
       f.members = kMembers;
       f.Stored(TableJson(kMembers));
     },
     true, false, nullptr, true},
    {"OtherMembersNearTheCap",
     [](Faults& f) {
       // Within the cap as the hand wrote it, past it once indented.
       QJsonObject notes;
       for (int n = 0; n < 60000; ++n) notes.insert("n" + QString::number(n), "x");
       f.members = {{"notes", notes}};
       f.Stored(QJsonDocument::fromJson(TableJson(f.members)).toJson(QJsonDocument::Compact));
       ASSERT_LT(f.old.size(), kMaxTableBytes);
       ASSERT_GT(TableJson(f.members).size(), kMaxTableBytes);
     },
     true, false, nullptr, true},
    {"LinkToAShoppingList", [](Faults& f) { f.Linked("/shopping.txt", "milk\neggs\n2 lemons\n"); }, false, true,
     nullptr, true},
    {"LinkIntoDotfilesWithOtherMembers",
     [](Faults& f) {
       f.members = kMembers;
       f.Linked("/dotfiles/Snake.json", TableJson(kMembers));
     },
     true, false, nullptr, true},
    {"AFolderInThePlaceOfTheFile", [](Faults& f) { ASSERT_TRUE(QDir().mkpath(f.path + "/inside")); }, false, true,
     nullptr, true},
    {"TemporaryFolderIsAFile",
     [](Faults& f) {
       f.Stored(TableJson());
       QDir(f.temporary).removeRecursively();
       Put(f.temporary, "not a folder");
     },
     true, false, nullptr, true},
    {"ThePlayersOwnFilesBesideIt",
     [](Faults& f) {
       f.Stored(TableJson());
       // Made with umask 077, named much like what a save makes or an earlier build made.
       for (const char* name : {"/Snake.json.backup", "/Snake.json.before", "/Snake.json.v2copy",
                                "/Snake.json.Ab3xYz", "/Snake.conf.backup", "/Snake.conf.Q1w2E3"}) {
         Put(f.folder + name, QByteArray("mine: ") + name);
         QFile::setPermissions(f.folder + name, QFile::ReadOwner | QFile::WriteOwner);
       }
     },
     true, false, nullptr, true},
    {"AnEarlierSnakeConf",
     [](Faults& f) {
       // As a hand left it: QSettings reads a BOM and comments.
       QByteArray conf = "\xEF\xBB\xBF# by hand\n[HiName]\n";
       for (int p = 1; p <= 10; ++p) conf += QByteArray::number(p) + "=" + char('A' + p - 1) + "\n";
       conf += "; scores\n[HiNumber]\n";
       for (int p = 1; p <= 10; ++p) conf += QByteArray::number(p) + "=" + QByteArray::number(110 - 10 * p) + "\n";
       conf += "[General]\ntheme=dark\n";
       Put(f.folder + "/Snake.conf", conf);
     },
     true, false, nullptr, true},
    {"LockPlaceIsAFolder",
     [](Faults& f) {
       f.Stored(TableJson());
       ASSERT_TRUE(QDir().mkpath(f.path + ".lock"));
     },
     true, false, "stands where the game keeps its lock file", false},
    {"LockPlaceIsALink",
     [](Faults& f) {
       f.Stored(TableJson());
       ASSERT_TRUE(QFile::link(f.outside.path() + "/elsewhere", f.path + ".lock"));
     },
     true, false, "stands where the game keeps its lock file and is a link", false},
    {"LockHeldByALiveGame",
     [](Faults& f) {
       f.Stored(TableJson());
       f.HoldLockElsewhere();
     },
     true, false, "kept it locked for more than 4 seconds", false},
};

TEST_P(Faults, ReadsWriteNothingSavesKeepEverythingAndTell) {
  const FaultCase& c = GetParam();
  c.arrange(*this);
  if (HasFatalFailure()) return;
  auto listing = [&] {
    std::map<QString, QByteArray> all;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                             QDir::NoDotAndDotDot))
      all[entry.fileName()] = entry.isFile() ? Bytes(entry.filePath()) : "(not a file)";
    if (QFileInfo(temporary).isDir())
      for (const QString& name : QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        all["tmp/" + name] = "";
    return all;
  };
  const auto before = listing();
  const QByteArray outsideBefore = linkTarget.isEmpty() ? QByteArray() : Bytes(linkTarget);

  // High Scores, twice, in another running copy of the game.
  {
    StoreGame g;
    for (int look = 0; look < 2; ++look) {
      GetHighScores(*g.game);
      for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(g.game->HighScoreTable[p].Name, c.readsTable ? std::string(1, char('A' + p - 1)) : "Quorl") << p;
        EXPECT_EQ(g.game->HighScoreTable[p].Score, c.readsTable ? 110 - 10 * p : 0) << p;
      }
    }
    if (c.damaged) {
      ASSERT_EQ(g.platform.told.size(), 1u) << "told once";
      EXPECT_TRUE(g.platform.told[0].contains(path + " cannot be read")) << g.platform.told[0].toStdString();
      EXPECT_TRUE(g.platform.told[0].contains(path + ".damaged-")) << g.platform.told[0].toStdString();
    } else {
      EXPECT_TRUE(g.platform.told.empty()) << QStringList(g.platform.told.begin(), g.platform.told.end()).join("\n").toStdString();
    }
  }
  EXPECT_EQ(listing(), before) << "a read wrote something";

  // A game with a score of 34 ends and the player answers "Kim".
  StoreGame g;
  g.platform.promptAnswers = {"Kim"};
  const auto start = std::chrono::steady_clock::now();
  DoScores(*g.game);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 6.0);
  SCOPED_TRACE("told: " + QStringList(g.platform.told.begin(), g.platform.told.end()).join("\n").toStdString());
  EXPECT_EQ(g.platform.toldWhileHeld, 0) << "a message while the store was held";

  const QStringList kept = QDir(folder).entryList({"Snake.json.damaged-*"}, QDir::AllEntries | QDir::System |
                                                                                 QDir::Hidden);
  if (c.damaged) {
    ASSERT_EQ(kept.size(), 1) << kept.join(" ").toStdString();
    const QString keptPath = folder + "/" + kept[0];
    ASSERT_EQ(g.platform.told.size(), 1u);
    EXPECT_TRUE(g.platform.told[0].contains(keptPath)) << g.platform.told[0].toStdString();
    if (!linkTarget.isEmpty()) {
      EXPECT_TRUE(QFileInfo(keptPath).isSymLink()) << "the link itself is kept";
      EXPECT_EQ(Bytes(linkTarget), outsideBefore) << "wrote through a link to a file that is no table";
    } else if (QFileInfo(keptPath).isFile()) {
      EXPECT_EQ(Bytes(keptPath), old);
    } else {
      EXPECT_TRUE(QFileInfo(keptPath + "/inside").isDir());
    }
  } else {
    EXPECT_TRUE(kept.isEmpty()) << kept.join(" ").toStdString();
    if (c.told) {
      ASSERT_EQ(g.platform.told.size(), 1u);
      EXPECT_TRUE(g.platform.told[0].contains(c.told)) << g.platform.told[0].toStdString();
    } else {
      EXPECT_TRUE(g.platform.told.empty());
    }
  }

  // Nothing the save did not make is gone or changed, but the file it replaced.
  const auto after = listing();
  for (const auto& [name, bytes] : before) {
    if (name == "Snake.json" || name.startsWith("tmp/")) continue;
    ASSERT_TRUE(after.count(name)) << name.toStdString() << " is gone";
    EXPECT_EQ(after.at(name), bytes) << name.toStdString() << " changed";
  }
  for (const auto& [name, bytes] : after)
    if (name.startsWith("tmp/")) { EXPECT_TRUE(before.count(name)) << "written to the temporary folder: " << name.toStdString(); }

  const QJsonObject saved = Json(path);
  if (!c.saved) {
    EXPECT_EQ(Bytes(path), old);
  } else if (c.readsTable) {
    const std::vector<QString> names = {"A", "B", "C", "D", "E", "F", "G", "Kim", "H", "I"};
    const std::vector<QString> numbers = {"100", "90", "80", "70", "60", "50", "40", "34", "30", "20"};
    EXPECT_EQ(Column(saved, "HiName"), names);
    EXPECT_EQ(Column(saved, "HiNumber"), numbers);
    QJsonObject others = saved;
    others.remove("HiName");
    others.remove("HiNumber");
    EXPECT_EQ(others, members) << "members the game does not use: " << QJsonDocument(others).toJson().toStdString();
  } else {
    EXPECT_EQ(Column(saved, "HiName")[0], "Kim");
    EXPECT_EQ(Column(saved, "HiNumber")[0], "34");
    EXPECT_EQ(Column(saved, "HiName")[9], "Quorl");
  }
  if (c.readsTable && !linkTarget.isEmpty()) {
    EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link to a table stays";
    EXPECT_EQ(Bytes(linkTarget), Bytes(path));
  }
}

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
INSTANTIATE_TEST_SUITE_P(Store, Faults, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Files this user cannot open. As root, what "this user" cannot open belongs to root and the game runs
// as nobody, in a folder of nobody's.
struct StoreOwnedByOthers : Store {
  QByteArray config = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir reachable;  // the test run's folder is root's alone
  const bool asNobody = getuid() == 0;

  void SetUp() override {
    chmod(QFile::encodeName(reachable.path()).constData(), 0755);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(reachable.path()));
    Store::SetUp();
  }
  void TearDown() override {
    Store::TearDown();
    qputenv("XDG_CONFIG_HOME", config);
  }
  // The store's folder and `files` in it belong to the player.
  void Players(const std::vector<QString>& files) {
    if (!asNobody) return;
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    for (const QString& file : files) ASSERT_EQ(chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
  }
  // Runs `body` as the player in a child process; its exit status.
  int AsPlayer(const std::function<void()>& body) {
    return Reap(Child([&] {
      if (asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
      body();
    }));
  }
};

// A lock file nobody holds is used as it is, whatever its mode, content or time, and stays as it was;
// one the player cannot open at all is refused with a word, the table left alone.
TEST_F(StoreOwnedByOthers, ALockFileNobodyHoldsIsUsedAsItIsAndStays) {
  struct Case {
    const char* what;
    QByteArray content;
    QFile::Permissions mode;
    time_t age;  // seconds before now; negative: in the future
    bool saved;
  } cases[] = {
      {"read-only, naming a dead process", "999999\nsnake\nhost\n", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
       60, true},
      {"empty and new", "", QFile::ReadOwner | QFile::WriteOwner, 0, true},
      {"dated a day ahead", "", QFile::ReadOwner | QFile::WriteOwner, -86400, true},
      {"one the player cannot open", "999999\nsnake\nhost\n", {}, 60, false},
  };
  const QString lock = path + ".lock";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    Put(path, TableJson());
    Put(lock, c.content);
    QFile::setPermissions(lock, c.mode);
    const struct timespec times[2] = {{time(nullptr) - c.age, 0}, {time(nullptr) - c.age, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), times, 0);
    Players(c.saved ? std::vector<QString>{path, lock} : std::vector<QString>{path});
    const auto start = std::chrono::steady_clock::now();
    const int status = AsPlayer([&] {
      std::vector<QString> told;
      SettingsStore other(kApp, [&](const QString& m) { told.push_back(m); });
      other.Write("HiName", "1", "Taken");
      other.Flush();
      if (c.saved != told.empty()) _exit(3);
      if (!c.saved && !told[0].contains(lock + " cannot be opened")) _exit(4);
    });
    ASSERT_TRUE(ExitedWith(status, 0)) << "status " << status;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "waited for a lock nobody held";
    EXPECT_EQ(Column(Json(path), "HiName")[0], c.saved ? "Taken" : "A");
    EXPECT_EQ(Bytes(lock), c.content) << "the lock file was rewritten";
    EXPECT_EQ(QFileInfo(lock).permissions() & 0x7077, c.mode & 0x7077);
  }
}

// A holder that lives is waited for, and never taken over, however long it stalls or wherever it
// runs; the entry another game wanted is refused with a word. Once the holder is gone the kernel has
// let go and the next save goes in at once.
TEST_F(Store, ALiveHolderIsWaitedForWhereverItRunsAndADeadOneIsLetGo) {
  struct Case {
    const char* what;
    bool newPidNamespace;
    bool stopped;
  } cases[] = {{"a holder stopped after it took the lock", false, true},
               {"a holder in a PID namespace of its own", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    Put(path, TableJson());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = Child([&] {
      if (c.newPidNamespace) {
        if (unshare(CLONE_NEWPID) != 0) _exit(9);  // the namespace is the next child's
        const pid_t inner = fork();
        if (inner != 0) _exit(inner > 0 && waitpid(inner, nullptr, 0) == inner ? 0 : 2);
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // goes with the holder the test kills
      }
      const int lock = open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT, 0600);
      if (lock < 0 || flock(lock, LOCK_EX) != 0) _exit(2);
      if (write(ready[1], "x", 1) != 1) _exit(2);
      if (c.stopped) raise(SIGSTOP);
      pause();
    });
    char x = 0;
    const bool held = read(ready[0], &x, 1) == 1;
    close(ready[0]);
    close(ready[1]);
    if (!held) {
      const int status = Reap(holder);
      if (c.newPidNamespace && ExitedWith(status, 9)) continue;  // no new namespaces here (not root)
      FAIL() << "the holder never took the lock, status " << status;
    }
    std::vector<QString> heard;
    SettingsStore other(kApp, [&](const QString& m) { heard.push_back(m); }, {}, 1000ms);
    other.Write("HiName", "1", "Taker");
    other.Flush();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].contains("kept it locked for more than 1 second.")) << heard[0].toStdString();
    EXPECT_EQ(Bytes(path), TableJson());
    kill(holder, SIGKILL);
    Reap(holder);
    // The holder in a namespace of its own dies by its parent's death, a moment later: wait until the
    // kernel has let go of its lock.
    const int lock = open(QFile::encodeName(path + ".lock").constData(), O_RDONLY);
    for (int waited = 0; lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && waited < 20000; ++waited)
      std::this_thread::sleep_for(1ms);
    if (lock >= 0) close(lock);
    heard.clear();
    other.Write("HiName", "1", "Taker");
    other.Flush();
    EXPECT_TRUE(heard.empty()) << heard[0].toStdString();
    EXPECT_EQ(Column(Json(path), "HiName")[0], "Taker");
  }
}

// Root saving a player's table, as an administrator's session might, leaves it the player's: owner,
// group and mode stay.
TEST_F(StoreOwnedByOthers, RootSavingAPlayersTableLeavesItThePlayers) {
  if (!asNobody) GTEST_SKIP() << "needs root";
  Put(path, TableJson());
  // Root's save of the player's table, mode 0600: still the player's, and still 0600.
  ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0600), 0);
  store.Write("HiName", "1", "Root");
  store.Flush();
  EXPECT_TRUE(told.empty()) << told[0].toStdString();
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Column(Json(path), "HiName")[0], "Root");
}

// A damaged table the player may read but not write (root's, in the player's folder) could not be
// replaced, so a save is refused with a word before anything is kept aside, and the file stays.
TEST_F(StoreOwnedByOthers, ADamagedTableThePlayerCannotWriteIsLeftAsItIs) {
  if (!asNobody) GTEST_SKIP() << "needs root";
  const QByteArray damaged = "{\"HiName\": ";
  Put(path, damaged);
  Players({});  // the folder is the player's, the file root's, 0644
  const int status = AsPlayer([&] {
    std::vector<QString> told;
    SettingsStore store(kApp, [&](const QString& m) { told.push_back(m); });
    store.Write("HiName", "1", "Kim");
    store.Flush();
    if (told.size() != 1 || !told[0].contains("the file cannot be written (Permission denied)")) _exit(6);
  });
  ASSERT_TRUE(ExitedWith(status, 0)) << "status " << status;
  EXPECT_EQ(QDir(folder).entryList({"Snake.json.*"}, QDir::AllEntries | QDir::System), QStringList{"Snake.json.lock"});
  EXPECT_EQ(Bytes(path), damaged);
}

// A table the player cannot read is never replaced: High Scores says so once, every save is refused
// and says so.
TEST_F(StoreOwnedByOthers, AFileThePlayerCannotReadIsNeverReplaced) {
  Put(path, TableJson());
  QFile::setPermissions(path, {});
  Players({});
  const int status = AsPlayer([&] {
    if (open(QFile::encodeName(path).constData(), O_RDONLY) >= 0) _exit(5);
    std::vector<QString> told;
    SettingsStore store(kApp, [&](const QString& m) { told.push_back(m); });
    for (int look = 0; look < 2; ++look)
      if (store.Read("HiName", "1", "Quorl") != "Quorl") _exit(6);
    if (told.size() != 1 || !told[0].contains(path + " cannot be read")) _exit(7);
    for (int save = 0; save < 2; ++save) {
      store.Write("HiName", "1", "Kim");
      store.Flush();
    }
    if (told.size() != 3 || !told[2].startsWith("The high scores could not be saved to " + path)) _exit(8);
  });
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
  EXPECT_EQ(Bytes(path), TableJson());
}

// A damaged table that cannot take a second name by a hard link (here its file system's limit of links
// is reached) is kept as a copy, byte for byte, before the new table takes its place.
TEST_F(Store, ADamagedTableThatCannotBeLinkedIsKeptAsACopy) {
  const QByteArray damaged = "{\"HiName\": ";
  Put(path, damaged);
  const QTemporaryDir links(folder + "/../links-XXXXXX");  // the same file system, outside the store's folder
  ASSERT_TRUE(links.isValid());
  int made = 0;
  while (made < 100000 && link(QFile::encodeName(path).constData(),
                               QFile::encodeName(links.filePath(QString::number(made))).constData()) == 0)
    ++made;
  if (errno != EMLINK) GTEST_SKIP() << "this file system took " << made << " links without a limit";
  store.Write("HiName", "1", "Kim");
  store.Flush();
  ASSERT_EQ(told.size(), 1u);
  const QStringList kept = QDir(folder).entryList({"Snake.json.damaged-*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  EXPECT_TRUE(told[0].contains(folder + "/" + kept[0])) << told[0].toStdString();
  EXPECT_EQ(Bytes(folder + "/" + kept[0]), damaged);
  EXPECT_EQ(Column(Json(path), "HiName")[0], "Kim");
}

// `ulimit -f` below the store's size: looking at the table must not end the game, because a read writes
// nothing.
// Under a language the game speaks, a message is in that language whole: the store's own words, the
// parser's and the system's (the C library's, in a German locale made for the test). English words that
// German writes the same are allowed.
TEST_F(Store, AMessageReadsInOneLanguage) {
  QTemporaryDir locales;
  ASSERT_TRUE(locales.isValid());
  QProcess make;
  make.start("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.path() + "/de_DE.UTF-8"});
  if (!make.waitForFinished(60000) || make.exitCode() != 0) GTEST_SKIP() << "localedef cannot make de_DE.UTF-8 here";
  const QByteArray oldPath = qgetenv("LOCPATH"), oldAll = qgetenv("LC_ALL");
  qputenv("LOCPATH", QFile::encodeName(locales.path()));
  qputenv("LC_ALL", "de_DE.UTF-8");
  const auto said = [&](const QLocale& locale) {
    const Language language{locale};
    std::vector<QString> heard;
    SettingsStore store(kApp, [&](const QString& message) { heard.push_back(message); });
    Put(path, "{\"HiName\": ");
    store.Read("HiName", "1", "");  // damaged: the parser's words
    store.Write("HiName", "1", "Kim");
    syncsToFail = 1000;  // a failed save: the system's words
    store.Flush();
    syncsToFail = 0;
    return heard;
  };
  const std::vector<QString> english = said(QLocale("en_US")), german = said(QLocale("de_DE"));
  qputenv("LOCPATH", oldPath);
  oldAll.isNull() ? qunsetenv("LC_ALL") : qputenv("LC_ALL", oldAll);
  // The words of a message, paths and file names left out.
  const auto words = [](const QString& message) {
    QSet<QString> found;
    for (const QString& token : message.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      if (!token.contains('/') && !token.contains('.'))
        for (const QString& word : token.split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts))
          if (word.size() >= 3) found << word.toLower();
    return found;
  };
  ASSERT_EQ(english.size(), 2u);
  ASSERT_EQ(german.size(), 2u);
  EXPECT_TRUE(english[0].contains("unterminated object") || english[0].contains("at byte")) << english[0].toStdString();
  EXPECT_TRUE(english[1].contains("Input/output error")) << english[1].toStdString();
  for (size_t m = 0; m < german.size(); ++m) {
    SCOPED_TRACE(german[m].toStdString());
    const QSet<QString> shared = (words(english[m]) & words(german[m])) - QSet<QString>{"byte"};
    EXPECT_TRUE(shared.isEmpty()) << QStringList(shared.begin(), shared.end()).join(", ").toStdString();
  }
}

TEST_F(Store, ReadUnderAFileSizeLimitDoesNotEndTheGame) {
  SaveRound(store, "Big", 1, 2000);
  const pid_t pid = Child([&] {
    signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
    SettingsStore reader(kApp, [](const QString&) { _exit(3); });
    for (int p = 1; p <= 10; ++p)
      if (reader.Read("HiName", std::to_string(p), "") != "Big 1 " + std::to_string(p) + std::string(2000, '~'))
        _exit(4);
  });
  const int status = Reap(pid);
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
}

// A table linked to a file that keeps growing (a log) is told about once in a run, not at every look;
// the save's word names the very file it kept.
TEST_F(Store, AFileThatKeepsChangingIsToldAboutOnce) {
  QTemporaryDir outside;
  const QString log = outside.path() + "/game.log";
  Put(log, "started\n");
  QDir().mkpath(folder);
  ASSERT_TRUE(QFile::link(log, path));
  // The kept name bears the link's own date, not the log's.
  const time_t linked = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch();
  const struct timespec linkTimes[2] = {{linked, 0}, {linked, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), linkTimes, AT_SYMLINK_NOFOLLOW), 0);
  for (int look = 0; look < 20; ++look) {
    QFile grow(log);
    ASSERT_TRUE(grow.open(QIODevice::Append));
    grow.write("line " + QByteArray::number(look) + "\n");
    grow.close();
    const struct timespec later[2] = {{time(nullptr) + look, 0}, {time(nullptr) + look, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(log).constData(), later, 0);
    store.Read("HiName", std::to_string(look % 10 + 1), "Quorl");
  }
  ASSERT_EQ(told.size(), 1u);
  store.Write("HiName", "1", "Kim");
  store.Flush();
  const QStringList kept = QDir(folder).entryList({"Snake.json.damaged-*"}, QDir::AllEntries | QDir::System);
  ASSERT_EQ(kept, QStringList{"Snake.json.damaged-20200102-030405"});
  EXPECT_TRUE(told.back().contains(folder + "/" + kept[0])) << told.back().toStdString();
}

// No step of a save ends the game: with no room for a byte of file (ulimit -f 0) the save is refused
// with a word, and the table stays as it was.
TEST_F(Store, ASaveWithNoRoomForAByteIsToldAndEndsNothing) {
  Put(path, TableJson());
  const pid_t pid = Child([&] {
    signal(SIGXFSZ, SIG_IGN);  // as the program does at its start
    struct rlimit none {0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    std::vector<QString> heard;
    SettingsStore saver(kApp, [&](const QString& m) { heard.push_back(m); });
    saver.Write("HiName", "1", "Kim");
    saver.Flush();
    _exit(heard.size() == 1 && heard[0].startsWith("The high scores could not be saved") ? 0 : 3);
  });
  const int status = Reap(pid);
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
  EXPECT_EQ(Bytes(path), TableJson());
}

// The earlier file gets the table's care: a pipe or a file over the cap is never opened, and said once;
// it is carried over only while neither a table nor a kept damaged copy stands beside it.
TEST_F(Store, TheEarlierFileIsReadWithCareAndCarriedOverOnlyOnce) {
  const QString earlier = folder + "/Snake.conf";
  QDir().mkpath(folder);
  ASSERT_EQ(mkfifo(QFile::encodeName(earlier).constData(), 0644), 0);
  const pid_t pid = Child([&] {
    std::vector<QString> heard;
    SettingsStore reader(kApp, [&](const QString& m) { heard.push_back(m); });
    for (int look = 0; look < 3; ++look)
      if (reader.Read("HiName", "1", "Quorl") != "Quorl") _exit(3);
    reader.Write("HiName", "1", "Kim");
    reader.Flush();
    _exit(heard.size() == 1 && heard[0].contains(earlier + " cannot be read (it is not a plain file)") ? 0 : 4);
  });
  const int status = Reap(pid, 5s);
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
  EXPECT_EQ(Column(Json(path), "HiName")[0], "Kim");

  // A damaged table kept aside and then gone (a save that failed after moving a link away looks so):
  // the earlier table is not carried over a second time.
  QFile::remove(earlier);
  Put(earlier, "[HiName]\n1=Old\n");
  Put(path + ".damaged-20260101-000000", "{cut sh");
  QFile::remove(path);
  SettingsStore other(kApp, [&](const QString& m) { told.push_back(m); });
  EXPECT_EQ(other.Read("HiName", "1", "Quorl"), "Quorl");
  other.Write("HiName", "2", "Kim");
  other.Flush();
  EXPECT_EQ(Column(Json(path), "HiName")[0], "") << "carried over beside a kept copy";
}

// Memory follows the table, not the file: a 50 MB file is damaged and never read in.
TEST_F(Store, AHugeFileCostsNoMemory) {
  {
    QDir().mkpath(folder);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, ' ');
    for (int mb = 0; mb < 50; ++mb) file.write(block);
    file.write(TableJson());
  }
  const pid_t pid = Child([&] {
    const long before = PeakResidentKiB();
    SettingsStore reader(kApp, [](const QString&) {});
    if (reader.Read("HiName", "1", "Quorl") != "Quorl") _exit(4);
    _exit(PeakResidentKiB() - before < 8 * 1024 ? 0 : 5);
  });
  const int status = Reap(pid);
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
}

// Game A's message box stays open; game B saves meanwhile, within its wait, and keeps its entry.
TEST_F(Store, ABoxLeftOpenNeverHoldsTheStore) {
  int status = -1;
  SettingsStore a(kApp, [&](const QString&) {
    const pid_t b = Child([&] {
      StoreGame other;
      other.platform.promptAnswers = {"B's"};
      DoScores(*other.game);
      _exit(other.platform.told.empty() ? 0 : 6);
    });
    status = Reap(b);
  });
  Put(path, "{\"HiName\": ");  // damaged: A's save keeps it aside and says so
  a.Write("HiName", "1", "A's");
  a.Write("HiNumber", "1", "500");
  a.Flush();
  EXPECT_TRUE(ExitedWith(status, 0)) << "B could not save while A's box was open; status " << status;
  EXPECT_EQ(Column(Json(path), "HiName")[0], "A's");
  EXPECT_EQ(Column(Json(path), "HiName")[1], "B's");
}

// A box pumps events: another game saving while High Scores' box is open leaves a table read whole
// from what it saved, never mixed with the file the box was about.
TEST_F(Store, ABoxShownWhileReadingNeverMixesTwoFiles) {
  Put(path, "{\"HiName\": ");
  StoreGame g;
  g.platform.whileBoxOpen = [&] { Put(path, TableJson()); };
  GetHighScores(*g.game);
  ASSERT_EQ(g.platform.told.size(), 1u);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(g.game->HighScoreTable[p].Name, std::string(1, char('A' + p - 1))) << p;
    EXPECT_EQ(g.game->HighScoreTable[p].Score, 110 - 10 * p) << p;
  }
}

// Two games, both name prompts open: the second answer is put in against the table as the first one
// left it, both entries stay, and the second player hears the rank it was saved at.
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
      if (write(open[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(7);
    };
    Game game(w.globals, platform, w, w.gameView);
    DoScores(game);
    _exit(platform.told.empty() && platform.messages.empty() ? 0 : 5);
  });
  ScriptedWindows w;
  w.LoadOptions();
  WaitingPlatform platform;
  platform.promptAnswers = {"Mine"};
  platform.whilePromptOpen = [&] {
    // Both prompts are open; the other game is answered first and saves.
    char c = 0;
    ASSERT_EQ(read(open[0], &c, 1), 1);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    const int status = Reap(other);
    EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
  };
  Game game(w.globals, platform, w, w.gameView);
  DoScores(game);
  EXPECT_TRUE(platform.told.empty());
  ASSERT_EQ(platform.prompts.size(), 1u);
  EXPECT_NE(platform.prompts[0].prompt.find("Your rank is 8."), std::string::npos);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Another game saved a score meanwhile: your score of 34 is now rank 9."});
  const QJsonObject after = Json(path);
  EXPECT_EQ(Column(after, "HiName"), (std::vector<QString>{"A", "B", "C", "D", "E", "F", "G", "Other", "Mine", "H"}));
  EXPECT_EQ(Column(after, "HiNumber"),
            (std::vector<QString>{"100", "90", "80", "70", "60", "50", "40", "34", "34", "30"}));
  for (int fd : {open[0], open[1], go[0], go[1]}) close(fd);
}

// A pipe put in the table's place at any moment (a process racing in the folder) never holds a read: the
// read opens without blocking and judges what it opened.
TEST_F(Store, APipeRenamedOverTheTableNeverHoldsARead) {
  Put(path, TableJson());
  const pid_t pid = Child([&] {
    std::atomic<bool> racing = true;
    std::thread racer([&] {
      const QByteArray pipe = QFile::encodeName(folder + "/racing-pipe"), table = QFile::encodeName(folder + "/racing-table");
      for (int round = 0; round < 3000; ++round) {
        if (mkfifo(pipe.constData(), 0644) != 0 || rename(pipe.constData(), QFile::encodeName(path).constData()) != 0) _exit(5);
        Put(QFile::decodeName(table), TableJson());
        if (rename(table.constData(), QFile::encodeName(path).constData()) != 0) _exit(6);
      }
      racing = false;
    });
    SettingsStore reader(kApp, [](const QString&) {});
    for (int p = 1; racing; p = p % 10 + 1) reader.Read("HiName", std::to_string(p), "Quorl");
    racer.join();
  });
  const int status = Reap(pid, 60s);
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
}

// A save that fails at any step, over a whole table or a damaged one, leaves the folder as it was: no
// file half written, no second name for the damaged file. Each failure is told; the next save that goes
// in keeps the damaged file under one second name.
TEST_F(Store, ASaveThatFailsLeavesTheFolderAsItWas) {
  signal(SIGXFSZ, SIG_IGN);  // as the program does at its start
  struct rlimit limit {};
  getrlimit(RLIMIT_FSIZE, &limit);
  struct Case {
    const char* what;
    std::function<void(bool)> fault;  // on, then off
    const char* told;
  } cases[] = {
      {"no room for a byte (ulimit -f 0)",
       [&](bool on) {
         struct rlimit none = limit;
         none.rlim_cur = 0;
         setrlimit(RLIMIT_FSIZE, on ? &none : &limit);
       },
       "File too large"},
      {"a disk that fails to flush", [](bool on) { syncsToFail = on ? 1000 : 0; },
       "the new table could not be written to the disk (Input/output error)"},
  };
  const auto listing = [&] {
    std::map<QString, QByteArray> all;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
      all[entry.fileName()] = Bytes(entry.filePath());
    return all;
  };
  for (const Case& c : cases)
    for (const bool damaged : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (damaged ? ", over a damaged table" : ", over a whole table"));
      Clear();
      const QByteArray old = damaged ? QByteArray("{\"HiName\": ") : TableJson();
      Put(path, old);
      QFile(path + ".lock").open(QIODevice::WriteOnly);  // as the first save leaves it
      const auto before = listing();
      told.clear();
      for (int save = 0; save < 3; ++save) {
        store.Write("HiName", "1", "Kim");
        c.fault(true);
        store.Flush();
        c.fault(false);
      }
      EXPECT_EQ(listing(), before);
      ASSERT_EQ(told.size(), 3u) << QStringList(told.begin(), told.end()).join("\n").toStdString();
      for (const QString& message : told) EXPECT_TRUE(message.contains(c.told)) << message.toStdString();
      store.Write("HiName", "1", "Kim");
      store.Flush();
      EXPECT_EQ(Column(Json(path), "HiName")[0], "Kim");
      const QStringList kept = QDir(folder).entryList({"Snake.json.*"}, QDir::AllEntries | QDir::System | QDir::Hidden);
      ASSERT_EQ(kept.size(), damaged ? 2 : 1) << kept.join(" ").toStdString();
      if (damaged) {
        EXPECT_EQ(Bytes(folder + "/" + kept[0]), old);
      }
    }
}

// An earlier file that is not text as the game wrote it is said once and not carried over, as a table
// with such a byte is.
TEST_F(Store, AnEarlierFileThatIsNotUtf8IsSaidAndNotCarriedOver) {
  Put(folder + "/Snake.conf", "[HiName]\n1=Caf\xE9\n");
  for (int look = 0; look < 2; ++look) EXPECT_EQ(store.Read("HiName", "1", "Quorl"), "Quorl");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains(folder + "/Snake.conf cannot be read (it is not UTF-8 text)")) << told[0].toStdString();
}

// Two earlier files of one size and one time, read one after the other (the store's folder moved, or a
// copy put in the file's place): each reads as itself.
TEST(StoreFolder, EarlierFilesOfOneSizeAndTimeEachReadAsThemselves) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  const QTemporaryDir dir;
  const time_t when = time(nullptr) - 3600;
  for (const char* name : {"Ann", "Bob"}) {
    const QString config = dir.path() + "/" + name;
    Put(config + "/Snake/Snake.conf", QByteArray("[HiName]\n1=") + name + "\n");
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(config + "/Snake/Snake.conf").constData(), times, 0), 0);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    SettingsStore store(kApp, [](const QString&) {});
    EXPECT_EQ(store.Read("HiName", "1", "Quorl"), name);
  }
  qputenv("XDG_CONFIG_HOME", saved);
}

// Root saving in a player's home, as an administrator's session might, leaves what it makes or replaces
// there the player's: the folders it makes, the lock file, and the table, even over a damaged one,
// whose mode stays.
TEST(StoreAsRoot, WhatRootMakesInAPlayersHomeIsThePlayers) {
  if (getuid() != 0) GTEST_SKIP() << "needs root";
  const QTemporaryDir dir;
  const QString home = dir.path() + "/home", config = home + "/.config", table = config + "/Snake/Snake.json";
  ASSERT_TRUE(QDir().mkpath(home));
  ASSERT_EQ(chown(QFile::encodeName(home).constData(), 65534, 65534), 0);
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME"), savedHome = qgetenv("HOME");
  qunsetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(home));
  std::vector<QString> told;
  SettingsStore store(kApp, [&](const QString& m) { told.push_back(m); });
  const auto owner = [](const QString& path) {
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    return std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) + " " + std::to_string(st.st_mode & 07777);
  };
  store.Write("HiName", "1", "Root");
  store.Flush();
  for (const QString& made : {config, config + "/Snake", table, table + ".lock"})
    EXPECT_EQ(owner(made).substr(0, 11), "65534:65534") << made.toStdString();
  Put(table, "{\"HiName\": ");
  ASSERT_EQ(chown(QFile::encodeName(table).constData(), 65534, 65534), 0);
  ASSERT_EQ(chmod(QFile::encodeName(table).constData(), 0600), 0);
  store.Write("HiName", "1", "Root");
  store.Flush();
  EXPECT_EQ(owner(table), "65534:65534 384");  // 0600
  EXPECT_EQ(Column(Json(table), "HiName")[0], "Root");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains("It has been kept as it was")) << told[0].toStdString();
  qputenv("XDG_CONFIG_HOME", savedConfig);
  qputenv("HOME", savedHome);
}

// A folder the player may not write, with no lock file in it yet: the save is refused with the reason
// the lock file could not be made, and the table stays.
TEST_F(StoreOwnedByOthers, AFolderThePlayerMayNotWriteIsRefusedWithItsReason) {
  if (!asNobody) GTEST_SKIP() << "needs root";
  Put(path, TableJson());
  const int status = AsPlayer([&] {
    std::vector<QString> told;
    SettingsStore store(kApp, [&](const QString& m) { told.push_back(m); });
    store.Write("HiName", "1", "Kim");
    store.Flush();
    if (told.size() != 1 || !told[0].contains(path + ".lock cannot be opened (Permission denied)")) _exit(3);
  });
  EXPECT_TRUE(ExitedWith(status, 0)) << "status " << status;
  EXPECT_EQ(Bytes(path), TableJson());
  EXPECT_FALSE(QFileInfo::exists(path + ".lock"));
}

}  // namespace
}  // namespace snake::testing
