// Every input goes to both readers of the high-score store: as a table's bytes, and as the earlier build's file.
// Both, not one chosen by a first byte, so that every seed and every input found is a file as the game would
// meet it, and a crash input can be put in place of Snake.json or Snake.conf as it is. Beyond crashes, leaks and
// undefined behaviour, the checks below fail (abort) when a reader breaks what the store relies on.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "shell/TableFormat.h"

namespace {

using snake::kMaxTableBytes;
using snake::ParseTable;
using snake::ReadEarlierTable;

const char* const kSections[] = {"HiName", "HiNumber"};
const QByteArray kBom = "\xEF\xBB\xBF";

void Check(bool holds, const char* what, const QString& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "\n== Store invariant broken: %s\n%s\n", what, qUtf8Printable(detail));
  std::abort();  // libFuzzer keeps the input as a crash
}

QString Shown(const QJsonObject& table) { return QString::fromUtf8(QJsonDocument(table).toJson()); }

// Two tables are the same when they are written the same. Not QJsonObject's ==: it tells apart equal texts that
// Qt's parser stored differently (a text that began with a U+FEFF the parser dropped).
bool Same(const QJsonObject& a, const QJsonObject& b) {
  return QJsonDocument(a).toJson(QJsonDocument::Compact) == QJsonDocument(b).toJson(QJsonDocument::Compact);
}

// The bytes a save writes of a table.
QByteArray Saved(const QJsonObject& table, QJsonDocument::JsonFormat format = QJsonDocument::Indented) {
  return snake::TableText(table, format);
}

// What the game reads of any table: a section, where present, is an object whose places hold text or numbers.
bool Shaped(const QJsonObject& table) {
  for (const char* section : kSections) {
    const QJsonValue group = table.value(section);
    if (group.isUndefined()) continue;
    if (!group.isObject()) return false;
    for (int p = 1; p <= 10; ++p)
      if (const QJsonValue v = group.toObject().value(QString::number(p));
          !v.isUndefined() && !v.isString() && !v.isDouble())
        return false;
  }
  return true;
}

int FileHolding(const QByteArray& bytes) {
  const int fd = ::memfd_create("Snake.conf", MFD_CLOEXEC);
  Check(fd >= 0, "memfd_create failed");
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    Check(n > 0, "writing the input to its file failed");
    done += n;
  }
  Check(::lseek(fd, 0, SEEK_SET) == 0, "lseek failed");
  // One time for every file, as files copied with their times or restored from a backup may share: what tells
  // two files apart is then only what they hold, and a check that a reader does not mix them up never depends
  // on the clock.
  const timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
  Check(::futimens(fd, times) == 0, "futimens failed");
  return fd;
}

struct Read {
  QJsonObject table;
  QString problem;
};

Read Earlier(const QByteArray& bytes) {
  static int firstFd = -1;
  const int fd = FileHolding(bytes);
  // Descriptors are handed out lowest first: a reader that leaves one open pushes this one up each run.
  if (firstFd < 0) firstFd = fd;
  Check(fd < firstFd + 16, "the earlier file's reader leaves descriptors open");
  Read read;
  read.table = ReadEarlierTable(fd, &read.problem);
  Check(::fcntl(fd, F_GETFD) != -1, "the earlier file's reader closed its caller's descriptor");
  ::close(fd);
  return read;
}

void CheckTable(const QByteArray& bytes) {
  QString problem;
  const QJsonObject table = ParseTable(bytes, &problem);
  Check(problem.isEmpty() || table.isEmpty(), "a table came with a problem", problem + '\n' + Shown(table));
  QString again;
  Check(Same(ParseTable(bytes, &again), table) && again == problem, "the same bytes read twice differ");

  // Accepted exactly when, within the cap, Qt's own parser past one byte order mark finds an object that, as a save
  // writes it and reads it back, has the table's shape; and then taken whole, other members too, since a save
  // writes the document back.
  QJsonParseError error{};
  const QJsonDocument read = QJsonDocument::fromJson(bytes.startsWith(kBom) ? bytes.mid(3) : bytes, &error);
  const QJsonDocument document = QJsonDocument::fromJson(Saved(read.object(), QJsonDocument::Compact));
  const bool shaped = bytes.size() <= kMaxTableBytes && error.error == QJsonParseError::NoError &&
                      read.isObject() && Shaped(document.object());
  Check(problem.isEmpty() == shaped, shaped ? "a whole table was refused" : "a damaged table was taken", problem);
  if (shaped) Check(Same(table, document.object()), "the table read is not the document the file holds", Shown(table));

  // A byte order mark changes nothing.
  if (!bytes.startsWith(kBom) && bytes.size() <= kMaxTableBytes - kBom.size()) {
    QString marked;
    Check(Same(ParseTable(kBom + bytes, &marked), table) && marked.isEmpty() == problem.isEmpty(),
          "a byte order mark changed what was read", marked);
  }

  // What a save writes of it, indented or compact, reads back as the same table.
  if (problem.isEmpty())
    for (const auto format : {QJsonDocument::Indented, QJsonDocument::Compact}) {
      QString back;
      const QByteArray saved = Saved(table, format);
      Check(Same(ParseTable(saved, &back), table) && back.isEmpty(),
            "a table written as a save writes it does not read back the same", back + '\n' + saved);
    }
}

void CheckEarlier(const QByteArray& bytes) {
  const Read first = Earlier(bytes);
  Check(first.problem.isEmpty() || first.table.isEmpty(), "an earlier table came with a problem",
        first.problem + '\n' + Shown(first.table));
  Check(Shaped(first.table), "an earlier table is not shaped as a table", Shown(first.table));
  for (auto it = first.table.begin(); it != first.table.end(); ++it)
    Check(it.key() == "HiName" || it.key() == "HiNumber", "an earlier table carries more than the scores",
          Shown(first.table));

  // A file of the same size read in between, which holds nothing, neither shows the input's scores nor changes
  // what the input reads as afterwards: nothing of one file is kept for the next.
  Check(Earlier(QByteArray(bytes.size(), '\n')).table.isEmpty(),
        "an empty earlier file showed an earlier file's scores");
  const Read second = Earlier(bytes);
  Check(Same(second.table, first.table) && second.problem == first.problem, "the same earlier file read twice differs",
        Shown(first.table) + "\nthen\n" + Shown(second.table));

  // Carried over, it is saved as a table: that must read back the same.
  if (first.problem.isEmpty()) {
    QString back;
    const QByteArray saved = Saved(first.table);
    Check(Same(ParseTable(saved, &back), first.table) && back.isEmpty(),
          "an earlier table saved as a table does not read back the same", back + '\n' + saved);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Qt's warnings for each odd input would bury libFuzzer's own lines.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Not a copy: the store's own reads past the input's end are caught.
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  CheckTable(bytes);
  CheckEarlier(bytes);
  return 0;
}
