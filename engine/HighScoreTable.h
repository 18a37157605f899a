// The in-memory high-score table: positions 1 to 10, highest first; entry 0 only ends the ranking pass.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace snake {

struct HighScoreEntry {
  std::string Name;
  int32_t Score = 0;
  int32_t Rank = 0;
};

using HighScoreArray = std::array<HighScoreEntry, 11>;

}  // namespace snake
