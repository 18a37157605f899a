// Every player: the text on the fixed backgrounds read under a dark desktop palette, and the windows and
// controls as assistive technology finds them through Qt's accessibility.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTranslator>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "options/qt/OptionsFrame.h"
#include "options/qt/OptionsWindow.h"
#include "scores/qt/HighScoresWindow.h"
#include "shell/AboutWindow.h"
#include "shell/GameWindow.h"
#include "tests/OptionsOnScreen.h"

namespace snake::testing {
namespace {

// ---------------------------------------------------------------------------------------------------
// Contrast

double Luminance(const QColor& c) {
  const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The WCAG contrast ratio, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ink of a patch of text as painted: its background is the patch's commonest colour, its text the
// colour that stands out most from that background in at least a few pixels (a stray pixel of an
// edge is no text).
struct Ink {
  QColor background, text;
  double contrast = 1;
};

Ink InkOf(const QImage& shot, const QRect& patch) {
  std::map<QRgb, int> counts;
  const QRect area = patch.intersected(shot.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y) | 0xFF000000u];
  Ink ink;
  if (counts.empty()) return ink;
  ink.background = QColor::fromRgb(
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
  ink.text = ink.background;
  for (const auto& [colour, n] : counts) {
    const double c = Contrast(QColor::fromRgb(colour), ink.background);
    if (n >= 3 && c > ink.contrast) ink.contrast = c, ink.text = QColor::fromRgb(colour);
  }
  return ink;
}

// A dark desktop theme's palette: light text on dark grey, as qt6ct's "darker" or Adwaita dark give.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(45, 45, 45), base(30, 30, 30), text(238, 238, 236);
  for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
           {QPalette::Window, window}, {QPalette::WindowText, text}, {QPalette::Base, base},
           {QPalette::AlternateBase, window}, {QPalette::Text, text}, {QPalette::Button, QColor(60, 60, 60)},
           {QPalette::ButtonText, text}, {QPalette::BrightText, Qt::white}, {QPalette::Highlight, QColor(21, 83, 158)},
           {QPalette::HighlightedText, Qt::white}, {QPalette::ToolTipBase, window}, {QPalette::ToolTipText, text},
           {QPalette::PlaceholderText, QColor(150, 150, 150)}, {QPalette::Light, QColor(90, 90, 90)},
           {QPalette::Midlight, QColor(75, 75, 75)}, {QPalette::Mid, QColor(40, 40, 40)},
           {QPalette::Dark, QColor(25, 25, 25)}, {QPalette::Shadow, Qt::black}})
    p.setColor(role, colour);
  return p;
}

// The application under a dark desktop palette for as long as it lives; windows are made inside.
struct DarkDesktop {
  QPalette before = QApplication::palette();
  DarkDesktop() { QApplication::setPalette(DarkPalette()); }
  ~DarkDesktop() { QApplication::setPalette(before); }
};

struct TextPatch {
  std::string what;
  QRect patch;  // in the window's picture
};

// The patch of a control's own text: its rectangle in the window.
TextPatch Patch(const std::string& what, const QWidget* window, const QWidget* control, QRect inside = {}) {
  if (inside.isNull()) inside = control->rect();
  return {what, QRect(control->mapTo(window, inside.topLeft()), inside.size())};
}

void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Each text on a fixed background keeps the old desktop's black whatever the desktop palette, and
// reads at 4.5:1 or more; the About window's own colours (black on dark red) measure 3.2:1 there.
void ExpectReadable(QWidget* window, const std::vector<TextPatch>& patches, double least = 4.5) {
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const TextPatch& p : patches) {
    const Ink ink = InkOf(shot, p.patch);
    // The measured figures, shown with a failure only: the tests stay quiet on stdout.
    SCOPED_TRACE(window->objectName().toStdString() + ' ' + p.what + ": " + ink.text.name().toStdString() + " on " +
                 ink.background.name().toStdString() + ", " + std::to_string(ink.contrast) + ":1");
    // Small smoothed letters may peak a shade above pure black.
    EXPECT_LT(Contrast(ink.text, Qt::black), 1.5) << p.what << " is painted in " << ink.text.name().toStdString();
    EXPECT_GE(ink.contrast, least) << p.what;
  }
}

