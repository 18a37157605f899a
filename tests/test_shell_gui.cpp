// The main window and the window manager on real offscreen widgets: layout, menus, the activation rule,
// ending the program, and one whole game from the first key to the stored high score.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QInputDialog>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/game/Game.h"
#include "scores/HighScores.h"
#include "engine/Numbers.h"
#include "shell/AboutWindow.h"
#include "shell/program/Program.h"
#include "options/Options.h"
#include "options/qt/OptionsWindow.h"
#include "scores/qt/HighScoresWindow.h"
#include "shell/SettingsStore.h"
#include "shell/GameWindow.h"
#include "shell/Language.h"
#include "shell/QtPlatform.h"
#include "shell/ShapeView.h"
#include "shell/TickClock.h"
#include "shell/program/QtWindows.h"
#include "shell/Twips.h"

namespace snake {
namespace {

// Runs the application's event loop, calling `step` every 10 ms (also from inside the game's own loops),
// until `step` returns true and every loop it started has returned, or `seconds` have passed. A game
// that ends by itself (a new head can start below the field) asks for a name: unless the test answers
// prompts itself, they are cancelled.
bool RunUntil(Module1& globals, std::function<bool()> step, bool cancelPrompts = true, int seconds = 20) {
  QEventLoop loop;
  bool done = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()); prompt && cancelPrompts)
      prompt->reject();
    if (!done) done = step();
    if (done && globals.LoopDepth == 0) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
  return done && globals.LoopDepth == 0;
}

// The program as main() starts it: the main window shown, its activation about to start the first game.
struct RealProgram : ::testing::Test {
  // Each test starts from an empty store of its own.
  struct FreshStore {
    QTemporaryDir folder;
    FreshStore() { qputenv("XDG_CONFIG_HOME", folder.path().toUtf8()); }
  } store;
  Module1 globals;
  QtPlatform platform;
  QtWindows windows{globals, platform};
  GameWindow* w = nullptr;
  void SetUp() override {
    windows.Start();
    w = windows.TheGameWindow();
    ASSERT_NE(w, nullptr);
  }
};

using MainWindow = RealProgram;
using Activation = RealProgram;
using WholeGame = RealProgram;

TEST_F(MainWindow, LayoutAndMenus) {
  EXPECT_EQ(w->windowTitle(), "Snake");
  EXPECT_EQ(w->centralWidget()->size(), QSize(PixelsX(w, 10530), PixelsY(w, 8445)));
  EXPECT_EQ(w->centralWidget()->palette().color(QPalette::Window), QColor(128, 255, 128));
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FLOAT_EQ(w->Width(), float(w->frameGeometry().width() * TwipsPerPixelX(w)));
  EXPECT_GT(w->Height(), 8445.f) << "the outer size counts the menu bar and frame";

  EXPECT_EQ(w->TheScoreLabel()->text(), "Welcome!");
  EXPECT_EQ(w->TheScoreLabel()->font().family(), "Arial");
  EXPECT_DOUBLE_EQ(w->TheScoreLabel()->font().pointSizeF(), 9.75);
  EXPECT_EQ(w->TheScoreLabel()->x(), 0);

  Game& game = w->Logic();
  EXPECT_EQ(globals.StepSize, 735);
  EXPECT_EQ(globals.TickDelay, 100000);
  // As the player sees them: the lower wall inside the field, the score line whole inside the field and
  // above the wall.
  const float pixel = TwipsPerPixelY(w);
  auto expectScoreLineAboveAVisibleWall = [&] {
    EXPECT_LE(game.FieldBottom, w->PlayField()->height() * pixel);
    EXPECT_TRUE(w->PlayField()->rect().contains(w->TheScoreLabel()->geometry()));
    EXPECT_LE(w->ScoreLabelTop() + w->ScoreLabelHeight(), game.FieldBottom);
  };
  expectScoreLineAboveAVisibleWall();
  EXPECT_FLOAT_EQ(game.FieldRight(), float(w->PlayField()->width() * TwipsPerPixelX(w)));
  const int32_t wall = game.FieldBottom;
  const float gap = game.FieldBottom - (w->ScoreLabelTop() + w->ScoreLabelHeight());

  struct Item {
    const char* menu;
    const char* caption;
    QKeySequence shortcut;
  };
  const Item items[] = {{"&Game", "&Options...", QKeySequence("Ctrl+O")},
                        {"&Game", "High &Scores...", QKeySequence("Ctrl+S")},
                        {"&Game", "", QKeySequence()},
                        {"&Game", "&Quit", QKeySequence("Ctrl+Q")},
                        {"&Help", "&About Coilquest...", QKeySequence("Ctrl+A")}};
  QStringList seen;
  for (QAction* menu : w->menuBar()->actions())
    for (QAction* item : menu->menu()->actions())
      seen << menu->text() + "|" + (item->isSeparator() ? "-" : item->text()) + "|" + item->shortcut().toString();
  QStringList expected;
  for (const Item& i : items)
    expected << QString(i.menu) + "|" + (*i.caption ? i.caption : "-") + "|" + i.shortcut.toString();
  EXPECT_EQ(seen, expected);

  // A resize moves the lower wall with the window's edge, and the score line with the wall.
  w->resize(w->width(), w->height() - 100);
  expectScoreLineAboveAVisibleWall();
  EXPECT_NEAR(wall - game.FieldBottom, 100 * pixel, pixel);
  EXPECT_NEAR(game.FieldBottom - (w->ScoreLabelTop() + w->ScoreLabelHeight()), gap, pixel);
}

