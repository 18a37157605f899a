// The Options window on real widgets: dragging the sizes with the mouse, the sliders, Enter for Back,
// and a window that cannot be closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "options/qt/OptionsWindow.h"
#include "tests/OptionsOnScreen.h"
#include "tests/support/ScriptedWindows.h"

namespace snake::testing {
namespace {

constexpr double kTwipsPerPixel = 15;  // 96 DPI, as the offscreen screen has

QPoint Pixel(double xTwips, double yTwips) {
  return QPoint(int(xTwips / kTwipsPerPixel), int(yTwips / kTwipsPerPixel));
}

// A move of the pointer as Qt delivers it, also where a position falls between whole pixels.
void SendMove(QWidget* frame, double xTwips, double yTwips, Qt::MouseButtons held) {
  const QPointF at(xTwips / kTwipsPerPixel, yTwips / kTwipsPerPixel);
  QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
  QApplication::sendEvent(frame, &move);
}

// Press inside the frame, move the pointer to x, release there.
void Drag(QWidget* frame, double xTwips, Qt::MouseButton button = Qt::LeftButton, double yTwips = 600) {
  QTest::mousePress(frame, button, {}, Pixel(600, 600));
  if (std::fmod(xTwips, kTwipsPerPixel) == 0) {
    QTest::mouseMove(frame, Pixel(xTwips, yTwips));
  } else {
    // No whole pixel lies at this many twips: the event carries the fractional position instead.
    SendMove(frame, xTwips, yTwips, button);
  }
  QTest::mouseRelease(frame, button, {}, Pixel(xTwips, yTwips));
}

struct DragCase {
  const char* frame;
  float sampleSize;  // the food sample's size before the drag (kept centred); the chunk's is 735
  double x;          // twips from the frame's left edge
  float sizeAfter;
};

TEST(OptionsWindowMouse, DraggingSetsTheSizesInsideTheirRanges) {
  const DragCase cases[] = {
      // Chunk: the size is X - 360, rounded halves to even, and 1 to 1999 are accepted.
      {"ChunkSizeFrame", 735, 360.5, 735},  // 0.5 rounds to 0
      {"ChunkSizeFrame", 735, 361.5, 2},    // 1.5 rounds to 2
      {"ChunkSizeFrame", 735, 2359.5, 735}, // 1999.5 rounds to 2000
      {"ChunkSizeFrame", 735, 360, 735},
      {"ChunkSizeFrame", 735, 375, 15},
      {"ChunkSizeFrame", 735, 2355, 1995},
      {"ChunkSizeFrame", 735, 2370, 735},
      // Food: the size is X - Food.Left, and 6 to 1999 are accepted. Sizes 265 and 266 put the
      // sample's left edge at 1135 and 1134.5, 5 and 5.5 twips before the whole pixel at 1140.
      {"FoodSizeFrame", 265, 1140, 265},
      {"FoodSizeFrame", 266, 1140, 6},
      {"FoodSizeFrame", 255, 3135, 1995},
      {"FoodSizeFrame", 255, 3150, 255},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frame << " to x " << c.x);
    OptionsOnScreen screen;
    Options& o = screen.Logic();
    const bool chunk = std::string(c.frame) == "ChunkSizeFrame";
    Shape& sample = chunk ? o.Snake[0] : o.Food;
    if (!chunk) {
      const float place = (2535 - c.sampleSize) / 2;
      o.Food.Move(place, place, c.sampleSize, c.sampleSize);
    }
    Drag(screen.Control(c.frame), c.x);
    EXPECT_EQ(sample.Width(), c.sizeAfter);
    EXPECT_EQ(sample.Height(), c.sizeAfter);
    if (!chunk) {
      EXPECT_EQ(o.Food.Left(), (2535 - c.sizeAfter) / 2);
    }
  }
}

TEST(OptionsWindowMouse, OnlyAMoveWithAPressHeldResizes) {
  OptionsOnScreen screen;
  Options& o = screen.Logic();
  QWidget* frame = screen.Control("ChunkSizeFrame");

  SendMove(frame, 1020, 600, Qt::NoButton);
  EXPECT_EQ(o.Snake[0].Width(), 735);

  Drag(frame, 1020);
  EXPECT_EQ(o.Snake[0].Width(), 660);

  SendMove(frame, 720, 600, Qt::NoButton);  // after the release
  EXPECT_EQ(o.Snake[0].Width(), 660);
}

TEST(OptionsWindowMouse, ADragGoesOnOutsideTheFrameAndWithAnyButton) {
  OptionsOnScreen screen;
  Options& o = screen.Logic();

  Drag(screen.Control("ChunkSizeFrame"), 1020, Qt::LeftButton, 3000);  // below the frame
  EXPECT_EQ(o.Snake[0].Width(), 660);
  Drag(screen.Control("FoodSizeFrame"), 2700);  // right of the frame
  EXPECT_EQ(o.Food.Width(), 1560);

  Drag(screen.Control("ChunkSizeFrame"), 900, Qt::RightButton);
  EXPECT_EQ(o.Snake[0].Width(), 540);
  Drag(screen.Control("FoodSizeFrame"), 1500, Qt::MiddleButton);
  EXPECT_EQ(o.Food.Width(), 1012);  // 1500 - 487.5, halves to even
}

TEST(OptionsWindowSliders, ControlsAndValuesMoveTogether) {
  OptionsOnScreen screen;
  Options& o = screen.Logic();
  auto* speed = screen.Control<QSlider>("SpeedSlider");
  auto* food = screen.Control<QSlider>("FoodSlider");
  EXPECT_EQ(speed->value(), 26);
  EXPECT_EQ(food->value(), 1);

  // Too slow for the chunk: the rule snaps the control back to 4 while the player moves it.
  speed->setFocus();
  speed->setValue(5);
  QTest::keyClick(speed, Qt::Key_Left);
  QTest::keyClick(speed, Qt::Key_Left);
  EXPECT_EQ(o.SpeedSlider.Value(), 4);
  EXPECT_EQ(speed->value(), 4);
  EXPECT_EQ(screen.globals.TickDelay, 1225000);

  food->setFocus();
  QTest::keyClick(food, Qt::Key_PageUp);
  EXPECT_EQ(o.FoodSlider.Value(), 6);
  // A value the game writes shows on the control.
  o.FoodSlider.SetValue(2);
  EXPECT_EQ(food->value(), 2);
}

TEST(OptionsWindowKeys, EnterPressesBackWhereverTheFocusIsAndEscDoesNothing) {
  struct KeyCase {
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool pressesBack;
  };
  const KeyCase cases[] = {
      {"FoodSlider", Qt::Key_Return, Qt::NoModifier, true},
      {"SpeedSlider", Qt::Key_Return, Qt::NoModifier, true},
      {"BackButton", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"SpeedSlider", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"FoodSlider", Qt::Key_Escape, Qt::NoModifier, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.focus << ", key " << c.key);
    OptionsOnScreen screen;
    screen.globals.OptionsOpen = true;
    QWidget* focus = screen.Control(c.focus);
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    QTest::keyClick(focus, c.key, c.modifiers);
    if (c.pressesBack) {
      EXPECT_EQ(screen.log, (std::vector<std::string>{"hide Options", "show Game"}));
      EXPECT_FALSE(screen.window->isVisible());
      EXPECT_FALSE(screen.globals.OptionsOpen);
      EXPECT_TRUE(screen.globals.StopPreview);
    } else {
      EXPECT_TRUE(screen.log.empty());
      EXPECT_TRUE(screen.window->isVisible());
      EXPECT_TRUE(screen.globals.OptionsOpen);
    }
  }
}

TEST(OptionsWindowKeys, TabVisitsTheOldControlsFirstThenTheSizeEditors) {
  OptionsOnScreen screen;
  EXPECT_EQ(QApplication::focusWidget(), screen.Control("FoodSlider"));
  for (const char* next : {"SpeedSlider", "BackButton", "ChunkSizeFrame", "FoodSizeFrame", "FoodSlider"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen.Control(next)) << next;
  }
  // A press to drag leaves the focus where it was, as before the editors took keys.
  screen.Control("SpeedSlider")->setFocus();
  Drag(screen.Control("ChunkSizeFrame"), 1020);
  EXPECT_EQ(QApplication::focusWidget(), screen.Control("SpeedSlider"));
}

// All a player sees change when a size is edited: the sample, the preview segment, the tick length and
// the speed slider the rule may move.
struct AfterEditing {
  TwipRect sample, preview;
  int32_t tickDelay, speed;
  bool operator==(const AfterEditing&) const = default;
};
void PrintTo(const AfterEditing& a, std::ostream* os) {
  *os << "sample " << a.sample.left << "," << a.sample.top << " " << a.sample.width << "x" << a.sample.height
      << ", preview " << a.preview.left << "," << a.preview.top << " " << a.preview.width << ", tick "
      << a.tickDelay << ", speed " << a.speed;
}
AfterEditing Seen(OptionsOnScreen& screen, bool chunk) {
  Options& o = screen.Logic();
  return {chunk ? o.Snake[0].Rect() : o.Food.Rect(), o.Snake[1].Rect(), screen.globals.TickDelay,
          o.SpeedSlider.Value()};
}

struct SizeKeyCase {
  const char* frame;
  int32_t sizeBefore;
  Qt::Key key;
  int32_t sizeAfter;
};

// A size key is a drag of the same size: one window is edited by key, its twin by the mouse to the size
// the key gave, and the two must look the same in everything the size touches.
TEST(OptionsWindowKeys, SizeKeysChangeTheSizesExactlyAsADragOfTheSameSize) {
  const SizeKeyCase cases[] = {
      {"ChunkSizeFrame", 735, Qt::Key_Right, 750},  {"ChunkSizeFrame", 735, Qt::Key_Up, 750},
      {"ChunkSizeFrame", 735, Qt::Key_Left, 720},   {"ChunkSizeFrame", 735, Qt::Key_Down, 720},
      {"ChunkSizeFrame", 735, Qt::Key_PageUp, 885}, {"ChunkSizeFrame", 735, Qt::Key_PageDown, 585},
      {"ChunkSizeFrame", 735, Qt::Key_Home, 1},     {"ChunkSizeFrame", 735, Qt::Key_End, 1999},
      {"ChunkSizeFrame", 10, Qt::Key_PageDown, 1},  {"ChunkSizeFrame", 1990, Qt::Key_PageUp, 1999},
      {"ChunkSizeFrame", 40, Qt::Key_End, 1999},  // 1999 twips at speed 26: the rule moves the slider
      {"FoodSizeFrame", 255, Qt::Key_Up, 270},      {"FoodSizeFrame", 255, Qt::Key_Left, 240},
      {"FoodSizeFrame", 255, Qt::Key_PageUp, 405},  {"FoodSizeFrame", 266, Qt::Key_PageDown, 116},
      {"FoodSizeFrame", 10, Qt::Key_Down, 6},       {"FoodSizeFrame", 255, Qt::Key_Home, 6},
      {"FoodSizeFrame", 255, Qt::Key_End, 1999},
  };
  for (const SizeKeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frame << " from " << c.sizeBefore << ", key " << c.key);
    const bool chunk = std::string(c.frame) == "ChunkSizeFrame";
    OptionsOnScreen keyed, dragged;
    for (OptionsOnScreen* screen : {&keyed, &dragged}) {
      Options& o = screen->Logic();
      if (chunk) o.DragChunkSizeTo(c.sizeBefore);
      else o.DragFoodSizeTo(c.sizeBefore);
      ASSERT_EQ((chunk ? o.Snake[0] : o.Food).Width(), float(c.sizeBefore));
    }
    QWidget* frame = keyed.Control(c.frame);
    frame->setFocus();
    QTest::keyClick(frame, c.key);
    Options& d = dragged.Logic();
    Drag(dragged.Control(c.frame), double(chunk ? d.Snake[0].Left() : d.Food.Left()) + c.sizeAfter);
    EXPECT_EQ((chunk ? keyed.Logic().Snake[0] : keyed.Logic().Food).Width(), float(c.sizeAfter));
    EXPECT_EQ(Seen(keyed, chunk), Seen(dragged, chunk));
    EXPECT_FALSE(keyed.Logic().DraggingChunk || keyed.Logic().DraggingFood) << "a key leaves no drag behind";
  }
}

