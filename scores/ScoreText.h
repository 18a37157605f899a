// Reading stored scores: only a whole decimal number inside the range of a Long counts; anything else
// (a store edited by hand) reads as 0, like a missing key.
#pragma once
#include <charconv>
#include <cstdint>
#include <string_view>

namespace snake {

inline int32_t ParseStoredScore(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return 0;
  return value;
}

}  // namespace snake