// The program's windows without the first game: no activation starts one.
struct QuietWindows : ::testing::Test {
  Module1 globals;
  QtPlatform platform;
  QtWindows windows{globals, platform};
};

// Hiding the main window for Options reports a size without the frame: the score line stays where it
// is, and moves again only for a change of size the player sees.
TEST_F(QuietWindows, HidingTheMainWindowKeepsTheWallAndTheScoreLine) {
  GameWindow w(globals, platform, windows);
  w.show();
  QTest::qWait(20);
  Game& game = w.Logic();
  const int32_t bottom = game.FieldBottom;
  const int labelY = w.TheScoreLabel()->y();
  w.hide();
  // What the window system may report meanwhile: a move, a size.
  QMoveEvent moved(w.pos() + QPoint(0, 1), w.pos());
  QApplication::sendEvent(&w, &moved);
  QResizeEvent resized(w.size(), w.size());
  QApplication::sendEvent(&w, &resized);
  game.FieldBottom = bottom - 77;  // anything Form_Resize would put back
  w.resize(w.width(), w.height() - 45);
  EXPECT_EQ(game.FieldBottom, bottom - 77) << "no Form_Resize while hidden";
  EXPECT_EQ(w.TheScoreLabel()->y(), labelY);
  w.resize(w.width(), w.height() + 45);
  w.show();
  QTest::qWait(20);
  w.resize(w.width(), w.height() - 45);
  EXPECT_LT(game.FieldBottom, bottom) << "shown again, a resize moves the wall";
}

// Every window that opens centred has its outer frame, title bar included, centred on the screen's
// available area.
TEST_F(QuietWindows, WindowsOpenWithTheirFrameCentred) {
  GameWindow game(globals, platform, windows);
  AboutWindow about;
  HighScoresWindow highScores;
  OptionsWindow options(globals, platform, windows);
  for (QWidget* window : std::initializer_list<QWidget*>{&game, &about, &highScores, &options}) {
    window->show();
    QTest::qWait(20);
    const QRect frame = window->frameGeometry();
    ASSERT_NE(frame.size(), window->size()) << "the frame is known";
    const QPoint centre = window->screen()->availableGeometry().center();
    EXPECT_LE((frame.center() - centre).manhattanLength(), 1) << window->objectName().toStdString();
  }
}

// Opening and closing About or High Scores again and again must not grow the program: every window
// shows the same icon and pointers, and the style forgets the pictures it cached for a closed window.
TEST_F(QuietWindows, ClosedWindowsLeaveNothingBehindForTheNextOne) {
  const auto openAndClose = [&](FormId form) {
    if (form == FormId::HighScores) windows.ShowHighScores(HighScoreArray{});
    else windows.Show(form);
    QPointer<QWidget> window =
        form == FormId::About ? static_cast<QWidget*>(windows.TheAboutWindow()) : windows.TheHighScoresWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    const qint64 icon = window->windowIcon().cacheKey();
    const qint64 pointer = window->cursor().pixmap().cacheKey();
    QPixmap left(8, 8);
    const QPixmapCache::Key leftover = QPixmapCache::insert(left);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(windows.IsLoaded(form));
    EXPECT_FALSE(QPixmapCache::find(leftover, &left)) << "cached pictures outlive the window";
    return std::pair{icon, pointer};
  };
  for (FormId form : {FormId::About, FormId::HighScores}) {
    const auto first = openAndClose(form);
    EXPECT_EQ(openAndClose(form), first) << "the next window makes its pictures afresh";
  }
}

