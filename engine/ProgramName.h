// The program's own name, wherever it names itself: the main window's title, the title of its prompts and
// messages, the application its high scores are stored under, its name on the command line and to the
// desktop's sound server.
#pragma once

namespace snake {

inline constexpr char kProgramName[] = "Snake";
// Its name to the desktop: the desktop entry's (snake.desktop) and the icon's, as packaging/ installs them.
inline constexpr char kDesktopName[] = "snake";

}  // namespace snake
