#include "scores/SettingsStore.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

namespace snake {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The entry at `path` and the file it leads to: every save replaces the file, so a new inode tells that
// it changed even within one clock tick, and the change time cannot be set back by hand.
std::string FileIdentity(const std::string& path, bool* isLink) {
  struct stat link {}, st {};
  *isLink = false;
  if (::lstat(path.c_str(), &link) != 0) return {};
  *isLink = S_ISLNK(link.st_mode);
  std::string identity = std::to_string(link.st_ino) + '/' + std::to_string(link.st_mode) + '/' +
                         std::to_string(link.st_ctim.tv_sec) + '.' + std::to_string(link.st_ctim.tv_nsec);
  if (::stat(path.c_str(), &st) != 0) return identity + "/dangling";
  return identity + '/' + std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
         std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
         std::to_string(st.st_mtim.tv_nsec) + ':' + std::to_string(st.st_ctim.tv_sec) + '.' +
         std::to_string(st.st_ctim.tv_nsec);
}

// A file larger than the size limit (ulimit -f) fails its write with an error instead of ending the
// game; the signal's own handling comes back afterwards.
class NoFileSizeSignal {
 public:
  NoFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~NoFileSizeSignal() { ::sigaction(SIGXFSZ, &old_, nullptr); }
  NoFileSizeSignal(const NoFileSizeSignal&) = delete;
  NoFileSizeSignal& operator=(const NoFileSizeSignal&) = delete;

 private:
  struct sigaction old_ {};
};

// Writes `text` to a new file beside `target` and renames it over `target`: a save cut short leaves
// the old file whole. The new file takes the old one's permissions.
bool WriteAtomically(const std::string& target, const std::string& text, QString* why) {
  namespace fs = std::filesystem;
  const fs::path file(target);
  std::string temporary = target + ".saving-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    *why = QString("the folder %1 cannot be written to (%2)").arg(Q(file.parent_path().string()), ErrnoText(errno));
    return false;
  }
  struct stat old {};
  mode_t mode = 0;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  int error = 0;
  {
    const NoFileSizeSignal noSignal;
    if (::fchmod(fd, mode) != 0) error = errno;
    for (size_t done = 0; !error && done < text.size();) {
      const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) error = n < 0 ? errno : ENOSPC;
      else done += size_t(n);
    }
    if (!error && ::fsync(fd) != 0) error = errno;
  }
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temporary.c_str());
    *why = ErrnoText(error);
    return false;
  }
  // The rename itself lasts only once the folder is on disk.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

// Removes what killed saves left behind, while the lock is held so no save is under way: our own new
// files ("Snake.conf.saving-XXXXXX"), those of QSettings in earlier builds ("Snake.conf.XXXXXX", made
// private to this user), and the copies earlier builds read through in the temporary folder.
void RemoveLeftovers(const std::string& target) {
  namespace fs = std::filesystem;
  const fs::path file(target);
  const std::string stem = file.filename().string() + '.';
  auto randomPart = [](const std::string& s) {
    if (s.size() != 6) return false;
    for (const char c : s)
      if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
  };
  auto removeIf = [](const fs::path& candidate, bool privateOnly, int minimumAgeSeconds) {
    struct stat st {};
    if (::lstat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) return;
    if (privateOnly && (st.st_mode & 0777) != 0600) return;
    if (minimumAgeSeconds > 0 && ::time(nullptr) - st.st_mtime < minimumAgeSeconds) return;
    ::unlink(candidate.c_str());
  };
  std::error_code ec;
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(stem, 0) != 0) continue;
    const std::string rest = name.substr(stem.size());
    if (rest.rfind("saving-", 0) == 0 && randomPart(rest.substr(7)))
      removeIf(it->path(), false, 0);
    else if (randomPart(rest))
      removeIf(it->path(), true, 0);
  }
  // Another running copy of an earlier build may be reading through one of these right now: only old
  // ones go.
  const fs::path temporary(Native(QDir::tempPath()));
  for (fs::directory_iterator it(temporary, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() == 23 && name.rfind("snake-store-", 0) == 0 && name.substr(18) == ".conf" &&
        randomPart(name.substr(12, 6)))
      removeIf(it->path(), false, 60);
  }
}

}  // namespace

void SettingsStore::Snapshot::Load(const QString& path) {
  const std::string native = Native(path);
  bool link = false;
  const std::string now = FileIdentity(native, &link);
  if (!now.empty() && now == identity) return;
  identity = now;
  isLink = link;
  file = ReadStoreFile(native);
  // A file that changed while it was read is read again next time.
  bool unused = false;
  if (FileIdentity(native, &unused) != now) identity.clear();
}

