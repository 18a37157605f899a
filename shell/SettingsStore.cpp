#include "shell/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStringDecoder>
#include <cerrno>
#include <thread>

#include "shell/Language.h"
#include "shell/TableFile.h"
#include "shell/TableFormat.h"

namespace snake {

std::string SettingsStore::NativeFolder(const std::string& application) {
  // A relative XDG_CONFIG_HOME or HOME would give each start folder a table of its own; HOME unset would
  // give root's table to the whole machine. Bytes, not text: a folder's name need not be UTF-8.
  std::string base = qgetenv("XDG_CONFIG_HOME").toStdString(), home = qgetenv("HOME").toStdString();
  if (base.starts_with('/')) return base + '/' + application;
  const passwd* user = home.starts_with('/') ? nullptr : ::getpwuid(::getuid());
  if (user && user->pw_dir) home = user->pw_dir;
  return home.starts_with('/') ? home + "/.config/" + application : std::string();
}

namespace {

// A name may begin with U+FEFF: kept, not taken for a byte order mark.
QString Q(const std::string& text) {
  return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)(QByteArray::fromStdString(text));
}
QByteArray Native(const QString& path) { return QFile::encodeName(path); }
QString SystemError(int error = errno) { return Language::SystemErrorText(error); }

// The table in the folder the environment names at this moment: the path the store uses, empty with why
// the game cannot use that folder, and the path as the player reads it.
struct Place { QString path, why, shown; };

Place Where(const std::string& application) {
  const QByteArray folder = QByteArray::fromStdString(SettingsStore::NativeFolder(application));
  const QString name = QFile::decodeName(folder), file = "/" + Q(application) + ".json";
  const QString shown = QDir::cleanPath(name) + file;
  // Qt names files in UTF-8 and would write to a folder named with replacement characters instead.
  //: A reason, put into "could not be saved to %1: %2.": lowercase, no full stop. HOME is a variable's name.
  if (folder.isEmpty())
    return {{}, SettingsStore::tr("there is no home folder (HOME is not set and this user has none)"), shown};
  if (Native(name) != folder)
    return {{}, SettingsStore::tr("the name of the folder %1 is not UTF-8, which the game cannot use").arg(name),
            shown};
  return {name + file, {}, shown};
}

QString DamagedWord(const QString& shown, const QString& problem, const QString& kept) {
  return SettingsStore::tr(
             "The high-score file %1 cannot be read (%2), so no scores are shown. It stays as it is until the "
             "next score is saved; it is then kept beside the new table as:\n%3")
      .arg(shown, problem, kept);
}

}  // namespace

QString SettingsStore::FilePath(const std::string& application) { return Where(application).shown; }

SettingsStore::SettingsStore(std::string application, Tell tell, Wait wait, std::chrono::milliseconds lockWait)
    : application_(std::move(application)), tell_(std::move(tell)),
      wait_(wait ? std::move(wait) : [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }),
      lockWait_(lockWait) {}

std::string SettingsStore::Read(const std::string& section, const std::string& key, const std::string& defaultValue) {
  if (const auto it = written_.find({section, key}); it != written_.end()) return it->second;
  // A box pumps events and another game may save while it is open: the key is read from a look taken after
  // the box, so one look never mixes two files.
  Look();
  if (!said_.empty()) {
    Deliver();
    Look();
  }
  const QJsonValue value = looked_.second.value(Q(section)).toObject().value(Q(key));
  // A number reads as its text: 50 as "50".
  return value.isString() || value.isDouble() ? value.toVariant().toString().toStdString() : defaultValue;
}

// Twenty reads make one table: a file is parsed again only when its records changed.
void SettingsStore::Look() {
  auto& [identity, table] = looked_;
  const auto [path, why, shown] = Where(application_);
  const TableFile file = path.isEmpty() ? TableFile() : TableFile::Read(path, &ReadTable, identity);
  if (!file.identity.empty() && file.identity == identity) return;
  identity = file.identity;
  const QJsonObject read = file.state == TableFile::Missing && !path.isEmpty() ? EarlierTable(path) : file.document;
  table = {};  // the table alone: what else the file holds is read again at a save
  for (const char* section : kTableSections) table.insert(section, read.value(section));
  if (file.state == TableFile::Damaged) Say(DamagedWord(shown, file.problem, shown + file.KeptSuffix(path)), true);
  if (file.state == TableFile::Unreadable)
    //: %1 is the file's path, %2 why it cannot be read.
    Say(tr("The high-score file %1 cannot be read (%2), so no scores are shown. None can be saved until it can be "
           "read.").arg(shown, file.problem), true);
}

