// HOME and every XDG folder inside one folder of the test's own, so that nothing a test does reaches the
// player's own files. tests/support/private-home.sh does the same for the scripts.
#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <utility>
#include <vector>

namespace snake::testing {

// The variables to set, each with its value, for `dir`, a folder inside the temporary folder (QDir::tempPath:
// an absolute TMPDIR, a relative one that names a folder, or /tmp); the folders are made. None when `dir`
// is not such a folder or a folder cannot be made: the caller must then stop before anything runs with the
// player's HOME.
inline std::vector<std::pair<QString, QString>> PrivateHome(const QString& dir) {
  const QString temp = QDir::tempPath();
  if (temp.isEmpty() || !QDir::isAbsolutePath(dir) || !QDir::cleanPath(dir).startsWith(temp + '/')) return {};
  std::vector<std::pair<QString, QString>> variables{{"HOME", dir},
                                                     {"XDG_CONFIG_HOME", dir + "/config"},
                                                     {"XDG_DATA_HOME", dir + "/data"},
                                                     {"XDG_CACHE_HOME", dir + "/cache"},
                                                     {"XDG_STATE_HOME", dir + "/state"},
                                                     {"XDG_RUNTIME_DIR", dir + "/runtime"}};
  for (const auto& [name, folder] : variables)
    if (!QDir().mkpath(folder)) return {};
  if (!QFile::setPermissions(dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return {};
  return variables;
}

}  // namespace snake::testing
