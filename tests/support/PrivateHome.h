// HOME and every XDG folder inside one folder of the test's own, so that nothing a test does reaches the
// player's own files. tests/support/private-home.sh does the same for the scripts.
#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <utility>
#include <vector>

namespace snake::testing {

// The variables to set, each with its value, for the absolute folder `dir`; the folders are made.
inline std::vector<std::pair<QString, QString>> PrivateHome(const QString& dir) {
  std::vector<std::pair<QString, QString>> variables{{"HOME", dir},
                                                     {"XDG_CONFIG_HOME", dir + "/config"},
                                                     {"XDG_DATA_HOME", dir + "/data"},
                                                     {"XDG_CACHE_HOME", dir + "/cache"},
                                                     {"XDG_STATE_HOME", dir + "/state"},
                                                     {"XDG_RUNTIME_DIR", dir + "/runtime"}};
  for (const auto& [name, folder] : variables) QDir().mkpath(folder);
  QFile::setPermissions(dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return variables;
}

}  // namespace snake::testing
