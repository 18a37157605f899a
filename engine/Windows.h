// The program's windows as the game logic sees them. The Qt shell implements this with real windows;
// the tests with scripted ones. Windows other than the main one are created by their first use.
#pragma once
#include "engine/HighScoreTable.h"

namespace snake {

class GameState;
// Named here, defined above the ground (options/): only the main window's logic and the score procedures,
// both above it, use OptionsForm.
class Options;

enum class FormId { About, HighScores, Options, Game };

class Windows {
 public:
  virtual ~Windows() = default;
  // The Options window; the first use creates it and runs its Form_Load before returning.
  virtual Options& OptionsForm() = 0;
  virtual GameState& GameForm() = 0;
  virtual bool IsLoaded(FormId form) const = 0;
  // Show creates the window if needed; it never activates inside the call.
  virtual void Show(FormId form) = 0;
  virtual void Hide(FormId form) = 0;
  // Hides the window, which is then no longer one of the program's windows: the next use creates it afresh.
  virtual void Unload(FormId form) = 0;
  // Fills the High Scores window's lists from the table and shows it.
  virtual void ShowHighScores(const HighScoreArray& table) = 0;
};

// Unloads the program's windows in the order a quitting loop does it.
inline void UnloadAllWindows(Windows& windows) {
  for (FormId form : {FormId::About, FormId::HighScores, FormId::Options, FormId::Game})
    if (windows.IsLoaded(form)) windows.Unload(form);
}

}  // namespace snake
