// The program's own name, wherever it names itself: the main window's title, the title of its prompts and
// messages, the application its high scores are stored under, its name on the command line and to the
// desktop's sound server.
#pragma once

namespace snake {

inline constexpr char kProgramName[] = "Snake";
// Its name on the system: the command, its desktop entry (snake.desktop) and its icon, as packaging/ installs
// them, and the name a broken invariant is reported under (engine/Check.h).
inline constexpr char kCommandName[] = "snake";

}  // namespace snake