TEST(DarkDesktopPalette, MainWindowScoreLineIsBlackOnTheGreenField) {
  DarkDesktop dark;
  ScriptedWindows windows;
  GameWindow window(windows.globals, windows.platform, windows);
  ShowActive(&window);
  window.SetScoreCaption("Score: 1234");
  ExpectReadable(&window, {Patch("score line", &window, window.TheScoreLabel())});
}

TEST(DarkDesktopPalette, OptionsCaptionsAndBackAreBlackOnTheirFixedColours) {
  DarkDesktop dark;
  OptionsOnScreen screen;
  QWidget* w = screen.window.get();
  std::vector<TextPatch> patches;
  for (const char* name : {"ChunkSizeFrame", "FoodSizeFrame", "SpeedFrame", "FoodCounterFrame"}) {
    QWidget* frame = screen.Control(name);
    const QFontMetrics metrics(frame->font());
    patches.push_back(Patch(std::string(name) + " caption", w, frame, QRect(8, 1, 40, metrics.height() - 2)));
  }
  QWidget* back = screen.Control("BackButton");
  patches.push_back(Patch("Back", w, back, back->rect().adjusted(4, 4, -4, -4)));
  ExpectReadable(w, patches);
}

TEST(DarkDesktopPalette, HighScoresLabelsAndRowsAreBlackOnCyan) {
  DarkDesktop dark;
  HighScoresWindow window;
  HighScoreArray table{};
  for (int p = 1; p <= 10; ++p) table[p] = {"Quorl", 1000 - p, p};
  window.Fill(table);
  ShowActive(&window);
  std::vector<TextPatch> patches{Patch("Name:", &window, window.Label1), Patch("Score:", &window, window.Label2)};
  for (QListWidget* list : {window.NamesBox, window.ScoresBox})
    for (int row : {0, 9}) {
      const QRect r = list->visualItemRect(list->item(row));
      patches.push_back({list->objectName().toStdString() + " row " + std::to_string(row + 1),
                         QRect(list->viewport()->mapTo(&window, r.topLeft()), r.size())});
    }
  ExpectReadable(&window, patches);
}

TEST(DarkDesktopPalette, AboutTextKeepsItsBlackOnDarkRed) {
  DarkDesktop dark;
  AboutWindow window;
  ShowActive(&window);
  std::vector<TextPatch> patches;
  for (QLabel* label : {window.Coilquest, window.lblVersion, window.lblDescription, window.lblDisclaimer})
    patches.push_back(Patch(label->objectName().toStdString(), &window, label));
  ExpectReadable(&window, patches, 3.2);
}


// ---------------------------------------------------------------------------------------------------
// Focus shown

// How many pixels of a control's look change by 3:1 or more between two pictures of it: what a focus
// indicator must have to be seen.
int StrongChanges(const QImage& focused, const QImage& away) {
  int strong = 0;
  for (int y = 0; y < std::min(focused.height(), away.height()); ++y)
    for (int x = 0; x < std::min(focused.width(), away.width()); ++x)
      if (focused.pixel(x, y) != away.pixel(x, y) &&
          Contrast(QColor::fromRgb(focused.pixel(x, y)), QColor::fromRgb(away.pixel(x, y))) >= 3.0)
        ++strong;
  return strong;
}

// A dotted one-pixel ring round the smallest control's text has more.
constexpr int kLeastFocusPixels = 20;

