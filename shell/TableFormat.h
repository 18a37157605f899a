// The high-score table's two written forms, read and judged, nothing more: the table as JSON, and the
// earlier build's file in QSettings' INI form. The store reads its files through these; the fuzzer drives
// them on their own.
#pragma once
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace snake {

inline constexpr qint64 kMaxTableBytes = 1 << 20;  // ten names and scores take a few kB: a larger file is none of ours
inline constexpr const char* kTableSections[] = {"HiName", "HiNumber"};

// Why a file is no table of ours when it is too large, in the player's language.
QString TooLargeText();

// The document a table's bytes hold, as a save would write it and read it back, or an empty one with
// `problem` saying why they hold no table.
QJsonObject ParseTable(QByteArray bytes, QString* problem);
// What a save writes of `document`.
QByteArray TableText(const QJsonObject& document, QJsonDocument::JsonFormat form);
// The table in the file open at `fd`, read up to a byte past the cap: enough to tell a file that grew past it.
QJsonObject ReadTable(int fd, QString* problem);
// The earlier build's table in the file open at `fd`, or an empty one with `problem` saying why there is none.
QJsonObject ReadEarlierTable(int fd, QString* problem);

}  // namespace snake
