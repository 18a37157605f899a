/*
 * Reads and writes the high-score file in the INI form QSettings uses. ReadStoreFile reads the
 * file in 64 KiB chunks, splits it into lines and passes each to LineParser. LineParser tracks the
 * current group, decodes names with UnescapedName and values with UnescapedValue, keeps only the
 * table entries that IsTableKey accepts, and counts every other entry in otherEntries. Any
 * malformed line or NUL byte marks the whole file Damaged and discards what was read. StoreText
 * works the other way: it writes the groups in map order, with each value escaped by EscapedValue.
 */
#include "scores/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace snake {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Returns -1 for anything that is not a hex digit, so callers test for >= 0.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Well-formed UTF-8 with no control characters but the tab: what QSettings writes, since it escapes
// every other control character. Random bytes fail here almost at once.
bool IsCleanText(std::string_view s) {
  // Overlong forms are rejected by the lead-byte ranges and the checks below. For example, E2 82
  // AC builds code 0x2, then 0x82, then 0x20AC, which is accepted.
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      if (c < 0x20 && c != '\t') return false;
      ++p;
      continue;
    }
    int more = 0;
    uint32_t code = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // The lead byte needs `more` bytes after it. A lone C3 at the end gives end - p == 1 == more,
    // so it fails.
    if (end - p <= more) return false;
    for (int i = 1; i <= more; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
      return false;
    p += more + 1;
  }
  return true;
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// A group or key name as QSettings reads it: %XX stands for an ASCII character and a backslash for a
// slash. Anything else stays as written (it can only name something outside the table).
std::string UnescapedName(std::string_view raw) {
  std::string name;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\') {
      name += '/';
    } else if (raw[i] == '%' && i + 2 < raw.size() && HexValue(raw[i + 1]) >= 0 && HexValue(raw[i + 2]) >= 0 &&
               HexValue(raw[i + 1]) < 8) {
      name += char(HexValue(raw[i + 1]) * 16 + HexValue(raw[i + 2]));
      i += 2;
    } else {
      name += raw[i];
    }
  }
  return name;
}

// Escaped characters are UTF-16 units in QSettings; a surrogate pair arrives as two escapes.
struct UnitSink {
  std::string& out;
  uint32_t high = 0;
  // A high surrogate waits in `high` until the low half arrives. D83D then DE00 gives 0x10000 +
  // (0x3D << 10) + 0x200 = 0x1F600. An unpaired half, or a second high surrogate, fails.
  bool Put(uint32_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (high) return false;
      high = unit;
      return true;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (!high) return false;
      AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
      high = 0;
      return true;
    }
    if (high) return false;
    AppendUtf8(out, unit);
    return true;
  }
};

// The typed forms QSettings gives a text that starts with "@": the ones that read as text are taken,
// "@Invalid()" is no value at all, and the rest (a rectangle...) never come from the game and stay as
// written. False for no value.
bool TypedText(std::string* text) {
  std::string& s = *text;
  // Text that does not start with '@' is returned unchanged.
  if (s.empty() || s[0] != '@') return true;
  // "@@x" becomes "@x", which undoes the doubling that EscapedValue adds.
  if (s.size() >= 2 && s[1] == '@') {
    s.erase(0, 1);
  } else if (s.rfind("@String(", 0) == 0 && s.back() == ')') {
    // "@String(abc)" is 12 characters, so substr(8, 3) gives "abc".
    s = s.substr(8, s.size() - 9);
  } else if (s.rfind("@ByteArray(", 0) == 0 && s.back() == ')') {
    s = s.substr(11, s.size() - 12);
  } else if (s == "@Invalid()") {
    s.clear();
    return false;
  }
  return true;
}

}  // namespace

// Splits the text at bytes below 0x20, because IsCleanText rejects them. Continuation bytes are at
// least 0x80, so no sequence is cut: "a\nb" checks "a" and then "b".
bool IsUtf8(std::string_view text) {
  // Control characters are fine here; only the encoding is checked.
  for (size_t start = 0; start < text.size();) {
    size_t stop = start;
    while (stop < text.size() && static_cast<unsigned char>(text[stop]) >= 0x20) ++stop;
    if (!IsCleanText(text.substr(start, stop - start))) return false;
    start = stop + 1;
  }
  return true;
}