// A segment is painted whole at every chunk size the Options window allows, down to one pixel: its
// outline inside its own pixels, its colour within.
TEST(PlayField, SegmentsOfEveryChunkSizeAreSeen) {
  ShapeView field;
  field.resize(40, 40);
  const QColor background = field.palette().color(QPalette::Window);
  // The field files the shapes of the arrays that live with it, as the main window's do.
  ShapeArray segment(&field, Shape(ShapeKind::Rectangle, 150, 150, 15, 15, Rgb(255, 255, 128)));
  for (int pixels : {1, 2, 3, 5}) {
    SCOPED_TRACE(pixels);
    const float twips = float(pixels * TwipsPerPixelX(&field));
    segment[0].Move(150, 150, twips, twips);
    const QImage shot = field.grab().toImage();
    const int x = 10, y = 10;  // 150 twips
    for (int dy = 0; dy < pixels; ++dy)
      for (int dx = 0; dx < pixels; ++dx) {
        const bool edge = dx == 0 || dy == 0 || dx == pixels - 1 || dy == pixels - 1;
        EXPECT_EQ(shot.pixelColor(x + dx, y + dy), edge ? QColor(Qt::black) : QColor(255, 255, 128))
            << dx << "," << dy;
      }
    EXPECT_EQ(shot.pixelColor(x + pixels, y), background) << "nothing beyond the segment";
  }
}

// A tick repaints only a few pixels, and that paint looks only at the shapes filed near them. On a field
// packed with one-pixel segments (hundreds to a cell) and a food overlapping them, painting it in small
// pieces must give what painting it whole gives, pixel for pixel: no shape left out at a piece's edge.
TEST(PlayField, ASmallRepaintOfACrowdedFieldDrawsWhatAWholeOneDoes) {
  ShapeView field;
  field.resize(48, 40);
  const float pixel = float(TwipsPerPixelX(&field));
  ShapeArray segments(&field, Shape(ShapeKind::Rectangle, 0, 0, pixel, pixel, Rgb(255, 255, 128)));
  int32_t n = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 48; ++x) {
      if (n > 0) segments.Load(n);
      // A third of them hidden, so the background shows between segments too.
      segments[n].Move(float(x) * pixel, float(y) * pixel, pixel, pixel);
      segments[n].SetFillColor((x + y) % 2 ? Rgb(255, 255, 128) : Rgb(0, 128, 255));
      segments[n].SetVisible((x + 2 * y) % 3 != 0);
      ++n;
    }
  ShapeArray food(&field, Shape(ShapeKind::Circle, 17.5f * pixel, 9.5f * pixel, 7 * pixel, 7 * pixel, Rgb(255, 0, 0)), 1);
  food[0].SetVisible(true);

  const QImage whole = field.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage pieces(whole.size(), QImage::Format_RGB32);
  pieces.fill(Qt::magenta);  // shows any pixel that no piece painted
  for (int y = 0; y < 40; y += 3)
    for (int x = 0; x < 48; x += 5) {
      const QRect piece(x, y, 5, 3);
      QPainter painter(&pieces);
      field.render(&painter, piece.topLeft(), QRegion(piece));
    }
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 48; ++x) ASSERT_EQ(pieces.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
}

