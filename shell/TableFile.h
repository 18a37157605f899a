// The high-score table's file on the disk, where the store's rare faults lived: read without blocking and
// judged on what was opened, and replaced so that a kill at any point leaves the old table or the new one.
// The store decides when and what; these only do it, and say why they could not.
#pragma once
#include <sys/stat.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <string>

namespace snake {

struct TableFile {
  Q_DECLARE_TR_FUNCTIONS(snake::TableFile)

 public:
  enum State { Missing, Whole, Damaged, Unreadable } state = Missing;
  QJsonObject document;  // only of a whole file: a damaged one is never read in part
  QString problem;       // why it is damaged or unreadable
  struct stat st {};     // of what the name leads to
  struct stat name {};   // of the name itself: a link's own
  std::string identity;  // its records: a save makes a new file, an edit in place gives it new times

  // What stands at `path`, opened without blocking (a pipe put in its place would never answer) and judged
  // on the descriptor, so nothing renamed in between is read. A file whose records are `known` is not read.
  static TableFile Read(const QString& path, QJsonObject (*read)(int, QString*), const std::string& known = {});
  // A damaged file's second name beside `path`: its own date, numbered where another file has it already.
  QString KeptSuffix(const QString& path) const;
  // Writes `text` as `target`.saving, flushes it to the disk and renames it over `target`, this file: a
  // kill at any point leaves the old table or the new one, and at most the file being written, which the
  // next save takes back. A damaged file gets its second name `kept` in a save that goes in, and only then.
  // The new file keeps the mode of the plain file it replaces; root gives it that file's owner, or the
  // folder's. Why it failed, or nothing.
  QString Replace(const QString& target, const QByteArray& text, const QString& kept) const;
};

// Makes `folder` and those above it that are missing. Root gives each the owner of the folder it is made
// in, so a player's ~/.config made by root's save stays the player's.
bool MakeFolders(const QByteArray& folder, struct stat* st);

}  // namespace snake
