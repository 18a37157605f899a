// Snake: steer the snake with the arrow keys, eat the food, avoid the walls and yourself.
#include "shell/program/Program.h"

int main(int argc, char** argv) {
  snake::ReadCommandLine(argc, argv);
  snake::Program program(argc, argv);
  program.TheWindows().Start();
  return QApplication::exec();
}