// The field files each shape once, by size and place, and a paint looks only at the shapes filed near
// what it paints. Shapes of every size from one pixel to more than the coarsest cell, moved, resized,
// hidden, shown, loaded and unloaded at random, some far out or not a number: every look at an area finds
// what a look at every shape finds, in painting order.
TEST(PlayField, ALookAtAnAreaFindsWhatALookAtEveryShapeFinds) {
  ShapeView field;
  field.resize(640, 480);
  std::mt19937 random(20261213);
  const auto uniform = [&](double from, double to) { return float(std::uniform_real_distribution<double>(from, to)(random)); };
  const auto chance = [&](int percent) { return int(random() % 100) < percent; };
  const std::vector<float> sizes = {15, 59.5f, 60, 61, 240, 735, 1500, 15360, 20000};
  std::vector<std::unique_ptr<ShapeArray>> arrays;
  for (size_t a = 0; a < 4; ++a)
    arrays.push_back(std::make_unique<ShapeArray>(
        &field, Shape(a % 2 ? ShapeKind::Circle : ShapeKind::Rectangle, 0, 0, sizes[a], sizes[a], Rgb(255, 0, 0)),
        int(a)));
  const auto over = [](const TwipRect& r, const TwipRect& area) {
    const float right = area.left + area.width, bottom = area.top + area.height;
    return r.left <= right && r.left + r.width >= area.left && r.top <= bottom && r.top + r.height >= area.top;
  };
  const auto everyShapeOver = [&](const TwipRect& area) {
    std::vector<const Shape*> found;
    for (const auto& array : arrays)
      for (const Shape& shape : *array) {
        const TwipRect r = shape.Rect();
        // Wholly left of or above the field: never painted, so never looked at.
        if (shape.Visible() && r.left + r.width > 0 && r.top + r.height > 0 && over(r, area)) found.push_back(&shape);
      }
    return found;  // arrays in layer order, elements in index order
  };
  const auto place = [&] {
    if (chance(2)) return std::numeric_limits<float>::quiet_NaN();
    if (chance(2)) return uniform(1e8, 1e10);
    return uniform(-3000, 12000);
  };

  for (int step = 0; step < 20000; ++step) {
    ShapeArray& array = *arrays[random() % arrays.size()];
    const int32_t i = int32_t(random() % uint32_t(array.Count() + 1));
    if (i == array.Count()) {
      if (chance(70)) array.Load(i);
      else if (i > 1) array.Unload(i - 1);
      continue;
    }
    if (chance(10)) {
      array[i].SetVisible(!array[i].Visible());
    } else {
      const float size = chance(80) ? array[0].Width() : sizes[random() % sizes.size()];
      array[i].Move(place(), place(), size, chance(90) ? size : sizes[random() % sizes.size()]);
    }
    TwipRect area{uniform(-500, 11000), uniform(-500, 9000), uniform(0, 800), uniform(0, 800)};
    if (chance(5)) area = {-30, -30, 9660, 7260};  // the whole field, as an expose paints it
    if (chance(1)) area.width = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(field.ShapesOver(area), everyShapeOver(area)) << "step " << step;
  }

  // A shape just short of a cell boundary whose right edge the test of "over" rounds onto it, two cells on.
  ShapeView empty;
  ShapeArray edge(&empty, Shape(ShapeKind::Rectangle, std::nextafter(60.0f, 0.0f), 0, 60, 60, Rgb(255, 0, 0)));
  const TwipRect atTheEdge{120, 0, 10, 10};
  ASSERT_TRUE(over(edge[0].Rect(), atTheEdge));
  EXPECT_EQ(empty.ShapesOver(atTheEdge), std::vector<const Shape*>{&edge[0]});
}

// A snake can move thousands of times a second; a screen shows some sixty pictures. Moves faster than
// the screen are painted once a frame, not once a move; a move after a still moment is painted in the
// same pass of the event loop, as before; and the last move of a fast run still reaches the screen.
TEST(PlayField, MovesFasterThanTheScreenArePaintedOnceAFrameAndNoneIsLeftOff) {
  struct Paints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      count += event->type() == QEvent::Paint;
      return false;
    }
  } paints;
  ShapeView field;
  field.resize(400, 20);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  field.installEventFilter(&paints);
  const float pixel = float(TwipsPerPixelX(&field));
  const QColor yellow(255, 255, 128);
  ShapeArray segment(&field, Shape(ShapeKind::Rectangle, 0, 0, 4 * pixel, 4 * pixel, Rgb(255, 255, 128)));
  ShapeArray food(&field, Shape(ShapeKind::Rectangle, 0, 10 * pixel, 4 * pixel, 4 * pixel, Rgb(255, 255, 128)));
  const auto onScreen = [&](int x, int y = 0) {
    const QImage shot = field.screen()->grabWindow(field.winId()).toImage();
    return shot.pixelColor(x + 2, y + 2) == yellow;
  };
  const auto moveTo = [&](int x) {
    segment[0].Move(float(x) * pixel, 0);
    QCoreApplication::processEvents();
  };
  const double frameMs = double(field.FrameNanoseconds()) / 1e6;

  QTest::qWait(int(3 * frameMs));
  int before = paints.count;
  food[0].Move(30 * pixel, 10 * pixel);  // as when a tick eats: both changes are one picture
  moveTo(10);
  EXPECT_EQ(paints.count, before + 1) << "a move after a still moment waits for nothing";
  EXPECT_TRUE(onScreen(10));
  EXPECT_TRUE(onScreen(30, 10));

  before = paints.count;
  QElapsedTimer run;
  run.start();
  int x = 10;
  for (int move = 0; move < 300; ++move) moveTo(x = 20 + move);
  const double ranMs = double(run.nsecsElapsed()) / 1e6;
  EXPECT_LE(paints.count - before, int(ranMs / frameMs) + 2)
      << "300 moves in " << ranMs << " ms, frames of " << frameMs << " ms";

  QElapsedTimer waited;
  waited.start();
  while (!onScreen(x) && waited.elapsed() < 1000) QTest::qWait(1);
  EXPECT_TRUE(onScreen(x)) << "the last move is never painted";
  EXPECT_FALSE(onScreen(10));
}

