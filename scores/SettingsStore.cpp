#include "scores/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Qt keeps a parsed file in a process-wide cache and reports a parse failure only to the first reader,
// so whether the file parses is asked of a private copy.
bool FailsToParse(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return false;
  QTemporaryFile copy(QDir::tempPath() + "/snake-store-check-XXXXXX.conf");
  if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) return false;
  QSettings probe(copy.fileName(), QSettings::IniFormat);
  return probe.status() == QSettings::FormatError;
}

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
  // A new QSettings reads the file again whenever it changed on disk.
  auto settings = OpenStore(application);
  const QVariant value = settings->value(Q(section) + '/' + Q(key));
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
  const QString path = FilePath(application);
  qint64 bytes = QFileInfo(path).size();
  for (const auto& [k, value] : values) bytes += qint64(k.first.size() + k.second.size() + 2 * value.size() + 8);

  QString why;
  if (!KeepDamagedFile(path, &why)) return ReportNotSaved(path, why);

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

bool SettingsStore::KeepDamagedFile(const QString& path, QString* why) {
  const QFileInfo info(path);
  if (!info.exists() || !FailsToParse(path)) return true;
  // The same damaged file is kept only once, however often a save then fails to replace it.
  const QString identity =
      path + '|' + QString::number(info.size()) + '|' + QString::number(info.lastModified().toMSecsSinceEpoch());
  if (identity == keptDamaged_) return true;

  const QString stem = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  QString kept = stem;
  for (int n = 2; QFileInfo::exists(kept); ++n) kept = stem + '-' + QString::number(n);
  QFile damaged(path);
  if (!damaged.copy(kept)) {
    *why = QString("the file is damaged and no copy of it could be kept (%1)").arg(damaged.errorString());
    return false;
  }
  keptDamaged_ = identity;
  tell_(QString("The high-score file %1 was damaged and could not be read.\nA copy of it has been kept as:\n%2")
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