// Carried over only while neither a table nor a kept damaged copy of one stands beside it.
QJsonObject SettingsStore::EarlierTable(const QString& path) {
  const QFileInfo table(path);
  if (!table.dir().entryList({table.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::System | QDir::Hidden).isEmpty())
    return {};
  const TableFile file = TableFile::Read(path.chopped(4) + "conf", &ReadEarlierTable);
  if (file.state == TableFile::Damaged || file.state == TableFile::Unreadable)
    Say(tr("The earlier high-score file %1 cannot be read (%2), so its scores are not carried over.")
            .arg(FilePath(application_).chopped(4) + "conf", file.problem), true);
  return file.document;
}

void SettingsStore::Write(const std::string& section, const std::string& key, const std::string& value) {
  written_[{section, key}] = value;
}

void SettingsStore::Flush() { if (!written_.empty()) Hold([] {}); }

void SettingsStore::Hold(const std::function<void()>& change) {
  if (lock_ >= 0) return change();  // saved when the outer hold ends
  if (const QString why = Lock(); !why.isEmpty()) {
    NotSaved(why);
    written_.clear();  // reads then show what the store really holds
    return Deliver();
  }
  change();
  if (!written_.empty()) Save();
  ::close(std::exchange(lock_, -1));  // lets go of the flock; the file stays for the next save
  Deliver();
}

// Not QLockFile: that is a file naming its holder's process, judged stale by that name or by its age,
// guesses that fail across PID namespaces and for a holder that stalls. An flock on a file that stays
// needs no guess: the kernel lets go when the holder dies, and a file opened read-only will do, so one the
// player may not write serves as it is (O_CREAT asks nothing of a file that stands already).
QString SettingsStore::Lock() {
  const auto [table, why, shown] = Where(application_);
  const QString folderPath = QFileInfo(table).path(), lock = shown + ".lock";
  struct stat folder {}, st {};
  if (table.isEmpty()) return why;
  if (!MakeFolders(Native(folderPath), &folder)) return tr("the folder %1 cannot be made").arg(folderPath);
  const int fd = ::open(Native(table + ".lock").constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        0644);
  const int error = fd < 0 ? errno : 0;
  if (error != 0 && error != ELOOP && error != EISDIR)
    return tr("the lock file %1 cannot be opened (%2)").arg(lock, SystemError(error));
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    return error == ELOOP ? tr("%1 stands where the game keeps its lock file and is a link").arg(lock)
                          : tr("%1 stands where the game keeps its lock file and is not a file").arg(lock);
  }
  if (::geteuid() == 0 && st.st_uid != folder.st_uid) (void)::fchown(fd, folder.st_uid, folder.st_gid);
  // The wait keeps the windows painted; the player's input waits its turn. LOCK_NB never sleeps, so
  // nothing interrupts it.
  for (const auto deadline = std::chrono::steady_clock::now() + lockWait_; ::flock(fd, LOCK_EX | LOCK_NB) != 0;) {
    const int failure = errno;
    if (failure != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return failure == EWOULDBLOCK
                 //: Why a save failed: another copy of the game held the high-score file. Lowercase, no full stop.
                 ? tr("another program kept it locked for more than %n second(s)", nullptr,
                      int(lockWait_.count() / 1000))
                 : tr("the lock file %1 cannot be locked (%2)").arg(lock, SystemError(failure));
    }
    wait_(std::chrono::milliseconds(20));
  }
  lock_ = fd;
  return {};
}

// The table merged into the document as it is now; what else the document holds is written back as it was.
void SettingsStore::Save() {
  const auto [path, why, shown] = Where(application_);
  if (path.isEmpty()) return NotSaved(why);
  const TableFile file = TableFile::Read(path, &ReadTable);
  if (file.state == TableFile::Unreadable) return NotSaved(tr("the file cannot be read (%1)").arg(file.problem));
  QJsonObject document = file.state == TableFile::Missing ? EarlierTable(path) : file.document;
  for (const auto& [name, value] : std::exchange(written_, {})) {
    QJsonObject group = document.value(Q(name.first)).toObject();
    group.insert(Q(name.second), Q(value));
    document.insert(Q(name.first), group);
  }
  // Indented for a reader, unless that alone would take a file the store read past its cap.
  QByteArray text = TableText(document, QJsonDocument::Indented);
  if (text.size() > kMaxTableBytes) text = TableText(document, QJsonDocument::Compact);
  if (text.size() > kMaxTableBytes) return NotSaved(tr("the table would be larger than 1 MiB"));
  const bool damaged = file.state == TableFile::Damaged;
  const QString suffix = damaged ? file.KeptSuffix(path) : QString();
  // A link to a whole table is written through; a damaged one is kept aside as it is.
  const QString target = !damaged && QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : path;
  if (const QString failed = file.Replace(target, text, damaged ? path + suffix : QString()); !failed.isEmpty())
    return NotSaved(failed);
  // Said when the table was read, unless the name it was said to get was taken since.
  if (damaged && !told_.count(DamagedWord(shown, file.problem, shown + suffix)))
    Say(tr("The high-score file %1 could not be read (%2). It has been kept as it was, as:\n%3")
            .arg(shown, file.problem, shown + suffix));
}

// Nothing is said while the store is locked. A problem with a file is said once a run; a failed save every time.
void SettingsStore::Say(const QString& message, bool once) {
  if (!once || told_.insert(message).second) said_.push_back(message);
}

void SettingsStore::NotSaved(const QString& why) {
  //: %1 is the file's path, %2 the reason: one of the lowercase texts that say why a save failed.
  Say(tr("The high scores could not be saved to %1: %2.\nThe game goes on; the high scores saved before are kept "
         "as they were.").arg(FilePath(application_), why));
}

void SettingsStore::Deliver() {
  if (lock_ >= 0) return;
  for (const QString& message : std::exchange(said_, {})) tell_(message);
}

}  // namespace snake