SettingsStore::SettingsStore(std::function<void(const QString&)> tell, std::chrono::milliseconds lockWait)
    : tell_(std::move(tell)), lockWait_(lockWait) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FilePath(const std::string& application) {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say: it would give each start folder a table.
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
  return QDir::cleanPath(base + '/' + Q(application) + '/' + Q(application) + ".conf");
}

const QString& SettingsStore::PathOf(const std::string& application) {
  auto it = paths_.find(application);
  if (it == paths_.end()) it = paths_.emplace(application, FilePath(application)).first;
  return it->second;
}

std::string SettingsStore::Read(const std::string& application, const std::string& section, const std::string& key,
                                const std::string& defaultValue) {
  if (const auto it = pending_.find({application, section, key}); it != pending_.end()) return it->second;
  Snapshot& snapshot = snapshots_[application];
  snapshot.Load(PathOf(application));
  if (snapshot.file.state != StoreFile::State::Whole) return defaultValue;
  const auto it = snapshot.file.values.find({section, key});
  return it == snapshot.file.values.end() ? defaultValue : it->second;
}

void SettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
  // Text that is not UTF-8 is stored as Qt would have made it: bad bytes become replacement characters.
  pending_[{application, section, key}] = IsUtf8(value) ? value : QString::fromStdString(value).toStdString();
}

void SettingsStore::Flush() {
  std::map<std::string, StoreValues> byApplication;
  for (auto& [k, value] : pending_) {
    const auto& [application, section, key] = k;
    byApplication[application][{section, key}] = std::move(value);
  }
  // Held values are dropped even when the save fails: reads then show what the store really holds.
  pending_.clear();
  for (const auto& [application, values] : byApplication) Save(application, values);
}

void SettingsStore::Hold(const std::string& application, const std::function<void()>& change) {
  if (holding_ == application) return change();
  const QString path = PathOf(application);
  std::unique_ptr<StoreLock> lock;
  QString why;
  if (!Lock(path, &lock, &why)) {
    pending_.clear();
    return ReportNotSaved(path, why);
  }
  struct Release {
    std::string& holding;
    ~Release() { holding.clear(); }
  } release{holding_};
  holding_ = application;
  snapshots_[application].identity.clear();  // read afresh under the lock
  change();
  if (!pending_.empty()) Flush();
}

// The lock is an exclusive flock() on "Snake.conf.lock", the file QLockFile makes in earlier builds and
// holds the same kind of lock on, so both kinds of game wait for each other. The kernel lets go of it
// when its holder dies, so a killed save never leaves a lock behind; a lock file left by one is taken
// over at once.
class StoreLock {
 public:
  ~StoreLock() {
    if (fd_ < 0) return;
    // Removed while still held: a game waiting on this file notices that it is gone and opens the new one.
    ::unlink(path_.c_str());
    ::close(fd_);
  }
  bool Take(const std::string& path, std::chrono::milliseconds wait, QString* why) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
      const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
      struct stat st {};
      if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = fd < 0 ? errno : 0;
        if (fd >= 0) ::close(fd);
        *why = error == 0 || error == EISDIR || error == ELOOP
                   ? QString("%1 stands where the game keeps its lock file and is not a file").arg(Q(path))
                   : QString("the lock file %1 cannot be made (%2)").arg(Q(path), ErrnoText(error));
        return false;
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev) {
          // Who holds it, in QLockFile's form, for the message of a game that waits in vain.
          const QByteArray info = QByteArray::number(qint64(::getpid())) + "\nsnake\n\n";
          if (::ftruncate(fd, 0) == 0 && ::write(fd, info.constData(), size_t(info.size())) < 0) {
            // Only the message of a waiting game would miss it.
          }
          fd_ = fd;
          path_ = path;
          return true;
        }
        ::close(fd);  // removed by its last holder meanwhile: take the new one
        continue;
      }
      char buffer[32] = {};
      const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
      ::close(fd);
      if (std::chrono::steady_clock::now() >= deadline) {
        const long long pid = n > 0 ? std::atoll(buffer) : 0;
        const QString seconds = QString::number(double(wait.count()) / 1000.0);
        *why = pid > 0 ? QString("another running copy of the game (process %1) kept it locked for more than %2 "
                                 "seconds").arg(pid).arg(seconds)
                       : QString("another program kept it locked for more than %1 seconds").arg(seconds);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  int fd_ = -1;
  std::string path_;
};