// Each focusable control shows the focus at 3:1 or more against how it looks without: when the window
// opens on it, and when Tab brings the focus round to it.
void ExpectFocusShown(QWidget* window, const std::vector<QWidget*>& tabOrder) {
  ASSERT_EQ(QApplication::focusWidget(), tabOrder.front());
  const auto shot = [&] { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const auto look = [&](const QImage& s, QWidget* control) {
    return s.copy(QRect(control->mapTo(window, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2));
  };
  std::vector<QImage> focused{shot()};  // the focus on tabOrder[i]
  for (size_t i = 1; i <= tabOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tabOrder[i % tabOrder.size()]);
    focused.push_back(shot());
  }
  for (size_t i = 0; i < tabOrder.size(); ++i) {
    QWidget* control = tabOrder[i];
    const QImage away = look(focused[(i + 1) % tabOrder.size()], control);
    EXPECT_GE(StrongChanges(look(focused[i], control), away), kLeastFocusPixels)
        << control->objectName().toStdString() << (i == 0 ? " as the window opens" : " by Tab");
    if (i == 0) {
      EXPECT_GE(StrongChanges(look(focused.back(), control), away), kLeastFocusPixels)
          << control->objectName().toStdString() << " by Tab";
    }
  }
}

// The desktop's own palette, light, and a dark one.
class FocusShown : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<DarkDesktop> dark = GetParam() ? std::make_unique<DarkDesktop>() : nullptr;
};
INSTANTIATE_TEST_SUITE_P(, FocusShown, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

TEST_P(FocusShown, OnEveryFocusableControlOfOptions) {
  OptionsOnScreen screen;
  ExpectFocusShown(screen.window.get(), {screen.Control("FoodSlider"), screen.Control("SpeedSlider"),
                                         screen.Control("BackButton"), screen.Control("ChunkSizeFrame"),
                                         screen.Control("FoodSizeFrame")});
}

TEST_P(FocusShown, OnEveryFocusableControlOfHighScores) {
  HighScoresWindow window;
  HighScoreArray table{};
  for (int p = 1; p <= 10; ++p) table[p] = {"Quorl", 0, p};
  window.Fill(table);
  ShowActive(&window);
  ExpectFocusShown(&window, {window.BackButton, window.NamesBox, window.ScoresBox});
}

TEST_P(FocusShown, OnAboutsOkButton) {
  AboutWindow window;
  ShowActive(&window);
  const QImage focused = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  window.cmdOK->clearFocus();
  EXPECT_GE(StrongChanges(focused, window.grab().toImage().convertToFormat(QImage::Format_RGB32)), kLeastFocusPixels);
}

// ---------------------------------------------------------------------------------------------------
// Accessibility, as Qt hands it to AT-SPI

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(found, nullptr) << object->objectName().toStdString();
  return found;
}

// Every focusable control under a window's interface, with its name as a screen reader reads it. The
// rows of a list are read by their text and described whole (below).
void ExpectEveryFocusableControlNamed(QAccessibleInterface* window, int* seen) {
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (!child) continue;
    if (child->state().focusable && child->object() && child->object()->isWidgetType()) {
      ++*seen;
      EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty())
          << "an unnamed focusable " << child->role() << " in " << window->text(QAccessible::Name).toStdString();
    }
    ExpectEveryFocusableControlNamed(child, seen);
  }
}

struct WindowSeen {
  QAccessible::Role role;
  QString name;
  int focusables;
};

void ExpectWindow(QWidget* window, const WindowSeen& expected) {
  QAccessibleInterface* w = Accessible(window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->role(), expected.role) << expected.name.toStdString();
  EXPECT_EQ(w->text(QAccessible::Name), expected.name);
  int focusables = 0;
  ExpectEveryFocusableControlNamed(w, &focusables);
  EXPECT_EQ(focusables, expected.focusables) << expected.name.toStdString();
}

TEST(Accessibility, EachWindowIsAWindowOrDialogWithItsCaptionAndNamedControls) {
  ScriptedWindows windows;
  GameWindow game(windows.globals, windows.platform, windows);
  ExpectWindow(&game, {QAccessible::Window, "Snake", 0});
  OptionsOnScreen options;
  ExpectWindow(options.window.get(), {QAccessible::Dialog, "Options", 5});
  HighScoresWindow scores;
  ExpectWindow(&scores, {QAccessible::Window, "High Scores", 3});
  AboutWindow about;
  ExpectWindow(&about, {QAccessible::Dialog, "About Coilquest", 1});
}

struct ValueSeen {
  const char* control;
  QString name;
  double value, least, most, step;
  QString valueText;
};

// The sizes are twips inside; a screen reader hears them in whole pixels of 1/96 inch (15 twips each, the
// size keys' step), with the unit.
TEST(Accessibility, SlidersAndSizeEditorsAreNamedWithValueRangeAndStepInTheUnitsAPlayerSees) {
  OptionsOnScreen screen;
  const ValueSeen cases[] = {
      {"ChunkSizeFrame", "Chunk Size in pixels", 49, 0, 133, 1, "49 pixels"},  // 1 to 1999 twips
      {"FoodSizeFrame", "Food Size in pixels", 17, 0, 133, 1, "17 pixels"},    // 6 to 1999 twips
      {"SpeedSlider", "Speed", 26, 1, 200, 1, "26"},
      {"FoodSlider", "Amount of food", 1, 1, 20, 1, "1"},
  };
  for (const ValueSeen& c : cases) {
    SCOPED_TRACE(c.control);
    QAccessibleInterface* control = Accessible(screen.Control(c.control));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), c.name);
    EXPECT_EQ(control->role(), QAccessible::Slider);
    EXPECT_TRUE(control->state().focusable);
    EXPECT_EQ(control->text(QAccessible::Value), c.valueText);
    QAccessibleValueInterface* value = control->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.least);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.most);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), c.step);
  }
}

