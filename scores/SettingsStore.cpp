#include "scores/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace snake {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::unique_ptr<QSettings> OpenStore(const std::string& application) {
  auto settings =
      std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Q(application), Q(application));
  // Never write in place: a save cut short must leave the old file whole.
  settings->setAtomicSyncRequired(true);
  return settings;
}

// The file's identity on disk: every save replaces the file, so a new inode tells that it changed even
// within one clock tick.
std::string FileIdentity(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' +
         std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ':' +
         std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec);
}

}  // namespace

// Reads parse a private copy of the file. Qt keeps one parsed copy per file for the whole process: it
// notices a change only by size and time, it reports a parse failure to the first reader alone, it keeps
// the values of a save that failed as if they were stored, and it retries such a save from any later
// reader. A private copy shows exactly what the file holds.
void SettingsStore::Snapshot::Load(const QString& file) {
  const std::string now = FileIdentity(file);
  if (!now.empty() && now == identity && file == path) return;
  path = file;
  identity = now;
  status = QSettings::NoError;
  values.clear();
  if (now.empty()) return;  // no file yet: every key is missing
  QFile source(file);
  if (!source.open(QIODevice::ReadOnly)) {
    status = QSettings::AccessError;
    identity.clear();
    return;
  }
  const QByteArray bytes = source.readAll();
  if (bytes.isEmpty()) return;
  QTemporaryFile copy(QDir::tempPath() + "/snake-store-XXXXXX.conf");
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
    status = QSettings::AccessError;
    identity.clear();
    return;
  }
  QSettings parsed(copy.fileName(), QSettings::IniFormat);
  status = parsed.status();
  // A file that does not parse is not trusted at all, not even the part before the damage.
  if (status != QSettings::NoError) return;
  for (const QString& key : parsed.allKeys()) values.insert(key, parsed.value(key));
}

namespace {

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// QSettings says only that a save failed; find out why by doing what it does: make the folder, create a
// file beside the store and write about as much text into it.
QString WhyNotWritable(const QString& path, qint64 bytes) {
  namespace fs = std::filesystem;
  const fs::path file(path.toStdString());
  const fs::path folder = file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec)
    return QString("the folder %1 cannot be made (%2)").arg(Q(folder.string()), Q(ec.message()));
  if (fs::exists(file, ec) && ::access(file.c_str(), R_OK) != 0)
    return QString("the file cannot be read (%1)").arg(ErrnoText(errno));

  std::string probe = (folder / ".snake-store-probe-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return QString("the folder %1 cannot be written to (%2)").arg(Q(folder.string()), ErrnoText(errno));
  QString why;
  const std::vector<char> block(4096, ' ');
  for (qint64 left = bytes; left > 0 && why.isEmpty();) {
    const ssize_t n = ::write(fd, block.data(), size_t(std::min<qint64>(left, qint64(block.size()))));
    if (n < 0) why = ErrnoText(errno);
    left -= n;
  }
  if (why.isEmpty() && ::fsync(fd) != 0) why = ErrnoText(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return why.isEmpty() ? QString("the file could not be written") : why;
}

}  // namespace

SettingsStore::SettingsStore(std::function<void(const QString&)> tell) : tell_(std::move(tell)) {}

QString SettingsStore::FilePath(const std::string& application) { return OpenStore(application)->fileName(); }

std::string SettingsStore::Read(const std::string& application, const std::string& section, const std::string& key,
                                const std::string& defaultValue) {
  if (const auto it = pending_.find({application, section, key}); it != pending_.end()) return it->second;
  Snapshot& snapshot = snapshots_[application];
  snapshot.Load(PathOf(application));
  const QVariant value = snapshot.values.value(Q(section) + '/' + Q(key));
  if (!value.isValid()) return defaultValue;
  // A value edited by hand with a bare comma reads as a list; keep its text rather than nothing.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").toStdString();
  return value.toString().toStdString();
}

void SettingsStore::Write(const std::string& application, const std::string& section, const std::string& key,
                          const std::string& value) {
  pending_[{application, section, key}] = value;
}

void SettingsStore::Flush() {
  std::map<std::string, std::map<std::pair<std::string, std::string>, std::string>> byApplication;
  for (const auto& [k, value] : pending_) {
    const auto& [application, section, key] = k;
    byApplication[application][{section, key}] = value;
  }
  // Held values are dropped even when the save fails: reads then show what the store really holds.
  pending_.clear();
  for (const auto& [application, values] : byApplication) Save(application, values);
}

void SettingsStore::Save(const std::string& application,
                         const std::map<std::pair<std::string, std::string>, std::string>& values) {
  const QString path = PathOf(application);
  qint64 bytes = QFileInfo(path).size();
  for (const auto& [k, value] : values) bytes += qint64(k.first.size() + k.second.size() + 2 * value.size() + 8);

  QString why;
  if (!KeepDamagedFile(path, &why)) return ReportNotSaved(path, why);

  {
    // A run killed while saving can leave its lock file before writing who holds it, or the guard
    // file that Qt takes while removing a stale lock; Qt would wait 30 seconds for either to go stale.
    // No save holds them for long, so take them over sooner: the guard first, then the lock.
    for (const char* suffix : {".lock.rmlock", ".lock"}) {
      QLockFile lock(path + suffix);
      lock.setStaleLockTime(2000);
      if (lock.tryLock(3000)) lock.unlock();
    }
  }
  auto settings = OpenStore(application);
  // The first reader of a damaged file gets FormatError, which would hide a failure of the save itself;
  // a second one gets the cached (empty) contents and a clean status.
  if (settings->status() == QSettings::FormatError) {
    settings.reset();
    settings = OpenStore(application);
  }
  for (const auto& [k, value] : values) settings->setValue(Q(k.first) + '/' + Q(k.second), Q(value));
  settings->sync();
  if (settings->status() != QSettings::NoError) return ReportNotSaved(path, WhyNotWritable(path, bytes));
  toldNotSaved_ = false;
}

const QString& SettingsStore::PathOf(const std::string& application) {
  // Asked once: opening the store to learn its path would already sync it.
  auto it = paths_.find(application);
  if (it == paths_.end()) it = paths_.emplace(application, FilePath(application)).first;
  return it->second;
}

bool SettingsStore::KeepDamagedFile(const QString& path, QString* why) {
  Snapshot check;
  check.Load(path);
  if (check.status != QSettings::FormatError) return true;

  const QString stem = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString kept = stem;
  for (int n = 2; QFileInfo::exists(kept); ++n) kept = stem + '-' + QString::number(n);
  // Moved aside rather than copied: the save then starts afresh instead of merging in what Qt could
  // still make of the damaged text.
  QFile damaged(path);
  if (!damaged.rename(kept)) {
    Snapshot again;
    again.Load(path);
    if (!QFileInfo::exists(path) || again.status != QSettings::FormatError) return true;  // another run did it
    *why = QString("the file is damaged and could not be kept under another name (%1)").arg(damaged.errorString());
    return false;
  }
  tell_(QString("The high-score file %1 was damaged and could not be read.\nIt has been kept as:\n%2")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept)));
  return true;
}

void SettingsStore::ReportNotSaved(const QString& path, const QString& why) {
  if (toldNotSaved_) return;
  toldNotSaved_ = true;
  tell_(QString("The high scores could not be saved to %1: %2.\nThe game goes on; the high scores saved before "
                "are kept as they were.")
            .arg(QDir::toNativeSeparators(path), why));
}

}  // namespace snake
