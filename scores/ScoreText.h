// Reading stored scores: a whole decimal number inside the range of a Long, with blanks around it or a
// plus sign as a hand may write it; anything else (a store edited by hand) reads as 0, like a missing key.
#pragma once
#include <charconv>
#include <cstdint>
#include <string_view>

namespace snake {

inline int32_t ParseStoredScore(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return 0;
  return value;
}

}  // namespace snake
