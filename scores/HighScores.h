// The score procedures, functions over the main window's state: the points a game is worth, reading and
// writing the high-score table whole, and the ranking at the end of a game. The game calls them; they
// reach the store and the prompt through the game's platform, the option values through its windows.
#pragma once
#include <cstdint>
#include <string>

namespace snake {

class GameState;
class Platform;

int32_t PointCalculate(GameState& game);
// Reads the whole table from the store into `game.HighScoreTable`.
void GetHighScores(GameState& game);
// Writes the whole table and makes it lasting.
void SaveHighScores(GameState& game);
// Ranks the finished game's score, asks for a name when it enters the ten best, and saves the table with
// the store held against other running copies.
void DoScores(GameState& game);

// The name prompt's text for a score entering the table at `rank`.
std::string HighScorePrompt(Platform& platform, int32_t score, int32_t rank);
// What the player hears when the entry was saved at another rank than the prompt told; rank 0: it no
// longer entered the ten.
std::string RankChangedText(Platform& platform, int32_t score, int32_t rank);

}  // namespace snake
