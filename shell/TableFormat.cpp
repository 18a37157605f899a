#include "shell/TableFormat.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStringDecoder>
#include <atomic>
#include <iterator>

namespace snake {
namespace {

struct TableFormat {
  Q_DECLARE_TR_FUNCTIONS(snake::TableFormat)
};

// Qt's own words for what a parser found, translated with the game's texts, so a message reads in one
// language: Qt's translation of them would put a language the game may not speak inside its sentence.
const char* const kParseErrors[] = {
    //: What a JSON parser found, put into "%1 at byte %2": lowercase, no full stop.
    QT_TRANSLATE_NOOP("snake::TableFormat", "no error occurred"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "unterminated object"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "missing name separator"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "unterminated array"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "missing value separator"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "illegal value"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "invalid termination by number"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "illegal number"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "invalid escape sequence"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "invalid UTF8 string"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "unterminated string"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "object is missing after a comma"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "too deeply nested document"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "too large document"),
    QT_TRANSLATE_NOOP("snake::TableFormat", "garbage at the end of the document"),
};

QString ParseErrorText(const QJsonParseError& error) {
  return size_t(error.error) < std::size(kParseErrors) ? TableFormat::tr(kParseErrors[error.error])
                                                       : error.errorString();
}

}  // namespace

QString TooLargeText() {
  //: Why a file cannot be read, put into "cannot be read (%2)": lowercase, no full stop; "it" is the file.
  return TableFormat::tr("it is larger than 1 MiB");
}

QJsonObject ParseTable(QByteArray bytes, QString* problem) {
  const auto fail = [&](const QString& why) {
    *problem = why;
    return QJsonObject();
  };
  if (bytes.size() > kMaxTableBytes) return fail(TooLargeText());
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);  // left by some editors
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    //: %1 is what the JSON parser found, %2 where in the file, counted in bytes.
    return fail(TableFormat::tr("%1 at byte %2").arg(ParseErrorText(error)).arg(error.offset));
  if (!document.isObject()) return fail(TableFormat::tr("it is not a JSON object"));
  // Qt's parser keeps some texts it does not write back as they were (a key that begins with U+FEFF): the
  // table is what a save would write and read back, so a save never writes a file the store refuses.
  const QJsonObject table = QJsonDocument::fromJson(TableText(document.object(), QJsonDocument::Compact)).object();
  for (const char* section : kTableSections) {
    const QJsonValue group = table.value(section);
    if (!group.isUndefined() && !group.isObject()) return fail(TableFormat::tr("\"%1\" is not an object").arg(section));
    for (int p = 1; p <= 10; ++p)
      if (const QJsonValue value = group.toObject().value(QString::number(p));
          !value.isUndefined() && !value.isString() && !value.isDouble())
        return fail(TableFormat::tr("\"%1\": \"%2\" is neither text nor a number").arg(section).arg(p));
  }
  problem->clear();
  return table;
}

QJsonObject ReadTable(int fd, QString* problem) {
  QFile in;
  return ParseTable(in.open(fd, QIODevice::ReadOnly) ? in.read(kMaxTableBytes + 1) : QByteArray(), problem);
}

QByteArray TableText(const QJsonObject& document, QJsonDocument::JsonFormat form) {
  // Qt's parser drops a text's leading U+FEFF written as its bytes, as if it began a file; escaped, it stays.
  return QJsonDocument(document).toJson(form).replace("\xEF\xBB\xBF", "\\ufeff");
}

QJsonObject ReadEarlierTable(int fd, QString* problem) {
  QFile in;
  const QByteArray bytes = in.open(fd, QIODevice::ReadOnly) ? in.read(kMaxTableBytes + 1) : QByteArray();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  *problem = bytes.size() > kMaxTableBytes ? TooLargeText()
             : utf8.hasError()              ? TableFormat::tr("it is not UTF-8 text")
                                            : QString();
  if (!problem->isEmpty()) return {};
  // Through QSettings, read only, so its leniency (a BOM, comments, continued lines) stays as it was. It
  // reads a file by name and keeps what it read under that name for the run, read again only when the size
  // or the time differ: so it reads a copy of the bytes judged here, in memory, with a time no copy had.
  static std::atomic<time_t> copies{0};
  const int copy = ::memfd_create("Snake.conf", MFD_CLOEXEC);
  const struct timespec times[2] = {{0, UTIME_OMIT}, {++copies, 0}};
  if (copy < 0 || ::write(copy, bytes.constData(), bytes.size()) != bytes.size() || ::futimens(copy, times) != 0) {
    if (copy >= 0) ::close(copy);
    *problem = TableFormat::tr("it cannot be copied into memory");
    return {};
  }
  const QSettings settings(QString("/proc/self/fd/%1").arg(copy), QSettings::IniFormat);
  const auto closed = qScopeGuard([copy] { ::close(copy); });
  if (settings.status() != QSettings::NoError) {
    *problem = TableFormat::tr("it is not in the form the game wrote");
    return {};
  }
  QJsonObject table;
  for (const char* section : kTableSections) {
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

}  // namespace snake
