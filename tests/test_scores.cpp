// The score formula and the end-of-game ranking on the scripted platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/HighScores.h"
#include "tests/support/ScriptedWindows.h"

namespace snake::testing {
namespace {

// Holds the settings that Set applies together: the chunk and food widths, the total snake
// segments including the head, and the food and speed slider values.
struct Options4 {
  float chunk, food;
  int32_t segments, amount, speed;
};

// A main window whose next PointCalculate sees the given options and snake length.
struct Scores : ::testing::Test {
  ScriptedWindows w;
  // This is bound to the game that w owns, so it must be declared after w.
  Game& game = *w.game;

  // Loads the options once per test; Set then overrides the values it touches.
  Scores() { w.LoadOptions(); }

  // As the Options window leaves them: its chunk sample first, since the speed slider refuses a speed too
  // slow for the chunk size.
  void Set(const Options4& o) {
    // The chunk sample goes first because the speed slider refuses a speed too slow for the chunk
    // size it already shows.
    w.options->Snake[0].SetWidth(o.chunk);
    w.options->FoodSlider.SetValue(o.amount);
    w.options->SpeedSlider.SetValue(o.speed);
    // Checks that the sliders kept their values, so a refused speed fails here rather than later
    // as a wrong score.
    ASSERT_EQ(w.options->FoodSlider.Value(), o.amount);
    ASSERT_EQ(w.options->SpeedSlider.Value(), o.speed);
    game.Snake[0].SetWidth(o.chunk);
    game.Food[0].SetWidth(o.food);
    // Trimming to the head before loading segments 1 to segments − 1 leaves exactly o.segments.
    // With 1 the loop adds none, so a longer snake from an earlier case never carries over.
    game.Snake.UnloadAllButFirst();
    for (int32_t i = 1; i < o.segments; ++i) game.Snake.Load(i);
  }

  // Options that make the score exactly `score` (-13 to 229): one segment and one food make it X / 260,
  // so food = chunk + 150 speed - 130 score.
  void SetScore(int32_t score) {
    // Integer division truncates toward zero, and the +1 keeps 150 × speed above 130 × score, so
    // the food width below stays over 150. A zero or negative score gives max(1, ...) = 1. For
    // score 55, 7150 / 150 = 47, so speed is 48.
    const int32_t speed = std::max(1, 130 * score / 150 + 1);
    // Food is chosen so that 150 + 150 × speed − food equals 130 × score. For 55: food = 150 +
    // 7200 − 7150 = 200. For −12: speed 1, food = 150 + 150 + 1560 = 1860.
    Set({150, float(150 + 150 * speed - 130 * score), 1, 1, speed});
    // Asserting here stops a test whose arranged score came out different before it ranks
    // anything.
    ASSERT_EQ(PointCalculate(game), score);
  }

