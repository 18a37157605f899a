// The program's start, shared by main and the start-up probe: the command line, the display, the
// application's name and icon, and the windows.
#pragma once
#include <QApplication>
#include <memory>

#include "engine/Module1.h"
#include "shell/QtPlatform.h"
#include "shell/program/QtWindows.h"

namespace snake {

class Language;

// Answers --help and --version, and refuses an unknown option or argument, without a display: it exits
// in each of those cases and returns otherwise, leaving Qt's own options for the GUI application.
void ReadCommandLine(int& argc, char** argv);

// Where the player has chosen no platform (QT_QPA_PLATFORM, -platform) and the desktop is GNOME on
// Wayland with Xwayland beside it, sets QT_QPA_PLATFORM to run on X11, where GNOME draws the title bar,
// and returns true; elsewhere leaves Qt's choice and returns false.
bool PreferTheDesktopsTitleBar(int argc, char** argv);

class Program {
 public:
  // Connects to the display, or ends the program with one line on stderr naming the display and exit
  // status 1. `tuneGraphics` false leaves Qt's own choice of how pixels reach the X server.
  Program(int& argc, char** argv, bool tuneGraphics = true);
  ~Program();

  QtWindows& TheWindows() { return *windows_; }

 private:
  // Made in this order once the application exists, and undone in the reverse order.
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<Language> language_;
  Module1 globals_;
  std::unique_ptr<QtPlatform> platform_;
  std::unique_ptr<QtWindows> windows_;
};

}  // namespace snake
