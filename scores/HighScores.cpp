#include "scores/HighScores.h"

#include <algorithm>
#include <functional>

#include "engine/GameState.h"
#include "engine/Numbers.h"
#include "engine/ProgramName.h"
#include "options/Options.h"
#include "scores/ScoreText.h"

namespace snake {

namespace {
constexpr const char* kNames = "HiName";
constexpr const char* kNumbers = "HiNumber";
constexpr const char* kDefaultName = "Quorl";
}  // namespace

int32_t PointCalculate(GameState& game) {
  const float chunk = game.Snake[0].Width();
  const float food = game.Food[0].Width();
  const int32_t segments = game.Snake.Count();
  Options& options = game.TheWindows().OptionsForm();
  const int32_t amount = options.FoodSlider.Value();
  const int32_t speed = options.SpeedSlider.Value();
  const int32_t p = 300 * speed;
  const int32_t d = 60 * amount + 200;
  const double x = 2.0 * chunk + p - 2.0 * food;
  const double q = double(segments) / d;
  return ToLong(q * x);
}

void GetHighScores(GameState& game) {
  Platform& platform = game.ThePlatform();
  for (int32_t p = 1; p <= 10; ++p) {
    HighScoreEntry& entry = game.HighScoreTable[p];
    entry.Name = platform.ReadSetting(kProgramName, kNames, DecimalText(p), kDefaultName);
    entry.Score = ParseStoredScore(platform.ReadSetting(kProgramName, kNumbers, DecimalText(p), "0"));
    entry.Rank = p;
  }
}

void SaveHighScores(GameState& game) {
  Platform& platform = game.ThePlatform();
  for (int32_t p = 1; p <= 10; ++p) {
    platform.WriteSetting(kProgramName, kNames, DecimalText(p), game.HighScoreTable[p].Name);
    platform.WriteSetting(kProgramName, kNumbers, DecimalText(p), DecimalText(game.HighScoreTable[p].Score));
  }
  platform.FlushSettings();
}

std::string HighScorePrompt(Platform& platform, int32_t score, int32_t rank) {
  return platform.Translate(SNAKE_TEXT("snake::HighScores", "Congratulations you attained a highscore of %1!\r\n"
                                                            "Your rank is %2.\r\nPlease enter your name"),
                            {score, rank});
}

std::string RankChangedText(Platform& platform, int32_t score, int32_t rank) {
  if (rank == 0)
    return platform.Translate(
        SNAKE_TEXT("snake::HighScores",
                   "Another game saved a score meanwhile: your score of %1 is no longer among the ten best."),
        {score});
  return platform.Translate(
      SNAKE_TEXT("snake::HighScores", "Another game saved a score meanwhile: your score of %1 is now rank %2."),
      {score, rank});
}

namespace {

// A table edited by hand may be out of order; the ranking pass would then copy a lower score over a
// higher one. Equal scores keep their order, so a table in order stays exactly as it is.
void SortTable(HighScoreArray& table) {
  std::stable_sort(table.begin() + 1, table.end(),
                   [](const HighScoreEntry& a, const HighScoreEntry& b) { return a.Score > b.Score; });
}

// The ranking pass, positions 10 down to 0: puts `s` in below the lowest entry that has as much, with
// the name `nameFor` gives for that rank. True when it went in.
bool RankScore(HighScoreArray& table, int32_t s, const std::function<std::string(int32_t)>& nameFor) {
  bool pending = false;
  bool entered = false;
  for (int32_t i = 10; i >= 0; --i) {
    const bool beaten = table[i].Score < s && i != 0;
    if (beaten) {
      pending = true;
      if (i < 10) table[i + 1] = table[i];
    }
    if (pending && !beaten) {
      pending = false;
      table[i + 1] = {nameFor(i + 1), s, i + 1};
      entered = true;
    }
  }
  return entered;
}

}  // namespace

void DoScores(GameState& game) {
  Platform& platform = game.ThePlatform();
  HighScoreArray& table = game.HighScoreTable;
  GetHighScores(game);
  SortTable(table);
  const int32_t s = PointCalculate(game);
  std::string name;
  int32_t rankTold = 0;
  const bool entered = RankScore(table, s, [&](int32_t rank) {
    rankTold = rank;
    return name = platform.PromptForText(HighScorePrompt(platform, s, rank), kProgramName, kDefaultName);
  });
  // Another copy of the game may have saved while the prompt was open. Rank this entry again against
  // the table as it is now, with the store held, so that neither game's entry is lost.
  bool ranked = false;
  int32_t rankSaved = 0;
  platform.HoldSettings(kProgramName, [&] {
    GetHighScores(game);
    SortTable(table);
    if (entered) RankScore(table, s, [&](int32_t rank) {
      rankSaved = rank;
      return name;
    });
    SaveHighScores(game);
    ranked = true;
  });
  // Told only once the store is let go: a box left open must not keep another game from saving.
  if (entered && ranked && rankSaved != rankTold) platform.ShowMessage(RankChangedText(platform, s, rankSaved));
}

}  // namespace snake