// The program ends at once with status 0, whatever loop is running, and writes nothing.
TEST(EndOfProgram, QuitCtrlQAndClosingEndTheProgramWritingNothing) {
  for (const char* how : {"menu", "ctrl-q", "close"}) {
    SCOPED_TRACE(how);
    QTemporaryDir config;
    QFile stored(config.path() + "/Snake/Snake.json");
    ASSERT_TRUE(QDir().mkpath(config.path() + "/Snake"));
    ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
    stored.write(R"({"HiName": {"1": "Kept"}, "HiNumber": {"1": "77"}})");
    stored.close();
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationDirPath() + "/shell_probe", {how});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(R"({"HiName": {"1": "Kept"}, "HiNumber": {"1": "77"}})"));
    EXPECT_FALSE(QFile::exists(config.path() + "/Snake/Snake.json.lock"));
  }
}

// Form_Activate runs as a later event, and only when the active window changes between the program's
// own windows: a dialog closing over the main window, or a return from another program, is none.
TEST_F(Activation, OnlyAChangeBetweenTheProgramsWindowsActivates) {
  std::vector<std::string> seen;
  auto activate = [](QWidget* target) {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(target, &event);
  };
  int stage = 0;
  ASSERT_TRUE(RunUntil(globals, [&] {
    if (stage == 0 && globals.LoopDepth > 0) {
      // Inside the first game's pumping: its activation has run; the preview loop waits for keys.
      stage = 1;
      globals.StopPreview = false;
      QDialog prompt;
      activate(w);        // the same window again: a return from another program
      activate(&prompt);  // a dialog: not one of the program's windows
      activate(w);        // the dialog closed
      seen.push_back(globals.StopPreview ? "activated" : "quiet");
      windows.Show(FormId::About);
      activate(windows.TheAboutWindow());
      activate(w);
      seen.push_back(globals.StopPreview ? "activated inside" : "later");
    } else if (stage == 1 && globals.StopPreview) {
      seen.push_back("activated");  // the new game started by the queued activation
      globals.QuitRequested = true;
      return true;
    }
    return false;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"quiet", "later", "activated"}));
}

// The first game starts at the second key, runs into a wall, asks for a name and stores the score.
TEST_F(WholeGame, FromTheFirstKeysToTheStoredHighScore) {
  int32_t finalScore = -1;
  QString promptText;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      promptText = dialog->labelText();
      dialog->setTextValue("Tester");
      dialog->accept();
    } else if (w->Logic().GameOver && finalScore < 0) {
      finalScore = PointCalculate(w->Logic());
      globals.QuitRequested = true;  // unwinds every loop
    }
  });
  answer.start();
  QTimer::singleShot(300, [&] { QTest::keyClick(w, Qt::Key_Left); });
  QTimer::singleShot(500, [&] { QTest::keyClick(w, Qt::Key_Up); });
  ASSERT_TRUE(RunUntil(globals, [&] { return finalScore >= 0; }, false));
  ASSERT_GT(finalScore, 0);
  EXPECT_TRUE(promptText.startsWith("Congratulations you attained a highscore of " + QString::number(finalScore)));
  SettingsStore stored("Snake", [](const QString&) {});
  EXPECT_EQ(stored.Read("HiName", "1", "?"), "Tester");
  EXPECT_EQ(stored.Read("HiNumber", "1", "?"), std::to_string(finalScore));
  EXPECT_EQ(stored.Read("HiName", "2", "?"), "Quorl");
}