// Only the exact keys "1" to "10" count; "01" or " 1" does not.
bool IsTableKey(std::string_view group, std::string_view key) {
  if (group != "HiName" && group != "HiNumber") return false;
  static const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// Returns false for a malformed value. Sets *missing when the value is "@Invalid()".
bool UnescapedValue(std::string_view raw, std::string* text, bool* missing) {
  *missing = false;
  std::string current;
  std::vector<std::string> items;
  bool isList = false, inQuotes = false, quoted = false;
  size_t chopLimit = 0;
  UnitSink sink{current};
  size_t i = 0;
  // chopLimit marks where trailing-blank trimming must stop, so blanks that came from escapes or
  // skipped leading blanks are never removed.
  auto skipBlanks = [&] {
    while (i < raw.size() && IsBlank(raw[i])) ++i;
    chopLimit = current.size();
  };
  auto chop = [&] {
    while (current.size() > chopLimit && IsBlank(current.back())) current.pop_back();
  };
  skipBlanks();
  while (i < raw.size()) {
    const char c = raw[i];
    // Once a high surrogate is waiting, only another escape can supply the low half; plain text in
    // between fails.
    if (sink.high && c != '\\') return false;
    if (c == '\\') {
      if (++i >= raw.size()) return false;  // a line continued: QSettings never writes one
      const char e = raw[i++];
      static const char simple[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
      bool done = false;
      for (const auto& pair : simple)
        if (e == pair[0]) {
          if (!sink.Put(uint8_t(pair[1]))) return false;
          done = true;
        }
      if (!done) {
        uint32_t unit = 0;
        if (e == 'x') {
          if (i >= raw.size() || HexValue(raw[i]) < 0) return false;
          while (i < raw.size() && HexValue(raw[i]) >= 0) unit = ((unit << 4) + uint32_t(HexValue(raw[i++]))) & 0xFFFF;
        } else if (e >= '0' && e <= '7') {
          unit = uint32_t(e - '0');
          while (i < raw.size() && raw[i] >= '0' && raw[i] <= '7') unit = ((unit << 3) + uint32_t(raw[i++] - '0')) & 0xFFFF;
        } else {
          return false;  // QSettings would drop the character silently
        }
        if (!sink.Put(unit)) return false;
      }
      // Protects escaped blanks: after "a\x20" the space stays, because chop stops here.
      chopLimit = current.size();
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) skipBlanks();
    } else if (c == ',' && !inQuotes) {
      // An unquoted comma makes the value a list and ends the current item.
      if (!quoted) chop();
      isList = true;
      items.push_back(std::move(current));
      current.clear();
      quoted = false;
      ++i;
      skipBlanks();
    } else if (c == ';' && !inQuotes) {
      break;  // the rest of the line is a comment
    } else {
      // Copies a run of plain characters up to the next character that has a meaning here.
      size_t j = i + 1;
      while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',' && raw[j] != ';') ++j;
      current.append(raw.substr(i, j - i));
      i = j;
    }
  }
  // An unclosed quote, or a high surrogate with no low half, fails.
  if (inQuotes || sink.high) return false;
  if (!quoted) chop();
  if (!isList) {
    *text = std::move(current);
    *missing = !TypedText(text);
    return true;
  }
  // A list (a bare comma, written by hand): keep its text rather than nothing.
  items.push_back(std::move(current));
  text->clear();
  for (size_t k = 0; k < items.size(); ++k) {
    TypedText(&items[k]);
    if (k) *text += ", ";
    *text += items[k];
  }
  return true;
}

// Text holding NUL is wrapped as @String(...), and text starting with '@' gets a second '@', so
// TypedText gives back the same text.
std::string EscapedValue(std::string_view text) {
  std::string typed;
  if (text.find('\0') != std::string_view::npos)
    typed = "@String(" + std::string(text) + ")";
  else if (!text.empty() && text[0] == '@')
    typed = "@" + std::string(text);
  const std::string_view s = typed.empty() ? text : std::string_view(typed);

  std::string out;
  out.reserve(s.size() + 8);
  bool needsQuotes = false, escapeNextIfHex = false;
  static const char* const hexDigits = "0123456789abcdef";
  auto hex = [&](unsigned char c) {
    out += "\\x";
    if (c >= 16) out += hexDigits[c >> 4];
    out += hexDigits[c & 15];
  };
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ';' || c == ',' || c == '=') needsQuotes = true;
    // After a \x or \0 escape, a hex digit would be read as part of that escape, so it is escaped
    // too. For example, 0x01 then 'a' gives "\x1\x61". The continue keeps the flag set for the
    // next character.
    if (escapeNextIfHex && HexValue(ch) >= 0) {
      hex(c);
      continue;
    }
    escapeNextIfHex = false;
    switch (c) {
      case '\0': out += "\\0"; escapeNextIfHex = true; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += ch;
        break;
      default:
        if (c <= 0x1F) {
          hex(c);
          escapeNextIfHex = true;
        } else {
          out += ch;  // UTF-8 bytes go as they are
        }
    }
  }
  // Quotes are added because, unquoted, ';' would start a comment, ',' a list and '=' would end
  // the key, and blanks at either end would be trimmed.
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

