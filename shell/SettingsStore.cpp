#include "shell/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <cerrno>
#include <cstring>
#include <thread>

namespace snake {

namespace {

const char* const kSections[] = {"HiName", "HiNumber"};

QString Q(const std::string& text) { return QString::fromStdString(text); }
QByteArray Native(const QString& path) { return QFile::encodeName(path); }
QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
std::string FileId(const struct stat& st) { return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino); }

// ---- Where: the table's path in the folder the environment names at this moment, or why the game cannot
// use that folder.

QString TablePath(const std::string& application, QString* why) {
  const QByteArray folder = QByteArray::fromStdString(SettingsStore::NativeFolder(application));
  // Qt names files in UTF-8 and would write to a folder named with replacement characters instead.
  if (folder.isEmpty()) *why = "there is no home folder (HOME is not set and this user has none)";
  else if (Native(QFile::decodeName(folder)) != folder)
    *why = QString("the name of the folder %1 is not UTF-8, which the game cannot use").arg(QFile::decodeName(folder));
  else return QFile::decodeName(folder) + '/' + Q(application) + ".json";
  return {};
}

QString EarlierPath(const QString& path) { return path.chopped(4) + "conf"; }

// ---- Read: a pipe or a device would never end or never answer, and a file past the cap is no table.

QString NotATable(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "a folder stands in its place";
  if (!S_ISREG(st.st_mode)) return "it is not a plain file";
  return st.st_size > SettingsStore::kMaxBytes ? "it is larger than 1 MiB" : QString();
}

// What a file's records say of it: every save replaces the table, so a new inode tells a change even
// within one clock tick. Empty when nothing is there.
std::string Identity(const QString& path) {
  struct stat st {};
  const auto time = [](const timespec& t) { return std::to_string(t.tv_sec) + '.' + std::to_string(t.tv_nsec); };
  if (::stat(Native(path).constData(), &st) != 0) return {};
  return FileId(st) + ':' + std::to_string(st.st_size) + ':' + time(st.st_mtim) + ':' + time(st.st_ctim);
}

struct File {
  enum State { Missing, Whole, Damaged, Unreadable } state = Missing;
  QJsonObject document;  // only of a whole file: a damaged one is never read in part
  QString problem;
  struct stat st {};  // of what the path leads to
};

File ReadFile(const QString& path) {
  File file;
  const auto fail = [&](File::State state, const QString& problem) {
    file.state = state;
    file.problem = problem;
    return file;
  };
  if (::stat(Native(path).constData(), &file.st) != 0)  // a link to nothing is missing: a save writes through it
    return errno == ENOENT ? file : fail(File::Unreadable, SystemError(errno));
  if (const QString problem = NotATable(file.st); !problem.isEmpty()) return fail(File::Damaged, problem);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return fail(File::Unreadable, in.errorString());
  QByteArray bytes = in.read(SettingsStore::kMaxBytes + 1);
  if (bytes.size() > SettingsStore::kMaxBytes) return fail(File::Damaged, "it is larger than 1 MiB");
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);  // left by some editors
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return fail(File::Damaged, QString("%1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!document.isObject()) return fail(File::Damaged, "it is not a JSON object");
  for (const char* section : kSections) {
    const QJsonValue group = document.object().value(section);
    if (!group.isUndefined() && !group.isObject())
      return fail(File::Damaged, QString("\"%1\" is not an object").arg(section));
    for (int p = 1; p <= 10; ++p)
      if (const QJsonValue value = group.toObject().value(QString::number(p));
          !value.isUndefined() && !value.isString() && !value.isDouble())
        return fail(File::Damaged, QString("\"%1\": \"%2\" is neither text nor a number").arg(section).arg(p));
  }
  file.document = document.object();
  file.state = File::Whole;
  return file;
}

// ---- Keep aside: a damaged plain file gets a second name (a hard link, else a copy) and stays in place
// until the new table replaces it; a link or a folder is moved, so nothing it leads to is touched.

QString KeptName(const QString& path, const File& file) {
  return path + ".damaged-" + QDateTime::fromSecsSinceEpoch(file.st.st_mtim.tv_sec).toString("yyyyMMdd-HHmmss");
}

bool KeepAside(const QString& path, const File& file, QString* kept, QString* why) {
  struct stat st {};
  *kept = KeptName(path, file);
  for (int n = 2; ::lstat(Native(*kept).constData(), &st) == 0; ++n)
    *kept = KeptName(path, file) + '-' + QString::number(n);
  const QByteArray from = Native(path), to = Native(*kept);
  const auto failed = [&](const char* what) {
    *why = QString(what).arg(SystemError(errno));
    return false;
  };
  if (::lstat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode))
    return ::rename(from.constData(), to.constData()) == 0 || failed("the damaged file could not be moved aside (%1)");
  // QSaveFile would refuse to replace a file this user may not write: then nothing is kept aside either.
  if (::access(from.constData(), W_OK) != 0) return failed("the damaged file cannot be written (%1)");
  return ::link(from.constData(), to.constData()) == 0 || QFile::copy(path, *kept) ||
         failed("the damaged file could not be kept under another name (%1)");
}

}  // namespace