// A player still steering when the snake hits the wall holds an arrow while the prompt appears: that
// key's repeats, and its release, never reach the prompt, whose default stays selected until typing
// replaces it. A key pressed after the prompt appeared is the player's own and acts as usual.
TEST(NamePrompt, KeysHeldWhenItAppearsNeverReachIt) {
  struct Case {
    Qt::Key held;
    bool pressedAgain;  // pressed anew once the prompt is up, before the name is typed
    const char* name;   // what the prompt gives back
  };
  const Case cases[] = {{Qt::Key_Left, false, "Zed"}, {Qt::Key_Right, false, "Zed"}, {Qt::Key_End, false, "Zed"}, {Qt::Key_End, true, "QuorlZed"}};
  QtPlatform platform;
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.held).toString().toStdString() + (c.pressedAgain ? " pressed again" : " held"));
    QString selectedAfterRepeats;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // To the field with the keyboard, as the window would pass them on. (Through the window, QTest would
      // pump events inside this handler and take the wake-up that ends the dialog's loop.)
      QLineEdit* field = dialog->findChild<QLineEdit*>();
      // Repeats as X sends them without detectable auto-repeat: release and press pairs, then the release.
      for (int k = 0; k < 5; ++k) {
        QTest::simulateEvent(field, true, c.held, {}, {}, true);
        QTest::simulateEvent(field, false, c.held, {}, {}, true);
      }
      QTest::simulateEvent(field, true, c.held, {}, {}, true);
      QTest::simulateEvent(field, false, c.held, {}, {}, false);
      selectedAfterRepeats = field->selectedText();
      if (c.pressedAgain) QTest::keyClick(field, c.held);
      QTest::keyClicks(field, "Zed");
      QTest::keyClick(field, Qt::Key_Return);
    });
    const std::string answer = platform.PromptForText("Your rank is 1.\r\nPlease enter your name", "Snake", "Quorl");
    EXPECT_EQ(selectedAfterRepeats, "Quorl");
    EXPECT_EQ(answer, c.name);
  }
}

// The same at the end of a real game: the arrow that started it is still down when the snake meets the
// wall, and its repeats come after the prompt shows; the table keeps exactly the typed name.
TEST_F(WholeGame, AnArrowHeldIntoTheWallLeavesTheTypedNameAlone) {
  bool typed = false;
  QTimer answer;
  answer.setInterval(20);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dialog || typed) return;
    typed = true;
    QLineEdit* field = dialog->findChild<QLineEdit*>();
    for (int k = 0; k < 5; ++k) QTest::simulateEvent(field, true, Qt::Key_Left, {}, {}, true);
    QTest::keyClicks(field, "Zed");
    QTest::keyClick(field, Qt::Key_Return);
  });
  answer.start();
  QTimer::singleShot(300, [&] { QTest::keyClick(w, Qt::Key_Up); });
  QTimer::singleShot(500, [&] { QTest::keyPress(w, Qt::Key_Left); });  // held: the game goes up into the wall
  ASSERT_TRUE(RunUntil(globals, [&] {
    if (typed && !QApplication::activeModalWidget()) globals.QuitRequested = true;  // unwinds every loop
    return globals.QuitRequested;
  }, false));
  SettingsStore stored("Snake", [](const QString&) {});
  EXPECT_EQ(stored.Read("HiName", "1", "?"), "Zed");
}

// A key whose release the game never saw (let go as a window closed, with no window of the game to take
// it) still counts as held when the prompt appears; pressed anew, it is a fresh key and reaches the
// prompt: the first Return answers it.
TEST(NamePrompt, AKeyLetGoOutOfSightIsTakenWhenPressedAgain) {
  QtPlatform platform;
  QWidget closing;
  QTest::simulateEvent(&closing, true, Qt::Key_Return, {}, {}, false);  // its release went elsewhere
  bool stillOpen = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
    stillOpen = dialog->isVisible();
    if (stillOpen) dialog->reject();
  });
  const std::string answer = platform.PromptForText("Your rank is 1.\r\nPlease enter your name", "Snake", "Quorl");
  EXPECT_FALSE(stillOpen) << "the first Return did not answer the prompt";
  EXPECT_EQ(answer, "Quorl");
}

// The prompt speaks the desktop's language whole: Qt's buttons and the game's own sentence, where the
// game has a translation; elsewhere the game's English stays exactly as it is beside Qt's own words.
// Under a right-to-left language the windows keep their left-to-right layout.
TEST(NamePrompt, SpeaksTheDesktopsLanguageWhole) {
  const QString english = "Congratulations you attained a highscore of 34!\r\nYour rank is 1.\r\nPlease enter your name";
  struct Case {
    const char* locale;
    bool gameTranslated;
    const char* cancel;  // Qt's own, or null where it is not checked
  } cases[] = {{"de_DE", true, "Abbrechen"}, {"fr_FR", true, "Annuler"}, {"en_GB", false, "Cancel"},
               {"cs_CZ", false, nullptr}, {"he_IL", false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const Language language{QLocale(c.locale)};
    EXPECT_EQ(language.GameTranslated(), c.gameTranslated);
    QCoreApplication::processEvents();  // the language change Qt posts
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    QtPlatform platform;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      const QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      if (c.cancel) {
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), c.cancel);
      }
      const QString said = dialog->findChild<QLabel*>()->text();
      if (c.gameTranslated) {
        EXPECT_NE(said, english);
        EXPECT_TRUE(said.contains("34") && said.contains("1")) << said.toStdString();
      } else {
        EXPECT_EQ(said, english);
      }
      EXPECT_EQ(dialog->windowTitle(), "Snake");
      dialog->reject();
    });
    platform.PromptForText(HighScorePrompt(platform, 34, 1), "Snake", "Quorl");
  }
}

