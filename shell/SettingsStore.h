// The per-user store behind the game's ReadSetting, WriteSetting, FlushSettings and HoldSettings: the
// high-score table as JSON in the user's configuration folder. A read never writes; a save is atomic,
// held against other running copies of the game, and keeps a file it cannot read beside the new one.
// What the player must hear is told once the store is let go, so a box left open never holds it.
#pragma once
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QJsonObject;

namespace snake {

class SettingsStore {
 public:
  // How long a save waits for another copy of the game to let go of the store before giving up.
  static constexpr std::chrono::milliseconds kLockWait{4000};
  // A table of ten names and scores takes a few kB: a larger file is none of the game's, and reading
  // it would only cost memory.
  static constexpr qint64 kMaxBytes = 1 << 20;

  // `tell` shows the player a plain message; the game passes a message box, tests record the text.
  explicit SettingsStore(std::function<void(const QString&)> tell, std::chrono::milliseconds lockWait = kLockWait);

  // The stored text, or `defaultValue` when the key is missing or the file cannot be read whole.
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue);
  // Held until Flush.
  void Write(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value);
  // Saves what Write held; a save that fails is told every time.
  void Flush();
  // Runs `change` with the store held against other copies of the game: its reads see the file as it
  // is now, and what it writes is saved before the hold ends. When the store cannot be held within the
  // wait, `change` does not run and the player is told.
  void Hold(const std::string& application, const std::function<void()>& change);

  // The folder of `application`'s store, as bytes: $XDG_CONFIG_HOME/<application> where that is an
  // absolute path, otherwise ~/.config/<application>. Empty when there is no home to be found.
  static std::string NativeFolder(const std::string& application);
  // Where the table lives, as the player reads it.
  static QString FilePath(const std::string& application);

 private:
  using Values = std::map<std::pair<std::string, std::string>, std::string>;  // section and key to text
  struct Cache {
    std::string identity;
    Values values;
  };

  Cache& Load(const std::string& application);
  bool Lock(const std::string& application);
  void Unlock();
  void Save(const std::string& application, const Values& values);
  QJsonObject EarlierTable(const QString& folder, const std::string& application);
  // Says `message` once the store is let go; with a `once` key, only the first time in the run. False
  // when it was said before.
  bool Say(const QString& message, const std::string& once = {});
  void NotSaved(const std::string& application, const QString& why);
  void Deliver();

  std::function<void(const QString&)> tell_;
  std::chrono::milliseconds lockWait_;
  std::map<std::string, Values> pending_;
  std::map<std::string, Cache> caches_;
  std::map<std::string, QString> keptAs_;  // a damaged file: the name it was said to be kept as
  std::set<std::string> told_;
  std::vector<QString> said_;
  std::string holding_;  // the application whose store Hold holds
  int lock_ = -1;        // the lock file, while held: nothing is told then
};

}  // namespace snake
