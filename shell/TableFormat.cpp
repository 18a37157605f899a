#include "shell/TableFormat.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QStringDecoder>

namespace snake {

QJsonObject ParseTable(QByteArray bytes, QString* problem) {
  const auto fail = [&](const QString& why) {
    *problem = why;
    return QJsonObject();
  };
  if (bytes.size() > kMaxTableBytes) return fail("it is larger than 1 MiB");
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);  // left by some editors
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return fail(QString("%1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!document.isObject()) return fail("it is not a JSON object");
  for (const char* section : kTableSections) {
    const QJsonValue group = document.object().value(section);
    if (!group.isUndefined() && !group.isObject()) return fail(QString("\"%1\" is not an object").arg(section));
    for (int p = 1; p <= 10; ++p)
      if (const QJsonValue value = group.toObject().value(QString::number(p));
          !value.isUndefined() && !value.isString() && !value.isDouble())
        return fail(QString("\"%1\": \"%2\" is neither text nor a number").arg(section).arg(p));
  }
  problem->clear();
  return document.object();
}

QJsonObject ReadEarlierTable(int fd, QString* problem) {
  QFile in;
  const QByteArray bytes = in.open(fd, QIODevice::ReadOnly) ? in.read(kMaxTableBytes + 1) : QByteArray();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  *problem = bytes.size() > kMaxTableBytes ? "it is larger than 1 MiB" : utf8.hasError() ? "it is not UTF-8 text" : "";
  if (!problem->isEmpty()) return {};
  // Through QSettings, read only, so its leniency (a BOM, comments, continued lines) stays as it was; by
  // this descriptor's name, so what it reads is the file judged here.
  const QSettings settings(QString("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) {
    *problem = "it is not in the form the game wrote";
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
