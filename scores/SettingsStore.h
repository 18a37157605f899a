// The per-user settings store behind the game's ReadSetting, WriteSetting and FlushSettings: QSettings in
// the user's configuration folder. Faults never stop the game; the player hears about each one once.
#pragma once
#include <QHash>
#include <QSettings>
#include <QString>
#include <QVariant>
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

  // What the store file held when last looked at, and how to tell whether it changed since.
  struct Snapshot {
    QString path;
    std::string identity;
    QSettings::Status status = QSettings::NoError;
    QHash<QString, QVariant> values;  // "section/key"
    void Load(const QString& file);
  };

  const QString& PathOf(const std::string& application);

  void Save(const std::string& application, const std::map<std::pair<std::string, std::string>, std::string>& values);
  // Moves a store file that no longer parses aside before the save replaces it; false when it could not
  // be kept, and then nothing may be saved over it.
  bool KeepDamagedFile(const QString& path, QString* why);
  void ReportNotSaved(const QString& path, const QString& why);

  std::function<void(const QString&)> tell_;
  std::map<Key, std::string> pending_;
  std::map<std::string, QString> paths_;
  std::map<std::string, Snapshot> snapshots_;
  bool toldNotSaved_ = false;
};

}  // namespace snake
