#include "shell/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <thread>

namespace snake {

namespace {

const char* const kSections[] = {"HiName", "HiNumber"};

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// ---- Where: the folder the environment names now, or why there is none the game can use.

QString Folder(const std::string& application, QString* why) {
  const std::string native = SettingsStore::NativeFolder(application);
  const QByteArray bytes = QByteArray::fromStdString(native);
  if (native.empty()) *why = "there is no home folder (HOME is not set and this user has none)";
  // Qt names files in UTF-8 and would write to a folder named with replacement characters instead.
  else if (QFile::encodeName(QFile::decodeName(bytes)) != bytes)
    *why = QString("the name of the folder %1 is not UTF-8, which the game cannot use").arg(QFile::decodeName(bytes));
  else return QFile::decodeName(bytes);
  return {};
}

// ---- Read: what one look at a file found. Only a save keeps the whole document; reads keep the table.

struct File {
  enum State { Missing, Whole, Damaged, Unreadable } state = Missing;
  QJsonObject document;
  QString problem;
  std::string id;     // the file itself, whatever happens to its content
  struct stat st {};  // of what the path leads to
};

std::string FileId(const struct stat& st) { return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino); }

// What stands at `path` and what it leads to, from the file system's records alone: every save replaces
// the file, so a new inode tells a change even within one clock tick. Empty when nothing is there.
std::string Identity(const QByteArray& native) {
  struct stat link {}, st {};
  if (::lstat(native.constData(), &link) != 0) return {};
  if (::stat(native.constData(), &st) != 0) return FileId(link);
  return FileId(link) + '/' + FileId(st) + ':' + std::to_string(st.st_size) + ':' +
         std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ':' +
         std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec);
}

File ReadFile(const QString& path) {
  File file;
  const QByteArray native = QFile::encodeName(path);
  struct stat link {};
  if (::lstat(native.constData(), &link) != 0) return file;
  file.id = FileId(link);
  if (::stat(native.constData(), &file.st) != 0) {
    if (errno == ENOENT) return file;  // a link to nothing: a save writes through it
    file.state = File::Unreadable;
    file.problem = SystemError(errno);
    return file;
  }
  file.id = FileId(file.st);
  const struct stat& st = file.st;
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

QString KeptName(const QString& path, const struct stat& st) {
  return path + ".damaged-" + QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).toString("yyyyMMdd-HHmmss");
}