  // One stored high-score row; the defaulted == lets whole tables be compared with EXPECT_EQ.
  struct Entry {
    std::string name;
    int32_t score;
    bool operator==(const Entry&) const = default;
  };
  // Writes rows as positions 1 to n under HiName and HiNumber, with the number as decimal text.
  // Keys beyond n are left as they are, and an empty table writes nothing.
  void Store(const std::vector<Entry>& table) {
    for (size_t p = 1; p <= table.size(); ++p) {
      w.platform.store[{"Snake", "HiName", std::to_string(p)}] = table[p - 1].name;
      w.platform.store[{"Snake", "HiNumber", std::to_string(p)}] = std::to_string(table[p - 1].score);
    }
  }
  // Reads all ten positions with at(), which throws on a missing key, so a table that was not
  // fully written back fails the test.
  std::vector<Entry> Stored() {
    std::vector<Entry> table;
    for (int p = 1; p <= 10; ++p)
      table.push_back({w.platform.store.at({"Snake", "HiName", std::to_string(p)}),
                       std::stoi(w.platform.store.at({"Snake", "HiNumber", std::to_string(p)}))});
    return table;
  }
};

// Lets failure messages print an entry as its quoted name and score.
void PrintTo(const Scores::Entry& e, std::ostream* os) { *os << '"' << e.name << "\" " << e.score; }

TEST_F(Scores, PointCalculateFollowsTheFormulaWithItsOrderAndRounding) {
  struct Case {
    const char* what;
    Options4 options;
    int32_t score;
  } cases[] = {
      {"start state: 33.69", {735, 255, 1, 1, 26}, 34},
      {"two segments: 67.38", {735, 255, 2, 1, 26}, 67},
      {"ten segments: 336.92", {735, 255, 10, 1, 26}, 337},
      {"food larger than chunk and speed: -13.45", {100, 1999, 1, 1, 1}, -13},
      // 5 / 320 is exactly 1/64: X = 1470 + 7800 - 534 = 8736 gives 136.5, X = 8800 gives 137.5,
      // X = 200 + 300 - 3732 = -3232 gives -50.5.
      {"exact half goes down to the even 136", {735, 267, 5, 2, 26}, 136},
      {"exact half goes up to the even 138", {735, 235, 5, 2, 26}, 138},
      {"negative exact half goes to the even -50", {100, 1866, 5, 2, 1}, -50},
      // 7 / 320 x 1440 is 31.499999999999996 in doubles; 7 x 1440 / 320 would be 31.5 and round to 32.
      {"quotient taken before the product", {300, 30, 7, 2, 3}, 31},
      {"the same below zero", {150, 1020, 7, 2, 1}, -31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set resets the options and the snake length, so each case stands alone.
    Set(c.options);
    EXPECT_EQ(PointCalculate(game), c.score);
  }
}

std::vector<Scores::Entry> Lettered() {  // A 100, B 90, ..., J 10
  std::vector<Scores::Entry> t;
  for (int i = 0; i < 10; ++i) t.push_back({std::string(1, char('A' + i)), 100 - 10 * i});
  return t;
}

TEST_F(Scores, DoScoresRanksAsksOnceAndRewritesTheWholeTable) {
  using E = Entry;
  // Ten Quorl rows scoring 0: the table expected after a run when nothing was stored before.
  const std::vector<E> quorls(10, E{"Quorl", 0});
  const std::vector<E> negatives = {{"A", 30},  {"B", 20},  {"C", 10},  {"D", 0},   {"E", -5},
                                    {"F", -10}, {"G", -10}, {"H", -20}, {"I", -30}, {"J", -40}};
  struct Case {
    const char* what;
    std::vector<E> before;  // empty: nothing stored yet
    int32_t score;
    std::vector<std::string> answers;
    int rankTold;  // 0: nobody asked
    std::vector<E> after;
  } cases[] = {
      {"first run, score 1", {}, 1, {"Ann"}, 1,
       {{"Ann", 1}, {"Quorl", 0}, {"Quorl", 0}, {"Quorl", 0}, {"Quorl", 0}, {"Quorl", 0}, {"Quorl", 0},
        {"Quorl", 0}, {"Quorl", 0}, {"Quorl", 0}}},
      {"first run, score 0: written back unchanged", {}, 0, {}, 0, quorls},
      {"negative score never beats 0", {}, -3, {}, 0, quorls},
      {"equal to the tenth", Lettered(), 10, {}, 0, Lettered()},
      {"above the tenth only", Lettered(), 15, {"Kim"}, 10,
       {{"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60}, {"F", 50}, {"G", 40}, {"H", 30}, {"I", 20},
        {"Kim", 15}}},
      {"equal to the third: below it, the tenth drops", Lettered(), 80, {"Kim"}, 4,
       {{"A", 100}, {"B", 90}, {"C", 80}, {"Kim", 80}, {"D", 70}, {"E", 60}, {"F", 50}, {"G", 40}, {"H", 30},
        {"I", 20}}},
      {"above all: everything moves down", Lettered(), 200, {"Kim"}, 1,
       {{"Kim", 200}, {"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60}, {"F", 50}, {"G", 40}, {"H", 30},
        {"I", 20}}},
      {"ties in the table: after the last equal score",
       {{"A", 50}, {"B", 50}, {"C", 50}, {"D", 40}, {"E", 40}, {"F", 30}, {"G", 20}, {"H", 10}, {"I", 0}, {"J", 0}},
       50, {"Kim"}, 4,
       {{"A", 50}, {"B", 50}, {"C", 50}, {"Kim", 50}, {"D", 40}, {"E", 40}, {"F", 30}, {"G", 20}, {"H", 10},
        {"I", 0}}},
      {"negative scores compare signed", negatives, -7, {"Kim"}, 6,
       {{"A", 30}, {"B", 20}, {"C", 10}, {"D", 0}, {"E", -5}, {"Kim", -7}, {"F", -10}, {"G", -10}, {"H", -20},
        {"I", -30}}},
      {"cancel stores an empty name", Lettered(), 55, {""}, 6,
       {{"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60}, {"", 55}, {"F", 50}, {"G", 40}, {"H", 30},
        {"I", 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.platform.store.clear();
    w.platform.prompts.clear();
    // Queues the prompt's answers in order; the list is empty for cases that must not ask.
    w.platform.promptAnswers.assign(c.answers.begin(), c.answers.end());
    Store(c.before);
    SetScore(c.score);

    DoScores(game);

    if (c.rankTold == 0) {
      EXPECT_TRUE(w.platform.prompts.empty());
    } else {
      ASSERT_EQ(w.platform.prompts.size(), 1u);
      // The rank must appear with its trailing CRLF, so "Your rank is 1" cannot match inside "Your
      // rank is 10".
      EXPECT_NE(w.platform.prompts[0].prompt.find("Your rank is " + std::to_string(c.rankTold) + ".\r\n"),
                std::string::npos)
          << w.platform.prompts[0].prompt;
    }
    // Twenty keys means ten names and ten numbers: even a score that ranks nowhere rewrites the
    // whole table, and nothing else is written.
    EXPECT_EQ(w.platform.store.size(), 20u);
    EXPECT_EQ(Stored(), c.after);
    // The game's table is indexed 1 to 10, matching the stored positions.
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(game.HighScoreTable[p].Name, c.after[p - 1].name);
  }
}

TEST_F(Scores, NamePromptTextTitleAndDefault) {
  // Ten scores of −50 put −12 at rank 1.
  Store(std::vector<Entry>(10, Entry{"Old", -50}));
  SetScore(-12);
  // Spaces and a CRLF around the name check that it is stored exactly as typed.
  w.platform.promptAnswers = {"  Zoë \r\n"};
  DoScores(game);
  ASSERT_EQ(w.platform.prompts.size(), 1u);
  EXPECT_EQ(w.platform.prompts[0].prompt,
            "Congratulations you attained a highscore of -12!\r\nYour rank is 1.\r\nPlease enter your name");
  EXPECT_EQ(w.platform.prompts[0].title, "Snake");
  EXPECT_EQ(w.platform.prompts[0].defaultText, "Quorl");
  // Stored unchanged: no trimming.
  EXPECT_EQ((w.platform.store[{"Snake", "HiName", "1"}]), "  Zoë \r\n");
}

TEST_F(Scores, OutOfOrderTableIsSortedStablyBeforeRanking) {
  // Edited by hand: out of order, with ties whose order must survive.
  Store({{"A", 10}, {"B", 30}, {"C", 10}, {"D", 30}, {"E", 20}, {"F", 0}, {"G", 40}, {"H", 0}, {"I", 5}, {"J", 1}});
  SetScore(25);
  w.platform.promptAnswers = {"Kim"};
  DoScores(game);
  ASSERT_EQ(w.platform.prompts.size(), 1u);
  EXPECT_NE(w.platform.prompts[0].prompt.find("Your rank is 4."), std::string::npos);
  EXPECT_EQ(Stored(), (std::vector<Entry>{{"G", 40}, {"B", 30}, {"D", 30}, {"Kim", 25}, {"E", 20}, {"A", 10},
                                          {"C", 10}, {"I", 5}, {"J", 1}, {"F", 0}}));

  // Not entering: the table is still written back in order.
  Store({{"A", 1}, {"B", 2}, {"C", 2}, {"D", 3}, {"E", 0}, {"F", 9}, {"G", 0}, {"H", 9}, {"I", 4}, {"J", 5}});
  // This score is below every stored score, including the two zeros, so nobody should be asked.
  SetScore(-1);
  DoScores(game);
  // Prompts are not cleared after the first part, so a count still at 1 means this score asked
  // nothing.
  EXPECT_EQ(w.platform.prompts.size(), 1u);
  EXPECT_EQ(Stored(), (std::vector<Entry>{{"F", 9}, {"H", 9}, {"J", 5}, {"I", 4}, {"D", 3}, {"B", 2}, {"C", 2},
                                          {"A", 1}, {"E", 0}, {"G", 0}}));
}

// Another game saved while the prompt was open: the entry goes in against the table as it is now, and
// the player hears the rank it was saved at when the prompt told another.
TEST_F(Scores, ARankThatChangedMeanwhileIsToldAfterTheSave) {
  using E = Entry;
  // All three start from Lettered. above gets X 60 inserted after E 60 and loses J 10, below has
  // its tenth row replaced by X 15, and full is ten scores of 80, all above 55.
  std::vector<E> above = Lettered(), below = Lettered(), full(10, E{"X", 80});
  above.insert(above.begin() + 5, {"X", 60});
  above.pop_back();
  below.back() = {"X", 15};
  struct Case {
    const char* what;
    std::vector<E> meanwhile;  // what the other game left; empty: it saved nothing
    std::vector<std::string> messages;
    std::vector<E> after;
  } cases[] = {
      {"nothing saved meanwhile", {}, {},
       {{"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60}, {"Kim", 55}, {"F", 50}, {"G", 40}, {"H", 30},
        {"I", 20}}},
      {"a score below: the same rank", below, {},
       {{"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60}, {"Kim", 55}, {"F", 50}, {"G", 40}, {"H", 30},
        {"I", 20}}},
      {"a score above: one rank lower", above,
       {"Another game saved a score meanwhile: your score of 55 is now rank 7."},
       {{"A", 100}, {"B", 90}, {"C", 80}, {"D", 70}, {"E", 60}, {"X", 60}, {"Kim", 55}, {"F", 50}, {"G", 40},
        {"H", 30}}},
      {"ten better scores: out of the table", full,
       {"Another game saved a score meanwhile: your score of 55 is no longer among the ten best."}, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.platform.store.clear();
    w.platform.messages.clear();
    Store(Lettered());
    SetScore(55);
    w.platform.promptAnswers = {"Kim"};
    // Runs while the prompt is open, saving the other game's table between the rank being told and
    // the entry being written. An empty meanwhile stores nothing, leaving the Lettered table.
    w.platform.whilePromptOpen = [&] { Store(c.meanwhile); };
    DoScores(game);
    // The lambda captures c by reference, so it is cleared before c goes out of scope.
    w.platform.whilePromptOpen = nullptr;
    ASSERT_EQ(w.platform.prompts.size(), 1u);
    // The prompt tells rank 6, with five scores above 55, taken from the table before the other
    // save.
    EXPECT_NE(w.platform.prompts[0].prompt.find("Your rank is 6."), std::string::npos);
    // Each case clears only the store and messages at its start, so prompts are cleared here for
    // the next case's count of one.
    w.platform.prompts.clear();
    EXPECT_EQ(w.platform.messages, c.messages);
    EXPECT_EQ(Stored(), c.after);
  }
}

}  // namespace
}  // namespace snake::testing