bool SettingsStore::Lock(const QString& path, std::unique_ptr<StoreLock>* lock, QString* why) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(Native(path)).parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    *why = QString("the folder %1 cannot be made (%2)").arg(Q(folder.string()), Q(ec.message()));
    return false;
  }
  *lock = std::make_unique<StoreLock>();
  if ((*lock)->Take(Native(path + ".lock"), lockWait_, why)) return true;
  lock->reset();
  return false;
}

void SettingsStore::Save(const std::string& application, StoreValues values) {
  const QString path = PathOf(application);
  std::unique_ptr<StoreLock> lock;
  QString why;
  if (holding_ != application) {
    if (!Lock(path, &lock, &why)) return ReportNotSaved(path, why);
    snapshots_[application].identity.clear();  // read afresh under the lock
  }
  Snapshot& snapshot = snapshots_[application];
  snapshot.Load(path);
  const StoreFile& file = snapshot.file;

  std::string target = Native(path);
  StoreValues merged;
  QString kept;
  switch (file.state) {
    case StoreFile::State::Unreadable:
      return ReportNotSaved(path, QString("the file cannot be read (%1)").arg(Q(file.problem)));
    case StoreFile::State::Damaged:
      // Kept as it stands, a link included: nothing it leads to is touched.
      if (!KeepAside(path, "damaged", &kept, &why)) return ReportNotSaved(path, why);
      tell_(QString("The high-score file %1 was damaged and could not be read (%2).\nIt has been kept as:\n%3")
                .arg(QDir::toNativeSeparators(path), Q(file.problem), QDir::toNativeSeparators(kept)));
      break;
    case StoreFile::State::Missing:
      // A link that leads nowhere: replaced by the file, and kept in case it meant something.
      if (snapshot.isLink && !KeepAside(path, "damaged", &kept, &why)) return ReportNotSaved(path, why);
      break;
    case StoreFile::State::Whole:
      merged = std::move(snapshot.file.values);  // read afresh after the save anyway
      if (snapshot.isLink) {
        // A link to a high-score file, as a shared configuration folder makes: saved through, so the
        // link stays.
        char* real = ::realpath(target.c_str(), nullptr);
        if (!real) return ReportNotSaved(path, QString("the link cannot be followed (%1)").arg(ErrnoText(errno)));
        target = real;
        ::free(real);
      }
      if (file.otherEntries > 0) {
        if (!KeepAside(path, "kept", &kept, &why)) return ReportNotSaved(path, why);
        tell_(QString("The high-score file %1 held %2 entries that are not high scores; it now holds the table "
                      "alone.\nThe file as it was has been kept as:\n%3")
                  .arg(QDir::toNativeSeparators(path))
                  .arg(file.otherEntries)
                  .arg(QDir::toNativeSeparators(kept)));
      }
      break;
  }
  snapshot.identity.clear();
  for (auto& [k, value] : values) merged[k] = std::move(value);
  values.clear();

  RemoveLeftovers(target);
  const std::string text = StoreText(merged);
  merged.clear();
  if (!WriteAtomically(target, text, &why)) return ReportNotSaved(path, why);
  toldNotSaved_ = false;
}

bool SettingsStore::KeepAside(const QString& path, const char* label, QString* kept, QString* why) {
  const QString stem = path + '.' + label + '-' + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  *kept = stem;
  struct stat st {};
  for (int n = 2; ::lstat(Native(*kept).c_str(), &st) == 0; ++n) *kept = stem + '-' + QString::number(n);
  const std::string from = Native(path), to = Native(*kept);
  // A second name for a plain file keeps it in place until the new one replaces it; anything else, a
  // link or a folder, is moved. Either way it stays in the store's folder, byte for byte.
  if (::lstat(from.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::link(from.c_str(), to.c_str()) == 0) return true;
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  *why = QString("the file could not be kept under another name (%1)").arg(ErrnoText(errno));
  return false;
}

void SettingsStore::ReportNotSaved(const QString& path, const QString& why) {
  if (toldNotSaved_) return;
  toldNotSaved_ = true;
  tell_(QString("The high scores could not be saved to %1: %2.\nThe game goes on; the high scores saved before "
                "are kept as they were.")
            .arg(QDir::toNativeSeparators(path), why));
}

}  // namespace snake
