// The per-user store behind ReadSetting, WriteSetting, FlushSettings and HoldSettings: the high-score
// table as JSON in the user's configuration folder. A read never writes; a save is atomic, held against
// other copies of the game by an flock on a lock file that stays, and keeps a file it cannot read beside
// the new one. The player is told once the lock is let go, so a box left open never holds the store.
#pragma once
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
 public:
  static constexpr std::chrono::milliseconds kLockWait{4000};  // for another copy of the game to let go
  static constexpr qint64 kMaxBytes = 1 << 20;  // ten names and scores take a few kB: a larger file is none of ours

  // `tell` shows the player a plain message; the game passes a message box, tests record the text.
  explicit SettingsStore(std::function<void(const QString&)> tell, std::chrono::milliseconds lockWait = kLockWait);

  // The stored text, or `defaultValue` when the key is missing or the file cannot be read whole.
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue);
  // Held until Flush, or until the Hold it is written in ends.
  void Write(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value);
  // Saves what Write held; a save that fails is told every time.
  void Flush();
  // Runs `change` with the store locked: its reads see the file as it is now, and what it writes is saved
  // before the lock is let go. Without the lock within the wait, `change` does not run and the player is told.
  void Hold(const std::string& application, const std::function<void()>& change);

  // $XDG_CONFIG_HOME/<application> where that is an absolute path, else ~/.config/<application>, as
  // bytes; empty when there is no home.
  static std::string NativeFolder(const std::string& application);
  // Where the table lives, as the player reads it.
  static QString FilePath(const std::string& application);

 private:
  using Values = std::map<std::pair<std::string, std::string>, std::string>;  // section and key to text

  const QJsonObject& Load(const std::string& application);
  bool Lock(const std::string& application);
  void Save(const std::string& application, const Values& values);
  QJsonObject EarlierTable(const QString& path);
  // Says `message` once the lock is let go; with a `once` key, only the first time in the run. False when
  // it was said before.
  bool Say(const QString& message, const std::string& once = {});
  void NotSaved(const std::string& application, const QString& why);
  void Deliver();

  std::function<void(const QString&)> tell_;
  std::chrono::milliseconds lockWait_;
  std::map<std::string, Values> pending_;
  std::map<std::string, std::pair<std::string, QJsonObject>> loaded_;  // a file's records and the table read
  std::map<std::string, QString> keptAs_;  // a damaged file: the name it was said to be kept as
  std::set<std::string> told_;
  std::vector<QString> said_;
  std::string holding_;  // the application Hold has locked
  int lock_ = -1;        // the lock file, while held
};

}  // namespace snake
