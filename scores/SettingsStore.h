// The per-user settings store behind the game's ReadSetting, WriteSetting and FlushSettings: QSettings in
// the user's configuration folder. Faults never stop the game; the player hears about each one once.
#pragma once
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace snake {

class SettingsStore {
 public:
  // `tell` shows the player a plain message; the game passes a message box, tests record the text.
  explicit SettingsStore(std::function<void(const QString&)> tell);

  // The stored text, or `defaultValue` when the key is missing or the store cannot be read. Sees what
  // another instance of the game saved meanwhile.
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue);
  // Held until Flush.
  void Write(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value);
  // Makes the writes lasting; reports failures through `tell`, once.
  void Flush();

  // Where the store of `application` lives.
  static QString FilePath(const std::string& application);

 private:
  using Key = std::tuple<std::string, std::string, std::string>;  // application, section, key

  void Save(const std::string& application, const std::map<std::pair<std::string, std::string>, std::string>& values);
  // Keeps a copy of a store file that no longer parses before the save replaces it; false when no copy
  // could be made, and then nothing may be saved over it.
  bool KeepDamagedFile(const QString& path, QString* why);
  void ReportNotSaved(const QString& path, const QString& why);

  std::function<void(const QString&)> tell_;
  std::map<Key, std::string> pending_;
  QString keptDamaged_;  // which damaged file was already kept
  bool toldNotSaved_ = false;
};

}  // namespace snake