// The name prompt gives back what was typed whole, however long (a line edit keeps 32767 characters
// unless told otherwise), and the empty text on Cancel.
TEST(NamePrompt, TakesANameOfAnyLength) {
  QtPlatform platform;
  const QString name = QString(100000, QChar('n')) + "\u00EB";
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "OK" : "Cancel");
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->textValue(), "Quorl");
      dialog->findChild<QLineEdit*>()->setText(name);
      accept ? dialog->accept() : dialog->reject();
    });
    const std::string answer = platform.PromptForText("Your rank is 1.\r\nPlease enter your name", "Snake", "Quorl");
    EXPECT_EQ(answer, accept ? name.toStdString() : std::string());
  }
}

// What a screen reader reads of the prompt: the selected default whole. Orca joins the attribute runs
// of the text into the line it reads, so every run must reach the end of the text.
TEST(NamePrompt, AScreenReaderReadsTheSelectedDefaultWhole) {
  QtPlatform platform;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit*>());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().editable);
    EXPECT_EQ(field->text(QAccessible::Name), dialog->findChild<QLabel*>()->text());
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(0, 5), "Quorl");
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 5));
    for (int offset = 0; offset < 5; ++offset) {
      text->attributes(offset, &start, &end);
      EXPECT_TRUE(start <= offset && end == 5) << "the run at " << offset << " is " << start << "-" << end;
    }
    int previousRight = -(1 << 20);
    for (int offset = 0; offset < 5; ++offset) {
      const QRect box = text->characterRect(offset);
      EXPECT_TRUE(!box.isEmpty() && box.left() >= previousRight - 1) << "letter " << offset << " in its place";
      EXPECT_EQ(text->offsetAtPoint(box.center()), offset) << "the point in the middle of letter " << offset;
      previousRight = box.right();
    }
    QAccessibleEditableTextInterface* editable = field->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(1, 5, "uill");
    EXPECT_EQ(dialog->textValue(), "Quill");
    dialog->reject();
  });
  platform.PromptForText("Your rank is 1.\r\nPlease enter your name", "Snake", "Quorl");
}

// Counts the events handled, apart from a socket's readiness (the clock's own timer is one).
class EventsHandled : public QObject {
 public:
  EventsHandled() { qApp->installEventFilter(this); }
  ~EventsHandled() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::SockAct) ++count;
    return false;
  }
  int count = 0;
};