TEST(Accessibility, ASizeSetThroughItsValueIsADragOfThatSize) {
  OptionsOnScreen screen;
  Options& o = screen.Logic();
  QAccessibleInterface* chunkFrame = Accessible(screen.Control("ChunkSizeFrame"));
  QAccessibleValueInterface* chunk = chunkFrame->valueInterface();
  QAccessibleValueInterface* food = Accessible(screen.Control("FoodSizeFrame"))->valueInterface();
  ASSERT_TRUE(chunk && food);
  chunk->setCurrentValue(20);  // pixels
  EXPECT_EQ(o.Snake[0].Width(), 300);
  EXPECT_EQ(o.Snake[1].Left(), 1537.5f);  // the preview starts again, (3375 - 300) / 2
  EXPECT_EQ(screen.globals.TickDelay, 57692);  // 300 x 5000 / 26
  EXPECT_DOUBLE_EQ(chunk->currentValue().toDouble(), 20);
  chunk->setCurrentValue(20.5);  // 307.5 twips, to the nearest whole twip, heard as the nearest pixel
  EXPECT_EQ(o.Snake[0].Width(), 308);
  EXPECT_EQ(chunkFrame->text(QAccessible::Value), "21 pixels");
  EXPECT_DOUBLE_EQ(chunk->currentValue().toDouble(), 21);
  food->setCurrentValue(5000);  // past the most: the most
  EXPECT_EQ(o.Food.Width(), 1999);
  EXPECT_DOUBLE_EQ(food->currentValue().toDouble(), 133);
}

TEST(Accessibility, EachHighScoresRowIsReadWithItsRankNameAndScore) {
  HighScoresWindow window;
  HighScoreArray table{};
  for (int p = 1; p <= 10; ++p) table[p] = {p == 3 ? "" : "Quorl " + std::to_string(p), 1000 - p, p};
  window.Fill(table);
  for (QListWidget* list : {window.NamesBox, window.ScoresBox}) {
    SCOPED_TRACE(list->objectName().toStdString());
    QAccessibleInterface* rows = Accessible(list);
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(rows->childCount(), 10);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Description), "1. Quorl 1, score 999");
    EXPECT_EQ(rows->child(2)->text(QAccessible::Description), "3. (no name), score 997");
    EXPECT_EQ(rows->child(9)->text(QAccessible::Description), "10. Quorl 10, score 990");
  }
  EXPECT_EQ(Accessible(window.NamesBox)->child(1)->text(QAccessible::Name), "Quorl 2");
  EXPECT_EQ(Accessible(window.NamesBox)->child(2)->text(QAccessible::Name), "(no name)");
  EXPECT_EQ(window.NamesBox->item(2)->text(), "") << "shown as it is";
  EXPECT_EQ(Accessible(window.ScoresBox)->child(1)->text(QAccessible::Name), "998");
}

// The best row is current (not selected) in both lists when the window opens, so a list that takes the
// focus by Tab has it as its focused row, which the window tells assistive technology after the list
// (the check on a real screen reader, tests/xvfb/atspi_check.py, hears it; offscreen Qt passes no
// accessibility event on); the next Down goes on to the second row. A press on a list leaves no row
// current, as before, and the next Tab finds the best again.
TEST(Accessibility, AHighScoresListTakingTheFocusHasItsBestRowFocused) {
  HighScoresWindow window;
  HighScoreArray table{};
  for (int p = 1; p <= 10; ++p) table[p] = {"Player " + std::to_string(p), 100 - p, p};
  window.Fill(table);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (QListWidget* list : {window.NamesBox, window.ScoresBox}) {
    SCOPED_TRACE(list->objectName().toStdString());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "the window shows no row selected";
  }
  // The rows a screen reader finds focused in the names list.
  const auto focusedRows = [&] {
    std::vector<std::string> rows;
    QAccessibleInterface* list = Accessible(window.NamesBox);
    for (int r = 0; r < list->childCount(); ++r)
      if (list->child(r)->state().focused) rows.push_back(list->child(r)->text(QAccessible::Name).toStdString());
    return rows;
  };
  const auto tabToNames = [&] {
    window.BackButton->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(window.NamesBox->hasFocus());
  };
  tabToNames();
  EXPECT_EQ(focusedRows(), std::vector<std::string>{"Player 1"});
  QTest::keyClick(window.NamesBox, Qt::Key_Down);
  EXPECT_EQ(focusedRows(), std::vector<std::string>{"Player 2"});

  QTest::mouseClick(window.NamesBox->viewport(), Qt::LeftButton, {},
                    window.NamesBox->visualItemRect(window.NamesBox->item(4)).center());
  EXPECT_EQ(window.NamesBox->currentRow(), -1);
  tabToNames();
  EXPECT_EQ(focusedRows(), std::vector<std::string>{"Player 1"});
}

