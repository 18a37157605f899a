#include "shell/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

namespace snake {

namespace {

const char* const kSections[] = {"HiName", "HiNumber"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// What one look at the file found. Only a save keeps the whole document; reads keep the table.
struct File {
  enum State { Missing, Whole, Damaged, Unreadable } state = Missing;
  QJsonObject document;
  QString problem;
  std::string identity;  // changes with every save, even within a clock tick: a new inode
  timespec modified{};
};

// The entry at `path` and what it leads to: every save replaces the file, so a new inode tells a
// change even within one clock tick. Empty when nothing is there.
std::string Identity(const QByteArray& native, struct stat* st) {
  struct stat link {};
  if (::lstat(native.constData(), &link) != 0) return {};
  if (::stat(native.constData(), st) != 0) return "link " + std::to_string(link.st_ino);
  return std::to_string(link.st_ino) + '/' + std::to_string(st->st_dev) + ':' + std::to_string(st->st_ino) + ':' +
         std::to_string(st->st_size) + ':' + std::to_string(st->st_mtim.tv_sec) + '.' +
         std::to_string(st->st_mtim.tv_nsec) + ':' + std::to_string(st->st_ctim.tv_sec) + '.' +
         std::to_string(st->st_ctim.tv_nsec);
}

File ReadFile(const QString& path) {
  File file;
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  file.identity = Identity(native, &st);
  if (file.identity.empty()) return file;
  if (::stat(native.constData(), &st) != 0) {
    if (errno == ENOENT) return file;  // a link to nothing: a save writes through it
    file.state = File::Unreadable;
    file.problem = QString::fromLocal8Bit(std::strerror(errno));
    return file;
  }
  file.modified = st.st_mtim;
  auto damaged = [&](const QString& problem) {
    file.state = File::Damaged;
    file.problem = problem;
    return file;
  };
  if (S_ISDIR(st.st_mode)) return damaged("a folder stands in its place");
  // A pipe or a device would never end, or never answer.
  if (!S_ISREG(st.st_mode)) return damaged("it is not a plain file");
  if (st.st_size > SettingsStore::kMaxBytes) return damaged("it is larger than 1 MiB");
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    file.state = File::Unreadable;
    file.problem = in.errorString();
    return file;
  }
  QByteArray bytes = in.read(SettingsStore::kMaxBytes + 1);
  if (bytes.size() > SettingsStore::kMaxBytes) return damaged("it is larger than 1 MiB");
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);  // left by some editors
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return damaged(QString("%1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!document.isObject()) return damaged("it is not a JSON object");
  file.document = document.object();
  for (const char* section : kSections) {
    const QJsonValue group = file.document.value(section);
    if (group.isUndefined()) continue;
    if (!group.isObject()) return damaged(QString("\"%1\" is not an object").arg(section));
    for (int p = 1; p <= 10; ++p) {
      const QJsonValue value = group.toObject().value(QString::number(p));
      if (!value.isUndefined() && !value.isString() && !value.isDouble())
        return damaged(QString("\"%1\": \"%2\" is neither text nor a number").arg(section).arg(p));
    }
  }
  file.state = File::Whole;
  return file;
}

// An earlier build kept the table in QSettings' own form: read through QSettings, read only, so its
// leniency (a BOM, comments, continued lines) stays as it was.
QJsonObject ReadEarlierTable(const QString& path) {
  QJsonObject table;
  if (!QFile::exists(path)) return table;
  const QSettings settings(path, QSettings::IniFormat);
  for (const char* section : kSections) {
    QJsonObject group;
    for (int p = 1; p <= 10; ++p) {
      const QVariant value = settings.value(QString("%1/%2").arg(section).arg(p));
      if (!value.isValid()) continue;
      // An unquoted comma made a list of the text.
      group.insert(QString::number(p), value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ")
                                                                                 : value.toString());
    }
    if (!group.isEmpty()) table.insert(section, group);
  }
  return table;
}

QString KeptName(const QString& path, const timespec& modified) {
  return path + ".damaged-" + QDateTime::fromSecsSinceEpoch(modified.tv_sec).toString("yyyyMMdd-HHmmss");
}

// Keeps what stands at `path` under a new name beside it, byte for byte. A plain file gets a second
// name and stays in place until the new one replaces it; a link or a folder is moved, so nothing it
// leads to is touched.
bool KeepAside(const QString& path, const timespec& modified, QString* kept) {
  const QByteArray from = QFile::encodeName(path);
  *kept = KeptName(path, modified);
  struct stat st {};
  for (int n = 2; ::lstat(QFile::encodeName(*kept).constData(), &st) == 0; ++n)
    *kept = KeptName(path, modified) + '-' + QString::number(n);
  const QByteArray to = QFile::encodeName(*kept);
  if (::lstat(from.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::link(from.constData(), to.constData()) == 0)
    return true;
  return ::rename(from.constData(), to.constData()) == 0;
}

// A QLockFile holds an flock on its file for as long as its holder lives, and the kernel drops it with
// the holder. QLockFile with a stale time of 0 judges a lock by the process named inside, and waits for
// ever on one it cannot open for writing (mode 0444), cannot read (another owner), or whose holder was
// killed before it wrote its name. A lock file nobody holds in the kernel has no live holder, whatever
// its mode or owner: it is removed. Two seconds' grace cover a holder that has just made the file and
// not yet taken its flock.
bool TakeOverIfAbandoned(const QByteArray& lock) {
  struct stat st {};
  if (::lstat(lock.constData(), &st) != 0) return true;  // just let go: try again at once
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (!S_ISREG(st.st_mode) || now.tv_sec - st.st_mtim.tv_sec < 2) return false;
  const int fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  bool held = true;
  if (fd >= 0) {
    held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  } else {
    // Unopenable: the kernel's table of locks names the file by device and inode.
    QFile table("/proc/locks");
    char id[64];
    std::snprintf(id, sizeof id, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    held = !table.open(QIODevice::ReadOnly) || table.readAll().contains(id);
  }
  struct stat again {};
  if (!held && ::lstat(lock.constData(), &again) == 0 && again.st_ino == st.st_ino && again.st_dev == st.st_dev)
    ::unlink(lock.constData());
  if (fd >= 0) ::close(fd);
  return !held;
}

// A file larger than the size limit (ulimit -f) fails its write with an error instead of ending the
// game; the signal's own handling comes back afterwards.
class NoFileSizeSignal {
 public:
  NoFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~NoFileSizeSignal() { ::sigaction(SIGXFSZ, &old_, nullptr); }
  NoFileSizeSignal(const NoFileSizeSignal&) = delete;
  NoFileSizeSignal& operator=(const NoFileSizeSignal&) = delete;

 private:
  struct sigaction old_ {};
};

}  // namespace

SettingsStore::SettingsStore(std::function<void(const QString&)> tell, std::chrono::milliseconds lockWait)
    : tell_(std::move(tell)), lockWait_(lockWait) {}

SettingsStore::~SettingsStore() {
  if (folderHandle_ >= 0) ::close(folderHandle_);
}

std::string SettingsStore::NativeFolder(const std::string& application) {
  // A relative XDG_CONFIG_HOME or HOME would give each start folder a table of its own; HOME unset
  // would give root's table to the whole machine. Bytes, not text: a folder's name need not be UTF-8.
  std::string base = qgetenv("XDG_CONFIG_HOME").toStdString();
  if (base.empty() || base[0] != '/') {
    std::string home = qgetenv("HOME").toStdString();
    if (home.empty() || home[0] != '/') {
      const passwd* user = ::getpwuid(::getuid());
      home = user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "";
      if (home.empty()) return {};
    }
    base = home + "/.config";
  }
  return base + '/' + application;
}

QString SettingsStore::FilePath(const std::string& application) {
  return QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(NativeFolder(application)))) + '/' +
         Q(application) + ".json";
}

QString SettingsStore::Folder(const std::string& application, bool make, QString* why) {
  const std::string native = NativeFolder(application);
  if (native.empty()) {
    *why = "there is no home folder (HOME is not set and this user has none)";
    return {};
  }
  if (make) {
    std::error_code error;
    std::filesystem::create_directories(native, error);
    if (error) {
      *why = QString("the folder %1 cannot be made (%2)").arg(QFile::decodeName(native.c_str()),
                                                                QString::fromLocal8Bit(error.message()));
      return {};
    }
  }
  const QByteArray bytes = QByteArray::fromStdString(native);
  if (QFile::encodeName(QFile::decodeName(bytes)) == bytes) return QFile::decodeName(bytes);
  // Qt names files in UTF-8: a folder whose name is not (a Latin-1 byte) is reached through a handle of
  // its own, so the table lands in that very folder and not in one named with replacement characters.
  // The handle stays open: a held lock file is let go by the name made with it.
  if (folderHandle_ >= 0 && handleFolder_ != native && locks_ == 0) {
    ::close(folderHandle_);
    folderHandle_ = -1;
  }
  if (folderHandle_ < 0) folderHandle_ = ::open(native.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  handleFolder_ = native;
  if (folderHandle_ < 0) {
    *why = QString::fromLocal8Bit(std::strerror(errno));
    return {};
  }
  return "/proc/self/fd/" + QString::number(folderHandle_);
}

SettingsStore::Cache& SettingsStore::Load(const std::string& application) {
  Cache& cache = caches_[application];
  QString why;
  const QString folder = Folder(application, false, &why);
  const QString path = folder + '/' + Q(application) + ".json";
  const QString earlier = folder + '/' + Q(application) + ".conf";
  // Twenty reads make one table: the file is read again only when it changed. Without Snake.json, the
  // earlier file is seen afresh when it changes, or when the new one appears.
  struct stat st {};
  std::string identity = folder.isEmpty() ? "" : Identity(QFile::encodeName(path), &st);
  if (identity.empty() && !folder.isEmpty()) identity = "earlier " + Identity(QFile::encodeName(earlier), &st);
  if (identity == cache.identity) return cache;
  cache.identity = identity;
  cache.values.clear();
  const File file = folder.isEmpty() ? File{} : ReadFile(path);
  QJsonObject table;  // a damaged file is never read in part
  switch (file.state) {
    case File::Missing:
      if (!folder.isEmpty()) table = ReadEarlierTable(earlier);
      break;
    case File::Whole:
      table = file.document;
      break;
    case File::Damaged:
      if (!toldDamaged_.count(file.identity)) {
        toldDamaged_[file.identity] = KeptName(FilePath(application), file.modified);
        Say(QString("The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until "
                    "the next score is saved; it is then kept beside the new table as:\n%3")
                .arg(FilePath(application), file.problem,
                     KeptName(FilePath(application), file.modified)));
      }
      break;
    case File::Unreadable:
      if (!toldDamaged_.count(file.identity)) {
        toldDamaged_[file.identity] = {};
        Say(QString("The high-score file %1 cannot be read (%2), so no scores are shown, and none can be saved "
                    "until it can be read.")
                .arg(FilePath(application), file.problem));
      }
      break;
  }
  for (const char* section : kSections) {
    const QJsonObject group = table.value(section).toObject();
    for (int p = 1; p <= 10; ++p) {
      const QJsonValue value = group.value(QString::number(p));
      // A number reads as its text: 50 as "50".
      if (!value.isUndefined()) cache.values[{section, std::to_string(p)}] = value.toVariant().toString().toStdString();
    }
  }
  return cache;
}

std::string SettingsStore::Read(const std::string& application, const std::string& section, const std::string& key,
                                const std::string& defaultValue) {
  if (const auto held = pending_.find(application); held != pending_.end())
    if (const auto it = held->second.find({section, key}); it != held->second.end()) return it->second;
  if (Load(application); !said_.empty() && locks_ == 0) {
    // A box pumps events: another game may save while it is open, and the rest of the table is read
    // from what it saved. This key is read from there too, so one look never mixes two files.
    Deliver();
  }
  const Cache& cache = Load(application);
  const auto it = cache.values.find({section, key});
  return it == cache.values.end() ? defaultValue : it->second;
}

void SettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
  pending_[application][{section, key}] = value;
}

void SettingsStore::Flush() {
  // Held values go even when the save fails: reads then show what the store really holds.
  const std::map<std::string, Values> values = std::move(pending_);
  pending_.clear();
  for (const auto& [application, table] : values) Save(application, table);
  Deliver();
}

void SettingsStore::Hold(const std::string& application, const std::function<void()>& change) {
  if (holding_ == application) return change();
  std::unique_ptr<QLockFile> lock;
  if (Lock(application, &lock)) {
    holding_ = application;
    caches_[application].identity.clear();  // read afresh under the lock
    change();
    const std::map<std::string, Values> values = std::move(pending_);
    pending_.clear();
    for (const auto& [app, table] : values) Save(app, table);
    holding_.clear();
    lock.reset();
    --locks_;
  } else {
    pending_.clear();
  }
  Deliver();
}

bool SettingsStore::Lock(const std::string& application, std::unique_ptr<QLockFile>* lock) {
  QString why;
  const QString folder = Folder(application, true, &why);
  if (folder.isEmpty()) {
    NotSaved(application, why);
    return false;
  }
  const QString path = folder + '/' + Q(application) + ".json.lock";
  const QString shown = FilePath(application) + ".lock";
  const QByteArray native = QFile::encodeName(path);
  auto held = std::make_unique<QLockFile>(path);
  held->setStaleLockTime(0);  // taken over only when its holder is dead, never for its age
  const auto deadline = std::chrono::steady_clock::now() + lockWait_;
  for (;;) {
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
      NotSaved(application, QString("%1 stands where the game keeps its lock file and is not a file").arg(shown));
      return false;
    }
    if (held->tryLock(0)) break;
    if (held->error() != QLockFile::LockFailedError) {
      NotSaved(application, QString("the lock file %1 cannot be made (%2)")
                                .arg(shown, held->error() == QLockFile::PermissionError ? "Permission denied"
                                                                                        : "it could not be written"));
      return false;
    }
    if (TakeOverIfAbandoned(native)) continue;
    if (std::chrono::steady_clock::now() >= deadline) {
      qint64 pid = 0;
      QString host, holder;
      const QString seconds = QString::number(double(lockWait_.count()) / 1000.0);
      NotSaved(application, held->getLockInfo(&pid, &host, &holder)
                                ? QString("another program (%1, process %2) kept it locked for more than %3 seconds")
                                      .arg(holder.isEmpty() ? "unnamed" : holder)
                                      .arg(pid)
                                      .arg(seconds)
                                : QString("another program kept it locked for more than %1 seconds").arg(seconds));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  *lock = std::move(held);
  ++locks_;
  return true;
}

void SettingsStore::Save(const std::string& application, const Values& values) {
  std::unique_ptr<QLockFile> lock;
  if (holding_ != application && !Lock(application, &lock)) return;
  SaveHeld(application, values);
  if (lock) --locks_;
}

void SettingsStore::SaveHeld(const std::string& application, const Values& values) {
  caches_[application].identity.clear();

  QString why;
  const QString folder = Folder(application, true, &why);
  if (folder.isEmpty()) return NotSaved(application, why);
  const QString path = folder + '/' + Q(application) + ".json";
  const File file = ReadFile(path);
  QJsonObject document = file.state == File::Whole ? file.document : QJsonObject();
  switch (file.state) {
    case File::Unreadable:
      return NotSaved(application, QString("the file cannot be read (%1)").arg(file.problem));
    case File::Damaged: {
      QString kept;
      if (!KeepAside(path, file.modified, &kept))
        return NotSaved(application, QString("the damaged file could not be kept under another name (%1)")
                                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
      const QString shownKept = FilePath(application) + kept.mid(path.size());
      const auto told = toldDamaged_.find(file.identity);
      if (told == toldDamaged_.end() || told->second != shownKept)
        Say(QString("The high-score file %1 could not be read (%2). It has been kept as it was, as:\n%3")
                .arg(FilePath(application), file.problem, shownKept));
      break;
    }
    case File::Missing:
      document = ReadEarlierTable(folder + '/' + Q(application) + ".conf");
      break;
    case File::Whole:
      break;
  }
  for (const auto& [name, value] : values) {
    QJsonObject group = document.value(Q(name.first)).toObject();
    group.insert(Q(name.second), Q(value));
    document.insert(Q(name.first), group);
  }
  // Indented for a reader, unless that alone would take a file the store read past its cap.
  QByteArray text = QJsonDocument(document).toJson();
  if (text.size() > kMaxBytes) text = QJsonDocument(document).toJson(QJsonDocument::Compact);
  if (text.size() > kMaxBytes) return NotSaved(application, "the table would be larger than 1 MiB");
  // Written beside the file and renamed over it, through a link, keeping the file's permissions.
  QSaveFile out(path);
  const NoFileSizeSignal noSignal;
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return NotSaved(application, out.errorString());
  if (out.write(text) != text.size()) {
    // Qt says "Unknown error" for a write cut short; the system says why (a full disk, the size limit).
    const int error = errno;
    out.cancelWriting();
    return NotSaved(application, QString::fromLocal8Bit(std::strerror(error)));
  }
  if (!out.commit()) return NotSaved(application, out.errorString());
}

void SettingsStore::NotSaved(const std::string& application, const QString& why) {
  Say(QString("The high scores could not be saved to %1: %2.\nThe game goes on; the high scores saved before are "
              "kept as they were.")
          .arg(FilePath(application), why));
}

void SettingsStore::Deliver() {
  if (locks_ > 0) return;
  std::vector<QString> said = std::move(said_);
  said_.clear();
  for (const QString& message : said) tell_(message);
}

}  // namespace snake
