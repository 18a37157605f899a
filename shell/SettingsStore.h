// The per-user store behind ReadSetting, WriteSetting, FlushSettings and HoldSettings: the high-score
// table as JSON in the user's configuration folder. A read never writes and never blocks; a save is atomic,
// held against other copies of the game by an flock on a lock file that stays, and keeps a file it cannot
// read beside the new table (shell/TableFile reads and replaces the file, shell/TableFormat its bytes). The
// player is told once the lock is let go, so a box never holds the store.
#pragma once
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace snake {

class SettingsStore {
  Q_DECLARE_TR_FUNCTIONS(snake::SettingsStore)

 public:
  using Tell = std::function<void(const QString&)>;            // shows the player a plain message
  using Wait = std::function<void(std::chrono::milliseconds)>;  // passes time, keeping the windows painted
  static constexpr std::chrono::milliseconds kLockWait{4000};  // for another copy of the game to let go

  SettingsStore(std::string application, Tell tell, Wait wait = {}, std::chrono::milliseconds lockWait = kLockWait);

  // The stored text, or `defaultValue` when the key is missing or the file cannot be read whole.
  std::string Read(const std::string& section, const std::string& key, const std::string& defaultValue);
  // Held until the save at the end of the Hold it is written in, or at the next Flush.
  void Write(const std::string& section, const std::string& key, const std::string& value);
  void Flush();
  // Runs `change` with the store locked: its reads see the file as it is now, and what it writes is saved
  // before the lock is let go. Without the lock within the wait, `change` does not run and the player is told.
  void Hold(const std::function<void()>& change);

  // $XDG_CONFIG_HOME/<application> where that is an absolute path, else ~/.config/<application>, as
  // bytes; empty when there is no home.
  static std::string NativeFolder(const std::string& application);
  // Where the table lives, as the player reads it.
  static QString FilePath(const std::string& application);

 private:
  void Look();  // into looked_
  QJsonObject EarlierTable(const QString& path);
  QString Lock();  // why the store cannot be locked, or nothing
  void Save();
  void Say(const QString& message, bool once = false);
  void NotSaved(const QString& why);
  void Deliver();

  const std::string application_;
  const Tell tell_;
  const Wait wait_;
  const std::chrono::milliseconds lockWait_;
  std::map<std::pair<std::string, std::string>, std::string> written_;  // section and key to text
  std::pair<std::string, QJsonObject> looked_;  // the table read last, by its file's identity
  std::set<QString> told_;                      // what was said of a file, once a run
  std::vector<QString> said_;                   // waiting for the lock to be let go
  int lock_ = -1;                               // the lock file, while held
};

}  // namespace snake