TEST(OptionsWindowKeys, KeyedSizesGoToTheNextGameOnBack) {
  OptionsOnScreen screen;
  screen.globals.OptionsOpen = true;
  QWidget* chunk = screen.Control("ChunkSizeFrame");
  chunk->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(chunk, Qt::Key_PageDown);  // 735 - 450
  QWidget* food = screen.Control("FoodSizeFrame");
  food->setFocus();
  QTest::keyClick(food, Qt::Key_Right);
  QTest::keyClick(food, Qt::Key_Return);
  EXPECT_FALSE(screen.globals.OptionsOpen);
  EXPECT_EQ(screen.globals.StepSize, 285);
  EXPECT_EQ(screen.game->Snake[0].Width(), 285);
  EXPECT_EQ(screen.game->Food[0].Width(), 270);
}

TEST(OptionsWindowKeys, KeysDuringAMouseDragMoveTheSizeAndLeaveTheDragOn) {
  OptionsOnScreen screen;
  Options& o = screen.Logic();
  QWidget* frame = screen.Control("ChunkSizeFrame");
  QTest::mousePress(frame, Qt::LeftButton, {}, Pixel(600, 600));
  QTest::keyClick(frame, Qt::Key_Right);
  EXPECT_EQ(o.Snake[0].Width(), 750);
  EXPECT_TRUE(o.DraggingChunk);
  QTest::mouseMove(frame, Pixel(1020, 600));
  EXPECT_EQ(o.Snake[0].Width(), 660);
  QTest::mouseRelease(frame, Qt::LeftButton, {}, Pixel(1020, 600));
  EXPECT_FALSE(o.DraggingChunk);
}