// Opening a dialog, a screen reader reads its texts of three words or more that label nothing, top to
// bottom (Orca): the version is one of them, after the name and before the description, and no text's
// box overlaps another's.
TEST(Accessibility, AboutIsReadWithItsVersionInItsPlace) {
  AboutWindow about;
  QList<QLabel*> labels = about.findChildren<QLabel*>();
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  std::vector<std::string> read;
  for (QLabel* label : labels) {
    const QString name = Accessible(label)->text(QAccessible::Name);
    if (name.split(' ', Qt::SkipEmptyParts).size() >= 3) read.push_back(name.left(22).toStdString());
    for (QLabel* other : labels) {
      if (other == label || label->text().isEmpty() || other->text().isEmpty()) continue;
      EXPECT_FALSE(label->geometry().intersects(other->geometry()))
          << label->objectName().toStdString() << " and " << other->objectName().toStdString();
    }
  }
  const std::vector<std::string> expected{"Snake by Quorl Brackle",
                                          ("Version number " + AboutWindow::VersionText()).toStdString(),
                                          "An Enjoyable game that", "Warning: ... blah blah"};
  EXPECT_EQ(read, expected);
}

TEST(Accessibility, ThePlayFieldIsNamedAndDescribedByTheScoreLine) {
  ScriptedWindows windows;
  GameWindow game(windows.globals, windows.platform, windows);
  QAccessibleInterface* field = Accessible(game.PlayField());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(QAccessible::Name), "Play field");
  EXPECT_EQ(field->text(QAccessible::Description), "Welcome!");
  game.SetScoreCaption("Score: 42");
  EXPECT_EQ(field->text(QAccessible::Description), "Score: 42");
}

// ---------------------------------------------------------------------------------------------------
// Languages

// A translation of every text into "[context] text": a text that does not come through Qt's translation
// system, or does under another class's name, shows without its mark.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    return QStringLiteral("[%1] %2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
  }
};

struct Marked {
  MarkingTranslator translator;
  Marked() { QCoreApplication::installTranslator(&translator); }
  ~Marked() { QCoreApplication::removeTranslator(&translator); }
};

// Every text a window shows or gives a screen reader: its title, labels, buttons, menus and items,
// frame captions, the names and descriptions set on its controls and rows.
QStringList TextsOf(QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->accessibleName().isEmpty()) texts << w->accessibleName();
    if (!w->accessibleDescription().isEmpty()) texts << w->accessibleDescription();
  }
  for (QLabel* label : window->findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts << label->text();
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) texts << button->text();
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    texts << menu->title();
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) texts << action->text();
  }
  for (OptionsFrame* frame : window->findChildren<OptionsFrame*>()) {
    texts << frame->Caption();
    if (!frame->Editing()) continue;
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(frame);
    texts << editor->text(QAccessible::Name) << editor->text(QAccessible::Value);
  }
  for (QListWidget* list : window->findChildren<QListWidget*>())
    for (int r = 0; r < list->count(); ++r) texts << list->item(r)->data(Qt::AccessibleDescriptionRole).toString();
  texts.removeAll(QString());  // the menu bar's extension button and its menu
  return texts;
}

