// The Options window on real widgets, its logic on the scripted platform: for the widget tests.
#pragma once
#include <QTest>
#include <memory>

#include "options/qt/OptionsWindow.h"
#include "tests/support/ScriptedWindows.h"
#include "tests/support/WaitLimit.h"

namespace snake::testing {

// The program's windows with the Options window on screen; the main window's logic stays on the
// scripted platform. Showing a window activates nothing here.
class OptionsOnScreen : public ScriptedWindows {
 public:
  std::unique_ptr<OptionsWindow> window;

  OptionsOnScreen() {
    activateOnShow = false;
    window = std::make_unique<OptionsWindow>(globals, platform, *this);
    // Form_Load centres the food sample; its preview ends at its first look at the flag.
    platform.Next([this] { globals.StopPreview = true; });
    window->Logic().Form_Load();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitLimitMs()));
  }

  Options& Logic() { return window->Logic(); }
  template <typename T = QWidget>
  T* Control(const char* name) {
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  Options& OptionsForm() override { return window->Logic(); }
  bool IsLoaded(FormId form) const override {
    return form == FormId::Options || ScriptedWindows::IsLoaded(form);
  }
  void Show(FormId form) override {
    ScriptedWindows::Show(form);
    if (form == FormId::Options) window->show();
  }
  void Hide(FormId form) override {
    ScriptedWindows::Hide(form);
    if (form == FormId::Options) window->hide();
  }
};

}  // namespace snake::testing