// The tick's wait: with no event it ends at its deadline, never before, while the lead it learns from
// the wake-ups sets its timer early; the first event ends it at once; a disarmed timer ends no later sleep.
// Another game holding the store keeps this one waiting for up to seconds, and the windows go on painting
// meanwhile. Here the holder lets go only once a window has painted: a wait that paints nothing ends
// without the lock, in a box.
TEST(StoreWait, TheWaitForAnotherGamesLockKeepsTheWindowsPainted) {
  const QTemporaryDir config;
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  ASSERT_TRUE(QDir().mkpath(config.path() + "/Snake"));
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const int lock = open(QFile::encodeName(config.path() + "/Snake/Snake.json.lock").constData(), O_RDWR | O_CREAT, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0 || write(ready[1], "x", 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  struct Window : QWidget {
    std::function<void()> painted;
    void paintEvent(QPaintEvent*) override {
      if (painted) painted();
    }
  } window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  bool paintedWhileWaiting = false, held = false;
  window.painted = [&] {
    if (!paintedWhileWaiting) kill(holder, SIGKILL);
    paintedWhileWaiting = true;
  };
  QTimer closer;  // the box a wait without the lock ends in
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
  });
  closer.start(50);
  QtPlatform platform;
  window.update();
  platform.HoldSettings("Snake", [&] { held = true; });
  EXPECT_TRUE(paintedWhileWaiting);
  EXPECT_TRUE(held) << "the wait ended without the lock";
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  for (int fd : ready) close(fd);
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST(TickClock, AWaitEndsAtItsDeadlineOrAtTheFirstEvent) {
  TickClock clock;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  for (const double wait : {0.002, 0.001, 0.0004, 0.005}) {
    for (int i = 0; i < 20; ++i) {
      SCOPED_TRACE(testing::Message() << wait * 1e6 << " us, wait " << i);
      const EventsHandled events;
      const double before = clock.Seconds();
      clock.HandleEventsFor(wait);
      const double waited = clock.Seconds() - before;
      if (events.count == 0) {
        EXPECT_GE(waited, wait);
      }
    }
  }

  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  const double before = clock.Seconds();
  clock.HandleEventsFor(60);
  EXPECT_TRUE(handled);
  EXPECT_LT(clock.Seconds() - before, 30) << "the event did not end the wait";

  // The timer set by that wait would end the next sleep in a millisecond, before the event it waits for.
  QTimer::singleShot(0, [] {});
  clock.HandleEventsFor(0.001);
  clock.Disarm();
  bool later = false;
  QTimer::singleShot(50, [&] { later = true; });
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_TRUE(later) << "the disarmed timer ended the sleep";
}

// The sound libraries are the bell's on Wayland alone: a platform with a bell of its own (X11; here
// offscreen, whose bell is as silent as Qt's) rings without mapping them.
TEST(Bell, APlatformWithABellOfItsOwnMapsNoSoundLibrary) {
  // The sound libraries mapped, each once, separated by spaces.
  const auto mapped = [] {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    std::set<std::string> libraries;
    for (const QByteArray& line : maps.readAll().split('\n'))
      for (const char* name : {"libcanberra", "libdconf", "libvorbis"})
        if (line.contains(name)) libraries.insert(line.mid(line.indexOf('/')).toStdString());
    std::string all;
    for (const std::string& library : libraries) all += (all.empty() ? "" : " ") + library;
    return all;
  };
  ASSERT_EQ(mapped(), "");
  QtPlatform platform;
  platform.Beep();
  platform.Beep();
  EXPECT_EQ(mapped(), "");
}

// The platform chosen for the player on GNOME on Wayland: X11 through Xwayland, where GNOME draws the title
// bar, only where the player chose none; Qt's own choice elsewhere.
TEST(PlatformChoice, X11OnlyOnGnomeOnWaylandWithXwaylandAndNoneChosenByThePlayer) {
  struct Case {
    const char* what;
    std::vector<const char*> arguments;
    std::map<QByteArray, QByteArray> environment;  // the session's; the rest unset
    bool x11;
  };
  const std::map<QByteArray, QByteArray> gnome{
      {"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "GNOME"},
      {"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
  const auto with = [&](std::map<QByteArray, QByteArray> changes) {
    std::map<QByteArray, QByteArray> e = gnome;
    for (const auto& [name, value] : changes) {
      if (value.isNull()) e.erase(name);
      else e[name] = value;
    }
    return e;
  };
  const QByteArray unset;
  const std::vector<Case> cases{
      {"GNOME on Wayland", {}, gnome, true},
      {"Ubuntu's GNOME", {}, with({{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}), true},
      {"GNOME named by the session only", {},
       with({{"XDG_CURRENT_DESKTOP", unset}, {"XDG_SESSION_DESKTOP", "gnome"}}), true},
      {"an empty QT_QPA_PLATFORM", {}, with({{"QT_QPA_PLATFORM", ""}}), true},
      {"QT_QPA_PLATFORM=wayland", {}, with({{"QT_QPA_PLATFORM", "wayland"}}), false},
      {"-platform wayland", {"-platform", "wayland"}, gnome, false},
      {"--platform=wayland", {"--platform=wayland"}, gnome, false},
      {"no Xwayland", {}, with({{"DISPLAY", unset}}), false},
      {"GNOME on X11", {}, with({{"XDG_SESSION_TYPE", "x11"}}), false},
      {"KDE on Wayland", {}, with({{"XDG_CURRENT_DESKTOP", "KDE"}}), false},
  };
  const std::vector<QByteArray> names{"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                                      "XDG_SESSION_DESKTOP", "WAYLAND_DISPLAY", "DISPLAY"};
  std::map<QByteArray, std::optional<QByteArray>> saved;
  for (const QByteArray& name : names)
    saved[name] = qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData())) : std::nullopt;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QByteArray& name : names) qunsetenv(name.constData());
    for (const auto& [name, value] : c.environment) qputenv(name.constData(), value);
    std::vector<char*> argv{const_cast<char*>("snake")};
    for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
    const QByteArray before = qgetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(PreferTheDesktopsTitleBar(int(argv.size()), argv.data()), c.x11);
    // X11 first, Wayland still if Xwayland does not answer; the player's choice left as it was.
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.x11 ? QByteArray("xcb;wayland") : before);
  }
  for (const auto& [name, value] : saved) {
    if (value) qputenv(name.constData(), *value);
    else qunsetenv(name.constData());
  }
}

}  // namespace
}  // namespace snake