SettingsStore::SettingsStore(std::function<void(const QString&)> tell, std::chrono::milliseconds lockWait)
    : tell_(std::move(tell)), lockWait_(lockWait) {
  // A write past the file size limit (ulimit -f) then fails with an error the player is told, instead of
  // ending the game; the game writes no other file.
  ::signal(SIGXFSZ, SIG_IGN);
}

std::string SettingsStore::NativeFolder(const std::string& application) {
  // A relative XDG_CONFIG_HOME or HOME would give each start folder a table of its own; HOME unset would
  // give root's table to the whole machine. Bytes, not text: a folder's name need not be UTF-8.
  std::string base = qgetenv("XDG_CONFIG_HOME").toStdString(), home = qgetenv("HOME").toStdString();
  if (!base.starts_with('/')) {
    const passwd* user = home.starts_with('/') ? nullptr : ::getpwuid(::getuid());
    if (user) home = user->pw_dir ? user->pw_dir : "";
    if (!home.starts_with('/')) return {};
    base = home + "/.config";
  }
  return base + '/' + application;
}

QString SettingsStore::FilePath(const std::string& application) {
  return QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(NativeFolder(application)))) + '/' +
         Q(application) + ".json";
}

// An earlier build kept the table in QSettings' own form: read through QSettings, read only, so its
// leniency (a BOM, comments, continued lines) stays as it was. Carried over only while neither a table
// nor a kept damaged copy stands beside it.
QJsonObject SettingsStore::EarlierTable(const QString& path) {
  QJsonObject table;
  const QFileInfo info(path);
  struct stat st {};
  if (::stat(Native(EarlierPath(path)).constData(), &st) != 0 ||
      !info.dir().entryList({info.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden).isEmpty())
    return table;
  if (const QString problem = NotATable(st); !problem.isEmpty()) {
    Say(QString("The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.")
            .arg(EarlierPath(path), problem),
        FileId(st) + " earlier");
    return table;
  }
  const QSettings settings(EarlierPath(path), QSettings::IniFormat);
  for (const char* section : kSections) {
    QJsonObject group;
    for (int p = 1; p <= 10; ++p)
      if (const QVariant value = settings.value(QString("%1/%2").arg(section).arg(p)); value.isValid())
        // An unquoted comma made a list of the text.
        group.insert(QString::number(p), value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ")
                                                                                   : value.toString());
    if (!group.isEmpty()) table.insert(section, group);
  }
  return table;
}

const QJsonObject& SettingsStore::Load(const std::string& application) {
  auto& [identity, table] = loaded_[application];
  QString why;
  const QString path = TablePath(application, &why);
  if (path.isEmpty()) {
    identity.clear();
    return table = {};
  }
  // Twenty reads make one table: a file is read again only when its records changed. Without a table, the
  // earlier file's records stand for it.
  std::string now = Identity(path);
  if (now.empty()) now = "earlier " + Identity(EarlierPath(path));
  if (now == identity) return table;
  identity = now;
  const File file = ReadFile(path);
  const QJsonObject read = file.state == File::Missing ? EarlierTable(path) : file.document;
  table = {};  // the table alone: what else the file holds is read again at a save
  for (const char* section : kSections) table.insert(section, read.value(section));
  const bool damaged = file.state == File::Damaged;
  if (!damaged && file.state != File::Unreadable) return table;
  const QString kept = KeptName(FilePath(application), file);
  const QString then = damaged ? "It stays as it is until the next score is saved; it is then kept beside the new "
                                 "table as:\n" + kept
                               : "None can be saved until it can be read.";
  if (Say(QString("The high-score file %1 cannot be read (%2), so no scores are shown. %3")
              .arg(FilePath(application), file.problem, then),
          FileId(file.st) + (damaged ? " damaged" : " unreadable")) &&
      damaged)
    keptAs_[FileId(file.st)] = kept;
  return table;
}

std::string SettingsStore::Read(const std::string& application, const std::string& section, const std::string& key,
                                const std::string& defaultValue) {
  if (const auto held = pending_.find(application); held != pending_.end())
    if (const auto it = held->second.find({section, key}); it != held->second.end()) return it->second;
  // A box pumps events and another game may save while it is open: the key is read from a look taken after
  // the box, so one look never mixes two files.
  if (Load(application); !said_.empty()) Deliver();
  const QJsonValue value = Load(application).value(Q(section)).toObject().value(Q(key));
  // A number reads as its text: 50 as "50".
  return value.isString() || value.isDouble() ? value.toVariant().toString().toStdString() : defaultValue;
}

void SettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
  pending_[application][{section, key}] = value;
}