TEST(OptionsWindowFrame, HasNoCloseButtonAndRefusesToClose) {
  OptionsOnScreen screen;
  const Qt::WindowFlags flags = screen.window->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(screen.window->close());
  EXPECT_TRUE(screen.window->isVisible());
}

}  // namespace
}  // namespace snake::testing

namespace snake::testing {
namespace {

// What the player sees: each sample and the preview segment painted in its frame, also after moving.
TEST(OptionsPainting, SamplesAndThePreviewArePaintedWhereTheyAre) {
  OptionsOnScreen screen;
  Options& o = screen.Logic();
  auto colourAt = [&](const char* frame, const Shape& shape) {
    QWidget* w = screen.Control(frame);
    const QImage image = w->grab().toImage();
    return image.pixelColor(int((shape.Left() + shape.Width() / 2) / kTwipsPerPixel),
                            int((shape.Top() + shape.Height() / 2) / kTwipsPerPixel));
  };
  const QColor chunk(255, 255, 128), food(128, 255, 255);
  EXPECT_EQ(colourAt("ChunkSizeFrame", o.Snake[0]), chunk);
  EXPECT_EQ(colourAt("FoodSizeFrame", o.Food), food);
  EXPECT_EQ(colourAt("SpeedFrame", o.Snake[1]), chunk);
  o.Snake[1].SetLeft(3000);
  EXPECT_EQ(colourAt("SpeedFrame", o.Snake[1]), chunk) << "after a step of the preview";
  o.Snake[1].SetLeft(-735);
  o.Snake[1].SetLeft(0);
  EXPECT_EQ(colourAt("SpeedFrame", o.Snake[1]), chunk) << "after its wrap to the left edge";
}

// The Back button's face shows its own orange, not a pale shade of it.
TEST(OptionsPainting, BackButtonFaceIsOrange) {
  OptionsOnScreen screen;
  const QImage face = screen.Control("BackButton")->grab().toImage();
  int orange = 0;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) orange += face.pixelColor(x, y) == QColor(255, 128, 0);
  EXPECT_GT(orange, face.width() * face.height() / 2) << "of " << face.width() * face.height() << " pixels";
}

}  // namespace
}  // namespace snake::testing
