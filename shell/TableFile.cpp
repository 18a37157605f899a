#include "shell/TableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>

#include "shell/Language.h"
#include "shell/TableFormat.h"

namespace snake {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }
std::string FileId(const struct stat& st) { return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino); }

}  // namespace

TableFile TableFile::Read(const QString& path, QJsonObject (*read)(int, QString*), const std::string& known) {
  TableFile file;
  const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) {
    file.state = Unreadable;
    file.problem = Language::SystemErrorText(errno);
  }
  if (fd < 0) return file;  // a link to nothing is missing: a save writes through it
  const auto closed = qScopeGuard([fd] { ::close(fd); });
  ::fstat(fd, &file.st);
  file.identity = FileId(file.st);
  for (const long part : {long(file.st.st_size), file.st.st_mtim.tv_sec, file.st.st_mtim.tv_nsec,
                          file.st.st_ctim.tv_sec, file.st.st_ctim.tv_nsec})
    file.identity += ':' + std::to_string(part);
  if (file.identity == known) return file;  // the caller keeps what it read of it
  ::lstat(Native(path).constData(), &file.name);
  //: Why a file cannot be read, put into "cannot be read (%2)": lowercase, no full stop; "it" is the file.
  if (S_ISDIR(file.st.st_mode)) file.problem = tr("a folder stands in its place");
  else if (!S_ISREG(file.st.st_mode)) file.problem = tr("it is not a plain file");
  else if (file.st.st_size > kMaxTableBytes) file.problem = TooLargeText();  // not even read in part
  else file.document = read(fd, &file.problem);
  file.state = file.problem.isEmpty() ? Whole : Damaged;
  return file;
}

QString TableFile::KeptSuffix(const QString& path) const {
  const QString date = QDateTime::fromSecsSinceEpoch(name.st_mtim.tv_sec).toString("yyyyMMdd-HHmmss");
  QString suffix = ".damaged-" + date;
  struct stat other {};
  for (int n = 2; ::lstat(Native(path + suffix).constData(), &other) == 0 && FileId(other) != FileId(name); ++n)
    suffix = ".damaged-" + date + '-' + QString::number(n);
  return suffix;
}

bool MakeFolders(const QByteArray& folder, struct stat* st) {
  if (::stat(folder.constData(), st) == 0) return S_ISDIR(st->st_mode);
  const QByteArray parent = folder.left(std::max<qsizetype>(folder.lastIndexOf('/'), 1));
  if (parent == folder || !MakeFolders(parent, st)) return false;
  if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST) return false;
  if (::geteuid() == 0) (void)::chown(folder.constData(), st->st_uid, st->st_gid);
  return ::stat(folder.constData(), st) == 0;
}

QString TableFile::Replace(const QString& target, const QByteArray& text, const QString& kept) const {
  const QByteArray to = Native(target), temporary = to + ".saving", keptName = Native(kept);
  const bool plain = state == Whole || (state == Damaged && S_ISREG(name.st_mode));
  struct stat owner = st, other {};
  if (!plain && ::stat(Native(QFileInfo(target).path()).constData(), &owner) != 0)
    return Language::SystemErrorText(errno);
  //: Why a save failed, put into "could not be saved to %1: %2.": lowercase, no full stop. %1 is the system's
  //: own words for the error.
  if (plain && ::access(to.constData(), W_OK) != 0)
    return tr("the file cannot be written (%1)").arg(Language::SystemErrorText(errno));
  bool linked = false, moved = false;
  int fd = -1;
  // The first failure is the one told: its errno is taken before anything is undone.
  const auto failed = [&](const char* what) {
    const QString why = tr(what).arg(Language::SystemErrorText(errno));
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.constData());
    if (linked) ::unlink(keptName.constData());
    if (moved) ::rename(keptName.constData(), to.constData());
    return why;
  };
  // Only a save cut short leaves that name, and the lock is ours.
  if (::unlink(temporary.constData()) != 0 && errno != ENOENT)
    return failed(QT_TRANSLATE_NOOP("snake::TableFile", "what a save cut short left stays (%1)"));
  if ((fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)) < 0)
    return failed(QT_TRANSLATE_NOOP("snake::TableFile", "the new table cannot be made (%1)"));
  if (::geteuid() == 0 && ::fchown(fd, owner.st_uid, owner.st_gid) != 0)
    return failed(QT_TRANSLATE_NOOP("snake::TableFile", "the owner cannot be kept (%1)"));
  if (plain && ::fchmod(fd, owner.st_mode & 07777) != 0)
    return failed(QT_TRANSLATE_NOOP("snake::TableFile", "the mode cannot be kept (%1)"));
  for (ssize_t done = 0, n = 0; done < text.size(); done += n)
    if ((n = ::write(fd, text.constData() + done, text.size() - done)) < 0) return failed("%1");
  if (::fsync(fd) != 0)
    return failed(QT_TRANSLATE_NOOP("snake::TableFile", "the new table could not be written to the disk (%1)"));
  if (::close(std::exchange(fd, -1)) != 0) return failed("%1");
  if (!kept.isEmpty() && ::lstat(keptName.constData(), &other) != 0) {  // else a save cut short kept it already
    if (S_ISREG(name.st_mode))  // it stays in place too, until the new table replaces it
      linked = ::link(to.constData(), keptName.constData()) == 0 || QFile::copy(target, kept);
    else  // a link or a folder is moved, so nothing it leads to is touched
      moved = ::rename(to.constData(), keptName.constData()) == 0;
    if (!linked && !moved)
      return failed(QT_TRANSLATE_NOOP("snake::TableFile", "the damaged file could not be kept under another name (%1)"));
  }
  return ::rename(temporary.constData(), to.constData()) == 0 ? QString() : failed("%1");
}

}  // namespace snake