// Each window's own texts go through the translation system under its class's name; only the program's
// name (the main window's title), the version, the score line the logic writes and the table's names and
// scores are not the windows' to translate.
TEST(Languages, EveryTextOfEachWindowComesThroughTheTranslationUnderItsClass) {
  const Marked marked;
  ScriptedWindows scripted;
  GameWindow game(scripted.globals, scripted.platform, scripted);
  AboutWindow about;
  HighScoresWindow scores;
  HighScoreArray table{};
  for (int p = 1; p <= 10; ++p) table[p] = {"Quorl", 10 - p, p};
  scores.Fill(table);
  OptionsOnScreen options;
  struct Seen {
    QWidget* window;
    QStringList notMarked;
  };
  const QString version = AboutWindow::VersionText();
  QStringList namesAndScores{"Quorl"};
  for (int p = 1; p <= 10; ++p) namesAndScores << QString::number(10 - p);
  const Seen windows[] = {{&game, {"Snake"}},
                          {&about, {version}},
                          {&scores, namesAndScores},
                          {options.window.get(), {}}};
  const QRegularExpression mark(
      QStringLiteral("^\\[snake::(GameWindow|AboutWindow|HighScoresWindow|OptionsWindow|OptionsFrame)\\] "));
  for (const Seen& seen : windows) {
    SCOPED_TRACE(seen.window->objectName().toStdString());
    const QStringList texts = TextsOf(seen.window);
    EXPECT_GE(texts.size(), 5);
    for (const QString& text : texts) {
      if (seen.notMarked.contains(text)) continue;
      EXPECT_TRUE(mark.match(text).hasMatch()) << text.toStdString();
    }
  }
  EXPECT_TRUE(TextsOf(&game).contains("[snake::GameWindow] &About Coilquest...")) << "the mnemonics stay";
  EXPECT_TRUE(TextsOf(options.window.get())
                  .contains("[snake::OptionsFrame] [snake::OptionsWindow] Chunk Size in pixels"));
}

// Scores as the score line writes them, plain decimal, whatever the locale: under a language the game has
// no translation for (Arabic), its English stays exactly as it is, digits included.
TEST(Languages, TheHighScoresWriteScoresAsTheScoreLineDoes) {
  const QLocale before;
  struct Case {
    QLocale locale;
    QString score, row;
  };
  const Case cases[] = {
      {QLocale::c(), "12345", "1. Quorl, score 12345"},
      {QLocale(QLocale::German, QLocale::Germany), "12345", "1. Quorl, score 12345"},
      {QLocale(QLocale::Arabic, QLocale::Egypt), "12345", "1. Quorl, score 12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    QLocale::setDefault(c.locale);
    HighScoresWindow window;
    HighScoreArray table{};
    for (int p = 1; p <= 10; ++p) table[p] = {"Quorl", 12346 - p, p};
    window.Fill(table);
    EXPECT_EQ(window.ScoresBox->item(0)->text(), c.score);
    EXPECT_EQ(window.NamesBox->item(0)->data(Qt::AccessibleDescriptionRole).toString(), c.row);
  }
  QLocale::setDefault(before);
}

// The end of a game is a notification that says the score the game ranked, also for a game that ended
// before the snake moved, when the score line still shows the welcome or an earlier game's score.
TEST(Accessibility, TheEndOfAGameIsANotificationOfTheScoreTheGameRanked) {
  for (const char* before : {"Welcome!", "Score: 67"}) {
    SCOPED_TRACE(before);
    ScriptedWindows windows;
    windows.LoadOptions();
    GameWindow window(windows.globals, windows.platform, windows);
    Game& game = window.Logic();
    window.SetScoreCaption(before);
    game.Snake.UnloadAllButFirst();
    game.Snake[0].Move(1470, 1470);
    game.HeadIndex = 0;
    windows.globals.XMove = windows.globals.YMove = 0;
    game.FieldBottom = 1000;  // the field shrunk above the head
    windows.platform.timeLimit = windows.platform.now + 10;
    try {
      game.GameLoop();
    } catch (const ScriptFinished&) {
    }
    ASSERT_TRUE(game.GameOver);
    EXPECT_EQ(window.TheScoreLabel()->text(), before);
    auto* notice = window.findChild<QWidget*>("EndOfGameNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isHidden()) << "shown at the end";
    QAccessibleInterface* told = Accessible(notice);
    EXPECT_EQ(told->role(), QAccessible::Notification);
    const std::string stored = windows.platform.store[{"Snake", "HiNumber", "1"}];
    EXPECT_EQ(stored, "34");
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), "Game over. Score: " + stored);
  }
}

}  // namespace
}  // namespace snake::testing
