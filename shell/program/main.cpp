// Snake: steer the snake with the arrow keys, eat the food, avoid the walls and yourself.
#include <csignal>

#include "shell/program/Program.h"

int main(int argc, char** argv) {
  // Before anything is written, Qt's first warning included: a write past the file size limit (ulimit -f)
  // then fails with an error the store tells the player, instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  snake::ReadCommandLine(argc, argv);
  snake::Program program(argc, argv);
  program.TheWindows().Start();
  return QApplication::exec();
}