bool AnyKeptCopy(const QString& path) {
  const QFileInfo table(path);
  return !table.dir().entryList({table.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden)
              .isEmpty();
}

// ---- Keep aside: a damaged plain file gets a second name and stays in place until the new table
// replaces it (a hard link, or else a copy); a link or a folder is moved, so nothing it leads to is touched.

bool KeepAside(const QString& path, const File& file, QString* kept, QString* why) {
  *kept = KeptName(path, file.st);
  struct stat st {};
  for (int n = 2; ::lstat(QFile::encodeName(*kept).constData(), &st) == 0; ++n)
    *kept = KeptName(path, file.st) + '-' + QString::number(n);
  const QByteArray from = QFile::encodeName(path), to = QFile::encodeName(*kept);
  if (::lstat(from.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
    if (::link(from.constData(), to.constData()) == 0) return true;
    const int linkError = errno;
    if (QFile::copy(path, *kept)) return true;
    *why = SystemError(linkError);
    return false;
  }
  if (::rename(from.constData(), to.constData()) == 0) return true;
  *why = SystemError(errno);
  return false;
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

// An earlier build kept the table in QSettings' own form: read through QSettings, read only, so its
// leniency (a BOM, comments, continued lines) stays as it was. Carried over only while no table and no
// kept damaged copy stand beside it.
QJsonObject SettingsStore::EarlierTable(const QString& folder, const std::string& application) {
  QJsonObject table;
  const QString path = folder + '/' + Q(application) + ".conf";
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || AnyKeptCopy(folder + '/' + Q(application) + ".json"))
    return table;
  const std::string id = FileId(st);
  const QString problem = !S_ISREG(st.st_mode)          ? "it is not a plain file"
                          : st.st_size > kMaxBytes       ? "it is larger than 1 MiB"
                                                         : QString();
  if (!problem.isEmpty()) {
    Say(QString("The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.")
            .arg(path, problem),
        id + " earlier");
    return table;
  }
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

SettingsStore::Cache& SettingsStore::Load(const std::string& application) {
  Cache& cache = caches_[application];
  QString why;
  const QString folder = Folder(application, &why);
  const QString path = folder + '/' + Q(application) + ".json", shown = FilePath(application);
  // Twenty reads make one table: the file is read again only when it changed. Without a table, the
  // earlier file is looked at afresh when it changes.
  std::string identity = folder.isEmpty() ? "" : Identity(QFile::encodeName(path));
  if (identity.empty() && !folder.isEmpty())
    identity = "earlier " + Identity(QFile::encodeName(folder + '/' + Q(application) + ".conf"));
  if (identity == cache.identity && !folder.isEmpty()) return cache;
  cache.identity = identity;
  cache.values.clear();
  const File file = folder.isEmpty() ? File{} : ReadFile(path);
  QJsonObject table;  // a damaged file is never read in part
  switch (file.state) {
    case File::Missing:
      if (!folder.isEmpty()) table = EarlierTable(folder, application);
      break;
    case File::Whole:
      table = file.document;
      break;
    case File::Damaged: {
      const QString kept = KeptName(shown, file.st);
      if (Say(QString("The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is "
                      "until the next score is saved; it is then kept beside the new table as:\n%3")
                  .arg(shown, file.problem, kept),
              file.id + " damaged"))
        keptAs_[file.id] = kept;
      break;
    }
    case File::Unreadable:
      Say(QString("The high-score file %1 cannot be read (%2), so no scores are shown, and none can be saved "
                  "until it can be read.")
              .arg(shown, file.problem),
          file.id + " unreadable");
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
  // A box pumps events: another game may save while it is open, and this key is read from what it saved,
  // so one look never mixes two files.
  if (Load(application); !said_.empty()) Deliver();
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
  for (const auto& [application, table] : values) {
    if (holding_ == application) {
      Save(application, table);
    } else if (Lock(application)) {
      Save(application, table);
      Unlock();
    }
  }
  Deliver();
}

void SettingsStore::Hold(const std::string& application, const std::function<void()>& change) {
  if (holding_ == application) return change();
  if (Lock(application)) {
    holding_ = application;
    caches_[application].identity.clear();  // read afresh under the lock
    change();
    holding_.clear();
    const std::map<std::string, Values> values = std::move(pending_);
    pending_.clear();
    for (const auto& [app, table] : values) Save(app, table);
    Unlock();
  } else {
    pending_.clear();
  }
  Deliver();
}

// ---- Lock. QLockFile is a file naming its holder's process, removed by its holder: a lock left by a dead
// holder must then be judged by that name or by its age, guesses that fail across PID namespaces and for a
// holder that stalls. An flock on a file that stays needs no guess: the kernel lets go when the holder
// dies, in every namespace and on every file system, and it works on a file opened read-only.

bool SettingsStore::Lock(const std::string& application) {
  const auto refuse = [&](const QString& why) {
    NotSaved(application, why);
    return false;
  };
  QString why;
  const QString folder = Folder(application, &why);
  if (folder.isEmpty()) return refuse(why);
  if (!QDir().mkpath(folder)) return refuse(QString("the folder %1 cannot be made").arg(folder));
  const QString shown = FilePath(application) + ".lock";
  const QByteArray path = QFile::encodeName(folder + '/' + Q(application) + ".json.lock");
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(path.constData(), O_RDWR | O_CREAT | flags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.constData(), O_RDONLY | flags);
  if (fd < 0 && errno != ELOOP && errno != EISDIR)
    return refuse(QString("the lock file %1 cannot be opened (%2)").arg(shown, SystemError(errno)));
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    return refuse(QString("%1 stands where the game keeps its lock file and is not a file").arg(shown));
  }
  const auto deadline = std::chrono::steady_clock::now() + lockWait_;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    ::close(fd);
    return refuse(error == EWOULDBLOCK ? QString("another program kept it locked for more than %1 seconds")
                                             .arg(double(lockWait_.count()) / 1000.0)
                                       : QString("the lock file %1 cannot be locked (%2)").arg(shown, SystemError(error)));
  }
  lock_ = fd;
  return true;
}

void SettingsStore::Unlock() {
  ::close(lock_);  // lets go of the flock; the file stays for the next save
  lock_ = -1;
}

// ---- Write: the table merged into the document, written beside the file and renamed over it (through a
// link), keeping the file's permissions, and its owner where root saves another user's table.

void SettingsStore::Save(const std::string& application, const Values& values) {
  caches_[application].identity.clear();
  const NoFileSizeSignal noSignal;
  QString why;
  const QString folder = Folder(application, &why);
  if (folder.isEmpty()) return NotSaved(application, why);
  const QString path = folder + '/' + Q(application) + ".json";
  const File file = ReadFile(path);
  QJsonObject document = file.state == File::Whole ? file.document : QJsonObject();
  switch (file.state) {
    case File::Unreadable:
      return NotSaved(application, QString("the file cannot be read (%1)").arg(file.problem));
    case File::Damaged: {
      QString kept;
      if (!KeepAside(path, file, &kept, &why))
        return NotSaved(application, QString("the damaged file could not be kept under another name (%1)").arg(why));
      const QString shownKept = FilePath(application) + kept.mid(path.size());
      if (keptAs_[file.id] != shownKept)
        Say(QString("The high-score file %1 could not be read (%2). It has been kept as it was, as:\n%3")
                .arg(FilePath(application), file.problem, shownKept));
      keptAs_.erase(file.id);
      break;
    }
    case File::Missing:
      document = EarlierTable(folder, application);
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
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return NotSaved(application, out.errorString());
  const bool othersTable = file.state == File::Whole && ::geteuid() == 0 && file.st.st_uid != 0;
  if (othersTable && ::fchown(out.handle(), file.st.st_uid, file.st.st_gid) != 0) {
    const int error = errno;
    out.cancelWriting();
    return NotSaved(application, QString("the table's owner cannot be kept (%1)").arg(SystemError(error)));
  }
  if (out.write(text) != text.size()) {
    // Qt says "Unknown error" for a write cut short; the system says why (a full disk, the size limit).
    const int error = errno;
    out.cancelWriting();
    return NotSaved(application, SystemError(error));
  }
  if (!out.commit()) return NotSaved(application, out.errorString());
}

// ---- Tell: nothing while the store is held, each problem with a file once in a run, every failed save.

bool SettingsStore::Say(const QString& message, const std::string& once) {
  if (!once.empty() && !told_.insert(once).second) return false;
  said_.push_back(message);
  return true;
}

void SettingsStore::NotSaved(const std::string& application, const QString& why) {
  Say(QString("The high scores could not be saved to %1: %2.\nThe game goes on; the high scores saved before are "
              "kept as they were.")
          .arg(FilePath(application), why));
}

void SettingsStore::Deliver() {
  if (lock_ >= 0) return;
  std::vector<QString> said = std::move(said_);
  said_.clear();
  for (const QString& message : said) tell_(message);
}

}  // namespace snake