void SettingsStore::Flush() {
  while (holding_.empty() && !pending_.empty()) Hold(pending_.begin()->first, [] {});
}

void SettingsStore::Hold(const std::string& application, const std::function<void()>& change) {
  if (holding_ == application) return change();
  // Held values go even when the save fails: reads then show what the store really holds.
  if (!Lock(application)) {
    pending_.erase(application);
    return Deliver();
  }
  holding_ = application;
  loaded_.erase(application);  // read afresh under the lock
  change();
  holding_.clear();
  if (auto held = pending_.extract(application)) Save(application, held.mapped());
  ::close(std::exchange(lock_, -1));  // lets go of the flock; the file stays for the next save
  Deliver();
}

// ---- Lock. Not QLockFile: that is a file naming its holder's process, left behind by a holder that dies
// and then judged by that name or by its age, guesses that fail across PID namespaces and for a holder
// that stalls. An flock on a file that stays needs no guess: the kernel lets go when the holder dies, in
// every namespace and on every file system, and a file opened read-only will do.

bool SettingsStore::Lock(const std::string& application) {
  const auto refuse = [&](const QString& why) {
    NotSaved(application, why);
    return false;
  };
  QString why;
  const QString table = TablePath(application, &why), shown = FilePath(application) + ".lock";
  if (table.isEmpty()) return refuse(why);
  if (const QString folder = QFileInfo(table).path(); !QDir().mkpath(folder))
    return refuse(QString("the folder %1 cannot be made").arg(folder));
  const QByteArray path = Native(table + ".lock");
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
  for (const auto deadline = std::chrono::steady_clock::now() + lockWait_; ::flock(fd, LOCK_EX | LOCK_NB) != 0;) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    ::close(fd);
    if (error != EWOULDBLOCK)
      return refuse(QString("the lock file %1 cannot be locked (%2)").arg(shown, SystemError(error)));
    return refuse(QString("another program kept it locked for more than %1 seconds").arg(lockWait_.count() / 1000.0));
  }
  lock_ = fd;
  return true;
}

// ---- Write: the table merged into the document, written beside the file and renamed over it (through a
// link), keeping its mode, and its owner where root saves another user's table.

void SettingsStore::Save(const std::string& application, const Values& values) {
  QString why;
  const QString path = TablePath(application, &why);
  if (path.isEmpty()) return NotSaved(application, why);
  const File file = ReadFile(path);
  QJsonObject document = file.state == File::Missing ? EarlierTable(path) : file.document;
  if (file.state == File::Unreadable)
    return NotSaved(application, QString("the file cannot be read (%1)").arg(file.problem));
  if (QString kept; file.state == File::Damaged) {
    if (!KeepAside(path, file, &kept, &why)) return NotSaved(application, why);
    // Said when the table was read, unless the name it was said to get was taken since.
    kept = FilePath(application) + kept.mid(path.size());
    if (keptAs_[FileId(file.st)] != kept)
      Say(QString("The high-score file %1 could not be read (%2). It has been kept as it was, as:\n%3")
              .arg(FilePath(application), file.problem, kept));
    keptAs_.erase(FileId(file.st));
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
  const auto failed = [&](const QString& what) {
    const QString system = SystemError(errno);
    out.cancelWriting();
    NotSaved(application, what.isEmpty() ? system : QString("%1 (%2)").arg(what, system));
  };
  const bool othersTable = file.state == File::Whole && ::geteuid() == 0 && file.st.st_uid != 0;
  if (othersTable && ::fchown(out.handle(), file.st.st_uid, file.st.st_gid) != 0)
    return failed("the table's owner cannot be kept");
  // Qt says "Unknown error" for a write cut short; the system says why (a full disk, the size limit).
  if (out.write(text) != text.size()) return failed({});
  if (!out.commit()) NotSaved(application, out.errorString());
}

// ---- Tell: nothing while the store is locked; each problem with a file once a run; every failed save.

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
  for (const QString& message : std::exchange(said_, {})) tell_(message);
}

}  // namespace snake
