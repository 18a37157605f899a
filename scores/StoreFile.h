// The high-score file's text: the INI form that QSettings reads and writes, for the two groups of the
// table. The reader is strict: a file that is not whole, well-formed text is called damaged rather than
// read in part. The writer writes what QSettings itself would, so older builds of the game read it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace snake {

// Group and key, as the game names them: ("HiName", "3").
using StoreKey = std::pair<std::string, std::string>;
using StoreValues = std::map<StoreKey, std::string>;

struct StoreFile {
  enum class State {
    Missing,     // nothing there: every key reads as missing
    Whole,       // a regular file that parsed from end to end
    Damaged,     // there, but not a high-score file: bad text, random bytes, a folder, a device
    Unreadable,  // there, but it could not be read (permission, input/output error)
  };
  State state = State::Missing;
  // The table's entries: groups HiName and HiNumber, keys "1" to "10". Nothing else is held, so memory
  // follows what the table holds rather than what the file holds.
  StoreValues values;
  // Entries of any other group or key: a save does not write them back.
  int64_t otherEntries = 0;
  // Why a file is damaged or unreadable, for the message.
  std::string problem;
};

// Whether `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Whether a group and key belong to the table the file keeps.
bool IsTableKey(std::string_view group, std::string_view key);

// Reads the file at `path`, through a symbolic link. Never writes anything.
StoreFile ReadStoreFile(const std::string& path);

// One value as QSettings writes it after "key=": escaped, quoted where needed, prefixed where it
// would otherwise read as another type. `text` is UTF-8.
std::string EscapedValue(std::string_view text);
// The text of a value as QSettings reads it back, `missing` when it stands for no value; false when the
// value is not one QSettings writes (an unfinished quote or escape, a bad escape), so the file counts
// as damaged.
bool UnescapedValue(std::string_view raw, std::string* text, bool* missing);

// The whole file for `values`: groups and keys in the order QSettings writes them.
std::string StoreText(const StoreValues& values);

}  // namespace snake
