// Every window on the screen the test program runs on: its size and DPI come from the offscreen
// platform's configuration (tests/CMakeLists.txt runs this program on small and large screens at 96 to
// 192 DPI). Each window lies inside the available area, and no text of it is cut or overlapped with a
// desktop font of 8 to 18 points, in English and in every language the game is translated into.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "options/qt/OptionsFrame.h"
#include "scores/qt/HighScoresWindow.h"
#include "shell/AboutWindow.h"
#include "shell/GameWindow.h"
#include "shell/Language.h"
#include "shell/Twips.h"
#include "tests/OptionsOnScreen.h"
#include "tests/support/WaitLimit.h"

namespace snake::testing {
namespace {

std::string Name(const QWidget* w) { return w->objectName().toStdString(); }

// No text of `window` is wider or taller than the control that shows it.
void ExpectNoTextCut(QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << Name(window) << ' ' << Name(label);
    } else {
      EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width()) << Name(window) << ' ' << Name(label);
      EXPECT_LE(metrics.height(), room.height()) << Name(window) << ' ' << Name(label);
    }
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    const QFontMetrics metrics(button->font());
    // A style's button margin, about half a character each side.
    EXPECT_LE(metrics.horizontalAdvance(button->text().remove('&')) + metrics.averageCharWidth(), button->width())
        << Name(window) << ' ' << Name(button);
    EXPECT_LE(metrics.height(), button->height()) << Name(window) << ' ' << Name(button);
  }
  for (const OptionsFrame* frame : window->findChildren<OptionsFrame*>()) {
    const QFontMetrics metrics(frame->font());
    // The caption sits in the top border from 7 pixels in, with 2 pixels each side of its text.
    EXPECT_LE(7 + metrics.horizontalAdvance(frame->Caption()) + 4, frame->width() - 2) << Name(frame);
  }
  for (const QListWidget* list : window->findChildren<QListWidget*>())
    EXPECT_LE(list->sizeHintForRow(0) * list->count(), list->viewport()->height()) << Name(list);
}

// The windows of the program, each made anew and shown.
struct Opened {
  std::string what;
  std::function<QWidget*()> open;
};

// A desktop font's size in points, and a language.
class EveryScreen : public ::testing::TestWithParam<std::tuple<int, std::string>> {
 protected:
  QFont before = QApplication::font();
  std::unique_ptr<Language> language;
  void SetUp() override {
    QFont desktop = before;
    desktop.setPointSize(std::get<0>(GetParam()));
    QApplication::setFont(desktop);
    const QString code = QString::fromStdString(std::get<1>(GetParam()));
    language = std::make_unique<Language>(QLocale(code));
    ASSERT_EQ(language->GameTranslated(), code != "en") << "the game's translation is built in";
  }
  void TearDown() override {
    language.reset();
    QApplication::setFont(before);
  }
};
std::vector<std::string> Languages() {
  std::vector<std::string> codes{"en"};
  for (const QString& code : QString(SNAKE_LANGUAGES).split(',')) codes.push_back(code.toStdString());
  return codes;
}
INSTANTIATE_TEST_SUITE_P(, EveryScreen, ::testing::Combine(::testing::Values(8, 14, 18), ::testing::ValuesIn(Languages())),
                         [](const auto& info) {
                           return std::to_string(std::get<0>(info.param)) + "pt_" + std::get<1>(info.param);
                         });

TEST_P(EveryScreen, EveryWindowFitsAndNoTextIsCut) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  SCOPED_TRACE(std::to_string(room.width()) + "x" + std::to_string(room.height()) + " at " +
               std::to_string(QGuiApplication::primaryScreen()->logicalDotsPerInch()) + " DPI");
  ScriptedWindows scripted;
  std::unique_ptr<GameWindow> game;
  std::unique_ptr<OptionsOnScreen> options;
  std::unique_ptr<HighScoresWindow> scores;
  std::unique_ptr<AboutWindow> about;
  const Opened windows[] = {
      {"main", [&] {
         game = std::make_unique<GameWindow>(scripted.globals, scripted.platform, scripted);
         return game.get();
       }},
      {"Options", [&] { return (options = std::make_unique<OptionsOnScreen>())->window.get(); }},
      {"High Scores", [&] {
         scores = std::make_unique<HighScoresWindow>();
         HighScoreArray table{};
         for (int p = 1; p <= 10; ++p) table[p] = {"Quorl Brackle", 99999 - p, p};
         scores->Fill(table);
         return scores.get();
       }},
      {"About", [&] { return (about = std::make_unique<AboutWindow>()).get(); }},
  };
  for (const Opened& opened : windows) {
    SCOPED_TRACE(opened.what);
    QWidget* window = opened.open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, WaitLimitMs()));
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    ExpectNoTextCut(window);
  }
}

// A size editor speaks its size in whole pixels of 1/96 inch, with the unit, whatever the screen's DPI
// and the window's scale: the same figures on every screen.
TEST(EveryScreenSizeEditor, SpeaksTheSameWholePixelsWithTheUnit) {
  SCOPED_TRACE(std::to_string(QGuiApplication::primaryScreen()->logicalDotsPerInch()) + " DPI");
  OptionsOnScreen screen;
  auto* frame = screen.Control<OptionsFrame>("ChunkSizeFrame");
  QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(frame);
  ASSERT_TRUE(editor && editor->valueInterface());
  QAccessibleValueInterface* value = editor->valueInterface();
  SCOPED_TRACE("window scale " + std::to_string(WindowScale(frame)));
  // As a screen reader gets a number: "48.3" is no whole pixel.
  const auto figure = [](const QVariant& v) { return v.toString().toStdString(); };
  struct Seen {
    const char* after;
    std::function<void()> change;
    const char* text;
    const char* pixels;
  };
  const Seen steps[] = {
      {"opening", [] {}, "49 pixels", "49"},                                          // 735 twips
      {"Right", [&] { QTest::keyClick(frame, Qt::Key_Right); }, "50 pixels", "50"},  // one step of 15 twips
      {"a value set", [&] { value->setCurrentValue(20); }, "20 pixels", "20"},
  };
  for (const Seen& s : steps) {
    SCOPED_TRACE(s.after);
    s.change();
    EXPECT_EQ(editor->text(QAccessible::Value).toStdString(), s.text);
    EXPECT_EQ(figure(value->currentValue()), s.pixels);
  }
  EXPECT_EQ(screen.Logic().Snake[0].Width(), 300);
  EXPECT_EQ(figure(value->minimumValue()), "0");
  EXPECT_EQ(figure(value->maximumValue()), "133");
  EXPECT_EQ(figure(value->minimumStepSize()), "1");
}

// Where a window fits at the logical DPI, it has exactly its size in twips there: nothing is scaled.
TEST(OldDpi, AWindowThatFitsKeepsItsSizeInTwips) {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInch() != 96)
    GTEST_SKIP() << "runs on a screen of 96 DPI";
  AboutWindow about;
  HighScoresWindow scores;
  OptionsOnScreen options;
  ScriptedWindows scripted;
  GameWindow game(scripted.globals, scripted.platform, scripted);
  for (const QWidget* window : std::initializer_list<const QWidget*>{&about, &scores, options.window.get(), &game})
    EXPECT_EQ(WindowScale(window), 1.0) << Name(window);
  EXPECT_EQ(about.size(), QSize(5730 / 15, 3780 / 15));
  EXPECT_EQ(scores.size(), QSize(4680 / 15, 3195 / 15));
  EXPECT_EQ(options.window->size(), QSize(7935 / 15, 7245 / 15));
}

}  // namespace
}  // namespace snake::testing
