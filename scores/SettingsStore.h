// The per-user settings store behind the game's ReadSetting, WriteSetting, FlushSettings and
// HoldSettings: the high-score file in the user's configuration folder, in the INI form QSettings uses.
// A read never writes anything; a save is atomic, locked against other running copies of the game, and
// keeps a file it cannot read whole aside before replacing it. Faults never stop the game; the player
// hears about each one once.
#pragma once
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "scores/StoreFile.h"

namespace snake {

class StoreLock;

class SettingsStore {
 public:
  // How long a save waits for another copy of the game to let go of the file before giving up.
  static constexpr std::chrono::milliseconds kLockWait{4000};

  // `tell` shows the player a plain message; the game passes a message box, tests record the text.
  explicit SettingsStore(std::function<void(const QString&)> tell, std::chrono::milliseconds lockWait = kLockWait);
  ~SettingsStore();

  // The stored text, or `defaultValue` when the key is missing or the file cannot be read whole. Sees
  // what another instance of the game saved meanwhile.
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue);
  // Held until Flush.
  void Write(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value);
  // Makes the writes lasting; reports failures through `tell`, once.
  void Flush();
  // Runs `change` with the file locked against other copies of the game: its reads see the file as it
  // is now, and what it writes is saved before the lock is let go. When the lock cannot be had within
  // the wait, `change` does not run, nothing is saved and the player is told.
  void Hold(const std::string& application, const std::function<void()>& change);

  // Where the store of `application` lives: $XDG_CONFIG_HOME/<application>/<application>.conf, or
  // ~/.config when that variable is unset or not an absolute path.
  static QString FilePath(const std::string& application);

 private:
  using Key = std::tuple<std::string, std::string, std::string>;  // application, section, key

  // What the file held when last read, and how to tell whether it changed since.
  struct Snapshot {
    std::string identity;
    bool isLink = false;
    StoreFile file;
    void Load(const QString& path);
  };

  const QString& PathOf(const std::string& application);
  bool Lock(const QString& path, std::unique_ptr<StoreLock>* lock, QString* why);
  void Save(const std::string& application, StoreValues values);
  // Keeps what stands at `path` under a new name beside it; false when it could not.
  bool KeepAside(const QString& path, const char* label, QString* kept, QString* why);
  void ReportNotSaved(const QString& path, const QString& why);

  std::function<void(const QString&)> tell_;
  std::chrono::milliseconds lockWait_;
  std::map<Key, std::string> pending_;
  std::map<std::string, QString> paths_;
  std::map<std::string, Snapshot> snapshots_;
  std::string holding_;  // the application whose file Hold has locked
  bool toldNotSaved_ = false;
};

}  // namespace snake