// Group and key names are written unescaped, and a blank line separates groups.
std::string StoreText(const StoreValues& values) {
  // QSettings sorts groups and keys as text: "1", "10", "2"...; the map's order is the same.
  std::string text;
  std::string group;
  bool first = true;
  for (const auto& [k, value] : values) {
    if (first || k.first != group) {
      if (!first) text += '\n';
      group = k.first;
      text += '[' + group + "]\n";
      first = false;
    }
    text += k.second + '=' + EscapedValue(value) + '\n';
  }
  return text;
}

namespace {

// Lines before any group name belong to "General".
struct LineParser {
  StoreFile& file;
  std::string group = "General";

  bool Line(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line[0] == ';') return true;
    if (!IsCleanText(line)) return Fail("it holds bytes that are not text");
    if (line[0] == '[') {
      const size_t close = line.find(']');
      if (close == std::string_view::npos) return Fail("a group name has no closing bracket");
      const std::string_view rest = Trimmed(line.substr(close + 1));
      if (!rest.empty() && rest[0] != ';') return Fail("a group name is followed by other text");
      group = UnescapedName(Trimmed(line.substr(1, close - 1)));
      return true;
    }
    // The first equals sign outside quotes ends the key.
    size_t equals = std::string_view::npos;
    bool inQuotes = false;
    // A backslash skips the next character, so an escaped quote or '=' does not count.
    for (size_t i = 0; i < line.size() && equals == std::string_view::npos; ++i) {
      if (line[i] == '"') inQuotes = !inQuotes;
      if (line[i] == '\\') ++i;
      else if (line[i] == '=' && !inQuotes) equals = i;
      else if (line[i] == ';' && !inQuotes) break;
    }
    if (equals == std::string_view::npos) return Fail("a line is neither a group name nor a setting");
    const std::string key = UnescapedName(Trimmed(line.substr(0, equals)));
    if (key.empty()) return Fail("a setting has no name");
    std::string text;
    bool missing = false;
    if (!UnescapedValue(line.substr(equals + 1), &text, &missing))
      return Fail("a value is not finished or holds a bad escape");
    if (IsTableKey(group, key)) {
      // Later lines win, as in QSettings.
      if (missing) file.values.erase({group, key});
      else file.values[{group, key}] = std::move(text);
    } else {
      // Entries outside the table are only counted, so that Save can keep the file aside before
      // replacing it.
      ++file.otherEntries;
    }
    return true;
  }
  bool Fail(const char* why) {
    file.problem = why;
    return false;
  }
};

}  // namespace

// A missing file (ENOENT) comes back as a StoreFile in its initial state, with no values and no
// problem set.
StoreFile ReadStoreFile(const std::string& path) {
  StoreFile file;
  // Not blocking: a named pipe put there must not hang the game.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return file;
    file.state = StoreFile::State::Unreadable;
    file.problem = std::strerror(errno);
    return file;
  }
  struct stat st {};
  // Anything that is not a regular file, such as a folder or a pipe, is Damaged rather than
  // Unreadable.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    file.state = StoreFile::State::Damaged;
    file.problem = "it is not a plain file";
    return file;
  }
  LineParser parser{file};
  std::string line;
  std::vector<char> buffer(64 * 1024);
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      file.state = StoreFile::State::Unreadable;
      file.problem = std::strerror(errno);
      ::close(fd);
      file.values.clear();
      return file;
    }
    if (n == 0) break;
    const char* p = buffer.data();
    const char* const end = p + n;
    while (p < end && ok) {
      const char* stop = p;
      while (stop < end && *stop != '\n' && *stop != '\r' && *stop != '\0') ++stop;
      line.append(p, size_t(stop - p));
      // A line cut at the chunk boundary stays in `line` and is completed by the next read.
      if (stop == end) break;
      if (*stop == '\0') {
        ok = parser.Fail("it holds bytes that are not text");
      } else {
        ok = parser.Line(line);
        line.clear();
      }
      p = stop + 1;
    }
    if (!ok) break;
  }
  // Parses the last line when the file does not end with a newline; an empty last line is skipped
  // as blank.
  if (ok) ok = parser.Line(line);
  ::close(fd);
  if (!ok) {
    // Nothing of a damaged file is trusted, not even the part before the damage.
    file.state = StoreFile::State::Damaged;
    file.values.clear();
    file.otherEntries = 0;
    return file;
  }
  file.state = StoreFile::State::Whole;
  return file;
}

}  // namespace snake
