// The High Scores and About windows on real widgets, and the program's pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "scores/qt/HighScoresWindow.h"
#include "shell/AboutWindow.h"
#include "shell/Icons.h"
#include "shell/Twips.h"

namespace snake {
namespace {

// Delivers the pending deferred-delete events at once, so that a window that scheduled its own
// deletion is gone before the next check; the QPointer fixtures then read null.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Focus and key checks depend on the window being active. An ASSERT failure inside this void
// helper ends only the helper, not the calling test.
void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// A picture as the screen shows it: premultiplied, so a see-through pixel is the same whatever colour it hides.
QImage Seen(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// Row texts in display order, so a whole list can be compared with one QStringList.
QStringList Rows(const QListWidget* list) {
  QStringList rows;
  for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
  return rows;
}

// Slot 0 holds a name and score that must never appear in the window (checked by the refill test).
// Slots 1 to 10 become rows 0 to 9, and each carries its own slot number as its third field.
HighScoreArray FirstRunTable() {
  HighScoreArray table{};
  table[0] = {"only ends the ranking", 99999, 0};
  for (int p = 1; p <= 10; ++p) table[p] = {"Quorl", 0, p};
  return table;
}

// ---------------------------------------------------------------------------------------------------
// High Scores

class HighScoresWindowTest : public ::testing::Test {
 protected:
  // The QPointer turns null when the window destroys itself on close, so TearDown then deletes a
  // null pointer, which does nothing, instead of deleting it twice.
  QPointer<HighScoresWindow> window = new HighScoresWindow();
  void TearDown() override { delete window.data(); }
};

// Fill must leave each item's alignment as a new QListWidgetItem has it. Both lists are compared
// against that default, not against a fixed left or right.
TEST_F(HighScoresWindowTest, FirstRunListsTenQuorlsScoringZeroInTheDefaultAlignment) {
  window->Fill(FirstRunTable());
  EXPECT_EQ(Rows(window->NamesBox), QStringList(10, QStringLiteral("Quorl")));
  EXPECT_EQ(Rows(window->ScoresBox), QStringList(10, QStringLiteral("0")));
  // A freshly made item's alignment data is the platform default the rows are expected to keep.
  const QVariant platformDefault = QListWidgetItem().data(Qt::TextAlignmentRole);
  for (QListWidget* list : {window->NamesBox, window->ScoresBox})
    for (int r = 0; r < 10; ++r)
      EXPECT_EQ(list->item(r)->data(Qt::TextAlignmentRole), platformDefault)
          << list->objectName().toStdString() << " row " << r;
}

// Enter presses the focused Back as Space does, though Back is not the default button.
TEST(HighScoresWindowKeys, EnterOrSpaceOnTheFocusedBackHidesTheWindow) {
  // Each key gets a new window, because the previous key has already hidden its own.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    HighScoresWindow window;
    ShowActive(&window);
    // The window must open with Back focused, as it would after a real show.
    ASSERT_TRUE(window.BackButton->hasFocus());
    QTest::keyClick(window.BackButton, key);
    EXPECT_FALSE(window.isVisible());
  }
  // Enter in a list presses nothing.
  HighScoresWindow window;
  // Because Back is neither default nor autoDefault, Return typed in a list reaches no button and
  // the window stays shown.
  ShowActive(&window);
  window.NamesBox->setFocus();
  QTest::keyClick(window.NamesBox, Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
}

// The table is filled three times: the first-run table, then the edited one twice. Ten rows
// afterwards prove that Fill replaces rows instead of appending them.
TEST_F(HighScoresWindowTest, RefillReplacesEveryRowPositionByPosition) {
  window->Fill(FirstRunTable());
  HighScoreArray table = FirstRunTable();
  // These are the UTF-8 bytes that row 0 must show as the single character U+00EB, so names are
  // read as UTF-8. The score 2147483647 is the largest int and must print in full.
  table[1] = {"Zo\xC3\xAB", 2147483647, 1};
  table[2] = {"", 1500, 2};  // a player who gave no name
  table[3] = {"  spaced  ", 34, 3};
  // A negative score has to come out as "-7", unchanged.
  table[10] = {"Last", -7, 10};
  window->Fill(table);
  // The second Fill with the same table must give the same rows, not twenty.
  window->Fill(table);

  const QStringList names = Rows(window->NamesBox), scores = Rows(window->ScoresBox);
  ASSERT_EQ(names.size(), 10);
  ASSERT_EQ(scores.size(), 10);
  EXPECT_EQ(names[0], QStringLiteral("Zo\u00EB"));
  EXPECT_EQ(scores[0], QStringLiteral("2147483647"));
  EXPECT_EQ(names[1], QString());
  EXPECT_EQ(scores[1], QStringLiteral("1500"));
  EXPECT_EQ(names[2], QStringLiteral("  spaced  "));
  EXPECT_EQ(names[9], QStringLiteral("Last"));
  EXPECT_EQ(scores[9], QStringLiteral("-7"));
  // Slot 0 is never shown, even after two refills.
  EXPECT_FALSE(names.contains(QStringLiteral("only ends the ranking")));
}

// Row 9's rectangle must lie inside the viewport with no vertical scroll bar. The press test below
// relies on this to find empty space under row 9.
TEST_F(HighScoresWindowTest, AllTenRowsShowWithoutScrolling) {
  window->Fill(FirstRunTable());
  ShowActive(window);
  for (QListWidget* list : {window->NamesBox, window->ScoresBox}) {
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(9))))
        << list->objectName().toStdString();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << list->objectName().toStdString();
  }
}

// One case of the press test: which list is pressed, looked up by its object name, and where.
struct ListPress {
  const char* list;
  bool onRow;  // a row, or the empty part below the rows
};
// gtest uses this to print the case in failure messages instead of raw bytes.
void PrintTo(const ListPress& p, std::ostream* os) {
  *os << p.list << (p.onRow ? ", on a row" : ", below the rows");
}

class HighScoresPress : public HighScoresWindowTest, public ::testing::WithParamInterface<ListPress> {};

TEST_P(HighScoresPress, LeavesNoRowSelectedAndTheFocusOnBack) {
  window->Fill(FirstRunTable());
  ShowActive(window);
  // findChild matches object names, so "NamesBox" and "ScoresBox" must be the lists' object names
  // for the lookup to work.
  QListWidget* list = window->findChild<QListWidget*>(QString::fromLatin1(GetParam().list));
  // The other list gets current row 4 so that the final check can show a press on one list leaves
  // the other alone.
  QListWidget* other = list == window->NamesBox ? window->ScoresBox : window->NamesBox;
  other->setCurrentRow(4);
  list->setFocus();
  ASSERT_TRUE(list->hasFocus());

  // On a row, the press lands at the centre of row 2. Otherwise it lands 2 pixels below row 9's
  // bottom edge at mid-width, which the next line asserts hits no item.
  const QPoint at = GetParam().onRow
                        ? list->visualItemRect(list->item(2)).center()
                        : QPoint(list->viewport()->width() / 2, list->visualItemRect(list->item(9)).bottom() + 2);
  ASSERT_EQ(list->indexAt(at).isValid(), GetParam().onRow);

  // Already on the press, the list must lose its current row and selection and hand focus to Back.
  QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_TRUE(window->BackButton->hasFocus());

  // Focus goes back to the list before the release, so the release must clear the row and move
  // focus to Back on its own, without relying on the press.
  list->setFocus();
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_TRUE(window->BackButton->hasFocus());

  // Each handler minds its own list only.
  EXPECT_EQ(other->currentRow(), 4);
}

// The empty prefix leaves test names as in HighScoresPress/NamesBoxRow or
// HighScoresPress/ScoresBoxEmptyPart.
INSTANTIATE_TEST_SUITE_P(, HighScoresPress,
                         ::testing::Values(ListPress{"NamesBox", true}, ListPress{"NamesBox", false},
                                           ListPress{"ScoresBox", true}, ListPress{"ScoresBox", false}),
                         [](const auto& info) {
                           return std::string(info.param.list) + (info.param.onRow ? "Row" : "EmptyPart");
                         });

// Starting on Back, three Tabs must visit NamesBox, then ScoresBox, then wrap round to Back.
TEST_F(HighScoresWindowTest, OpensWithBackFocusedAndTabsThroughBothLists) {
  ShowActive(window);
  EXPECT_TRUE(window->BackButton->hasFocus());
  const QList<QWidget*> order{window->NamesBox, window->ScoresBox, window->BackButton};
  for (QWidget* next : order) {
    // Tab goes to whichever widget has focus now, so each step starts from where the last one left
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

// Equal minimum and maximum sizes make the window fixed. The expected size is given in twips and
// converted through PixelsX and PixelsY for this window's screen.
TEST_F(HighScoresWindowTest, IsAFixedToolWindowOfItsSizeWithoutMinimizeOrMaximize) {
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);  // kept out of the taskbar
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->size(), QSize(PixelsX(window, 4680), PixelsY(window, 3195)));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("High Scores"));
  // Neither flag may be set. Otherwise Return pressed in a list would press Back, against the keys
  // test above.
  EXPECT_FALSE(window->BackButton->isDefault() || window->BackButton->autoDefault());
}

// Back only hides the window, which must survive the deferred deletes with its ten rows. close()
// must leave it destroyed once they run.
TEST_F(HighScoresWindowTest, BackHidesAndKeepsTheListsWhileTheCloseButtonDestroys) {
  window->Fill(FirstRunTable());
  ShowActive(window);
  QTest::mouseClick(window->BackButton, Qt::LeftButton);
  RunDeferredDeletes();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->NamesBox->count(), 10);

  ShowActive(window);
  window->close();
  RunDeferredDeletes();
  EXPECT_TRUE(window.isNull());
}

// ---------------------------------------------------------------------------------------------------
// About

const QString kWhatItIs = QStringLiteral(
    "An Enjoyable game that unfortunatly bores extremely quickly. This game is freeware please give it to "
    "all your friends and look out for my other games that are a hell of a lot better.");
// Together with kWhatItIs, this pins down the exact opening and closing text of the About
// description.
const QString kHowToPlay = QStringLiteral(
    "You must capture the blue food to make your snake grow. Use the cursor keys to direct it. Your score is "
    "calculated from the options you choose and the number of chunks you manage to give your snake.");

// The layout must be kWhatItIs, one blank, a contact piece, exactly 160 blanks, then kHowToPlay.
TEST(AboutWindowText, DescriptionIsItsFourPiecesWithExactly160BlanksBeforeTheInstructions) {
  const QString text = AboutWindow::DescriptionText();
  ASSERT_TRUE(text.startsWith(kWhatItIs + QLatin1Char(' ')));
  ASSERT_TRUE(text.endsWith(kHowToPlay));
  // This takes what lies between the first piece plus its single blank and kHowToPlay. For text of
  // length 500 with pieces of 150 and 170, it takes 179 characters starting at 151.
  const QString between = text.mid(kWhatItIs.size() + 1, text.size() - kWhatItIs.size() - 1 - kHowToPlay.size());
  // The contact is what remains once the 160 trailing blanks are cut off. The checks below ensure
  // those are blanks and the contact does not end in one.
  const QString contact = between.chopped(160);
  EXPECT_EQ(between.right(160), QString(160, QLatin1Char(' ')));
  ASSERT_FALSE(contact.isEmpty());
  EXPECT_NE(contact.front(), QLatin1Char(' '));  // one blank after the first piece, not more
  EXPECT_NE(contact.back(), QLatin1Char(' '));   // so the run is exactly 160
  EXPECT_TRUE(contact.endsWith(QLatin1Char('.')));
  EXPECT_FALSE(text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')));
  // The contact text must hold no e-mail address or web link.
  EXPECT_FALSE(contact.contains(QLatin1Char('@')) || contact.contains(QStringLiteral("http")));

  AboutWindow window;
  // The label must show the text unchanged, not wrapped or trimmed into a different string.
  EXPECT_EQ(window.ShownDescription(), text);
}

class AboutWindowTest : public ::testing::Test {
 protected:
  QPointer<AboutWindow> window = new AboutWindow();
  void TearDown() override { delete window.data(); }
};

// The version label is set when the window is built, so it is already right before the first show
// and stays the same after it.
TEST_F(AboutWindowTest, VersionIsInPlaceBeforeTheWindowIsFirstSeen) {
  EXPECT_EQ(window->lblVersion->text(), QStringLiteral(SNAKE_VERSION_TEXT));
  ShowActive(window);
  EXPECT_EQ(window->lblVersion->text(), QStringLiteral(SNAKE_VERSION_TEXT));
}

// A way of dismissing the About window, given by key or by clicking OK.
struct Dismissal {
  const char* name;
  Qt::Key key;  // Qt::Key_unknown: a click on OK
};
void PrintTo(const Dismissal& d, std::ostream* os) { *os << d.name; }

class AboutDismissal : public AboutWindowTest, public ::testing::WithParamInterface<Dismissal> {};

// Every dismissal must hide the window without destroying it, even after deferred deletes run.
TEST_P(AboutDismissal, HidesTheWindowAndKeepsIt) {
  ShowActive(window);
  ASSERT_TRUE(window->cmdOK->hasFocus());
  if (GetParam().key == Qt::Key_unknown)
    QTest::mouseClick(window->cmdOK, Qt::LeftButton);
  else
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
  RunDeferredDeletes();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());

  // Shown again it is the same window, not loaded afresh.
  window->lblVersion->setText(QStringLiteral("kept"));
  ShowActive(window);
  EXPECT_EQ(window->lblVersion->text(), QStringLiteral("kept"));
}

INSTANTIATE_TEST_SUITE_P(, AboutDismissal,
                         ::testing::Values(Dismissal{"Esc", Qt::Key_Escape}, Dismissal{"Return", Qt::Key_Return},
                                           Dismissal{"Enter", Qt::Key_Enter},
                                           Dismissal{"OK", Qt::Key_unknown}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing destroys the window, and the next one built shows the version again from scratch.
TEST_F(AboutWindowTest, CloseButtonDestroysItAndTheNextOneLoadsAgain) {
  ShowActive(window);
  window->close();
  RunDeferredDeletes();
  ASSERT_TRUE(window.isNull());

  window = new AboutWindow();
  EXPECT_EQ(window->lblVersion->text(), QStringLiteral(SNAKE_VERSION_TEXT));
}

// The window must be a non-modal fixed tool window of 5730 x 3780 twips with no minimize or
// maximize buttons.
TEST_F(AboutWindowTest, IsAFixedToolDialogWithTheIconTheLineAndBothPointers) {
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window->size(), QSize(PixelsX(window, 5730), PixelsY(window, 3780)));
  EXPECT_FALSE(window->isModal());

  // Both sides are premultiplied, so see-through pixels compare equal whatever colour they hide.
  EXPECT_EQ(Seen(window->picIcon->pixmap().toImage()), Seen(WindowIconImage()));
  const auto pointerOf = [](const QWidget* w) { return Seen(w->cursor().pixmap().toImage()); };
  // The window uses pointer A and the icon uses pointer B. The description label must show the
  // window's pointer, not one of its own.
  EXPECT_EQ(pointerOf(window), Seen(PointerImage(PointerPicture::A, 32)));
  EXPECT_EQ(pointerOf(window->picIcon), Seen(PointerImage(PointerPicture::B, 32)));
  EXPECT_EQ(pointerOf(window->lblDescription), pointerOf(window));

  // The orange line across the red window, where the layout puts it.
  const QImage shot = window->grab().toImage();
  // The line is probed at 2880 twips down and 2000 across. Two pixels above it must be the red
  // window, and at 5500 across on the same row the line must already have ended.
  const int y = PixelsY(window, 2880), x = PixelsX(window, 2000);
  EXPECT_EQ(shot.pixelColor(x, y), QColor(255, 128, 0));
  EXPECT_EQ(shot.pixelColor(x, y - 2), QColor(192, 0, 0));
  EXPECT_EQ(shot.pixelColor(PixelsX(window, 5500), y), QColor(192, 0, 0));
}

// ---------------------------------------------------------------------------------------------------
// Pictures

struct Picture {
  // The case name, which is also the generated test name.
  const char* name;
  QImage (*make)();  // made inside the test: after the application exists
  // Expected width and height in pixels; every picture is square.
  int size;
  int colours;  // at most, in its colour table
};
// Gives readable failure messages, such as "PointerA16, 16 px, 16 colours".
void PrintTo(const Picture& p, std::ostream* os) {
  *os << p.name << ", " << p.size << " px, " << p.colours << " colours";
}

// A pixel counts as see-through only when its alpha is exactly 0.
bool Transparent(const QImage& image, int x, int y) { return image.pixelColor(x, y).alpha() == 0; }

// Looks at the 3 x 3 pixels around the point and skips those outside the image. At (0,0) only
// (0,0), (1,0), (0,1) and (1,1) are checked. A pixel counts when its alpha is at least 128.
bool OpaqueNear(const QImage& image, QPoint at) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (image.rect().contains(p) && image.pixelColor(p).alpha() >= 128) return true;
    }
  return false;
}

// Counts the palette indices actually used by pixels, which can be fewer than the colour table's
// length.
int DistinctIndices(const QImage& image) {
  QSet<int> used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) used.insert(image.pixelIndex(x, y));
  return static_cast<int>(used.size());
}

class PictureDepth : public ::testing::TestWithParam<Picture> {};

// Each picture must be square at its own size, 8-bit indexed, within its colour budget, and drawn
// on a see-through background.
TEST_P(PictureDepth, HasItsSizeAndDepthOnATransparentBackground) {
  const QImage image = GetParam().make();
  ASSERT_EQ(image.size(), QSize(GetParam().size, GetParam().size));
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_LE(image.colorCount(), GetParam().colours);
  // Each colour see-through or opaque: an indexed picture on an old desktop has nothing in between.
  for (QRgb colour : image.colorTable()) EXPECT_TRUE(qAlpha(colour) == 0 || qAlpha(colour) == 255) << qAlpha(colour);
  // At least four different indices must be used.
  EXPECT_GE(DistinctIndices(image), 4);  // something drawn, not a blot
  // See-through corners (pointer A's nose is its top-left pixel) and something opaque in the middle.
  const int last = image.width() - 1;
  // Each bool adds 0 or 1, so at least three of the four corners must be see-through and one may
  // be opaque.
  const int corners = Transparent(image, 0, 0) + Transparent(image, last, 0) + Transparent(image, 0, last) +
                      Transparent(image, last, last);
  EXPECT_GE(corners, 3);
  bool opaqueMiddle = false;
  // This scans the middle half: on a 32-pixel picture, columns and rows 8 to 23.
  for (int y = image.height() / 4; y < 3 * image.height() / 4; ++y)
    for (int x = image.width() / 4; x < 3 * image.width() / 4; ++x)
      opaqueMiddle = opaqueMiddle || image.pixelColor(x, y).alpha() == 255;
  EXPECT_TRUE(opaqueMiddle);
}

// The window icon may use up to 256 colours and the pointers up to 16. Each pointer is tested at
// 16, 32 and 64 pixels.
INSTANTIATE_TEST_SUITE_P(
    , PictureDepth,
    ::testing::Values(Picture{"WindowIcon", [] { return WindowIconImage(); }, 32, 256},
                      Picture{"WindowIcon64", [] { return WindowIconImage(64); }, 64, 256},
                      Picture{"PointerA32", [] { return PointerImage(PointerPicture::A, 32); }, 32, 16},
                      Picture{"PointerA16", [] { return PointerImage(PointerPicture::A, 16); }, 16, 16},
                      Picture{"PointerA64", [] { return PointerImage(PointerPicture::A, 64); }, 64, 16},
                      Picture{"PointerB32", [] { return PointerImage(PointerPicture::B, 32); }, 32, 16},
                      Picture{"PointerB16", [] { return PointerImage(PointerPicture::B, 16); }, 16, 16},
                      Picture{"PointerB64", [] { return PointerImage(PointerPicture::B, 64); }, 64, 16}),
    [](const auto& info) { return std::string(info.param.name); });

// More than 16 indices means the icon really needs an 8-bit palette. The icon carries exactly 32
// and 64 pixel sizes, in that order, and a size such as 48 gives a null image.
TEST(Pictures, IconNeedsMoreThanSixteenColoursAndComesAtBothSizes) {
  EXPECT_GT(DistinctIndices(WindowIconImage()), 16);
  EXPECT_EQ(WindowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
  EXPECT_EQ(WindowIconPicture().size(), QSize(32, 32));
  EXPECT_TRUE(WindowIconImage(48).isNull());
  EXPECT_TRUE(PointerImage(PointerPicture::A, 48).isNull());
}

// At each size, A and B must be different pictures, and each cursor's hot spot must be the one
// declared for its picture.
TEST(Pictures, PointersAreTwoDifferentPicturesThatPointAtWhatTheyShow) {
  for (int size : {32, 16, 64})
    EXPECT_NE(PointerImage(PointerPicture::A, size), PointerImage(PointerPicture::B, size)) << size;
  EXPECT_EQ(PointerA().shape(), Qt::BitmapCursor);
  EXPECT_EQ(PointerA().hotSpot(), PointerHotSpot(PointerPicture::A));
  EXPECT_EQ(PointerB().hotSpot(), PointerHotSpot(PointerPicture::B));
  // The hot spot lies on the picture, not on the see-through around it, at every size.
  for (PointerPicture p : {PointerPicture::A, PointerPicture::B})
    for (int size : {32, 16, 64}) {
      // The hot spot is declared for 32 pixels and scaled to the size tested. A hot spot of (4,6)
      // would become (2,3) at 16 and (8,12) at 64.
      const QPoint hot = PointerHotSpot(p) * size / 32;
      EXPECT_TRUE(OpaqueNear(PointerImage(p, size), hot)) << size << " px, hot spot " << hot.x() << "," << hot.y();
    }
}

// Steps of colour (a red, green, blue and alpha difference above 240 in all) between neighbours inside
// the image's 2 x 2 blocks: none where a 32-pixel picture was stretched to 64, either by repeating its
// pixels or by blending them.
int SharpStepsInsideBlocks(const QImage& picture) {
  // Premultiplying first makes two see-through pixels of different hidden colours count as no
  // step.
  const QImage image = Seen(picture);
  // The four channel differences are summed. Pure black against pure white scores 765, which is a
  // step; two close shades are not.
  const auto step = [&](QPoint a, QPoint b) {
    const QRgb p = image.pixel(a), q = image.pixel(b);
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
               std::abs(qAlpha(p) - qAlpha(q)) > 240;
  };
  int steps = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x + 1 < image.width(); x += 2) steps += step({x, y}, {x + 1, y}) + step({y, x}, {y, x + 1});
  return steps;
}

// At twice the pixels every picture is its own 64 x 64 drawing, sharper than the 32 stretched.
TEST(Pictures, AtTwiceThePixelsEachPictureIsItsSixtyFourPixelDrawing) {
  // The 32-pixel picture is stretched to 64 x 64 both ways, by repeating pixels and by smoothing,
  // as the two ways a 64 view could be faked.
  const auto stretched = [](const QImage& image, Qt::TransformationMode mode) {
    return Seen(image).scaled(64, 64, Qt::IgnoreAspectRatio, mode);
  };
  struct Shown {
    const char* name;
    QImage shown;
    QImage at32;
  };
  const QImage icon = WindowIconImage(32);
  // Each picture is asked for at ratio 2 through every path the program shows it by: the picture,
  // the icon's title pixmap, and both cursors.
  const Shown pictures[] = {
      {"window icon", WindowIconPicture(2).toImage(), icon},
      {"window icon in the title", WindowIcon().pixmap(QSize(32, 32), 2).toImage(), icon},
      {"pointer A", MakePointer(PointerPicture::A, 2).pixmap().toImage(), PointerImage(PointerPicture::A, 32)},
      {"pointer B", MakePointer(PointerPicture::B, 2).pixmap().toImage(), PointerImage(PointerPicture::B, 32)}};
  for (const Shown& picture : pictures) {
    SCOPED_TRACE(picture.name);
    ASSERT_EQ(picture.shown.size(), QSize(64, 64));
    const int fast = SharpStepsInsideBlocks(stretched(picture.at32, Qt::FastTransformation));
    const int smooth = SharpStepsInsideBlocks(stretched(picture.at32, Qt::SmoothTransformation));
    // The real drawing must beat the better stretch by a wide margin. If smoothing gives 3 steps
    // and repeating gives 0, it needs more than 62.
    EXPECT_GT(SharpStepsInsideBlocks(picture.shown), 50 + 4 * std::max(fast, smooth)) << fast << " " << smooth;
  }
}

// Twice the pixels (QT_SCALE_FACTOR=2, a test of its own) and once: the icon in the About window, the
// window icon and the pointers are the drawing made for the screen's pixels, never a stretched one.
TEST(ScreenPixels, IconAndPointersAreDrawnForTheScreensPixelRatio) {
  // The same test runs once at ratio 1 and once with QT_SCALE_FACTOR=2.
  const qreal ratio = qApp->devicePixelRatio();
  // Any ratio above 1 selects the 64-pixel drawing; there is no drawing in between.
  const int drawn = ratio > 1 ? 64 : 32;
  SCOPED_TRACE("device pixel ratio " + std::to_string(ratio));

  AboutWindow about;
  const QPixmap shown = about.picIcon->pixmap();
  // Above ratio 1 the pixmap carries a ratio of exactly 2, so its logical size stays 32 x 32 as
  // checked two lines below.
  EXPECT_EQ(shown.devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
  EXPECT_EQ(Seen(shown.toImage()), Seen(WindowIconImage(drawn)));
  EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(32, 32));

  EXPECT_EQ(Seen(WindowIcon().pixmap(QSize(32, 32), ratio).toImage()), Seen(WindowIconImage(drawn)));

  // Each cursor is paired with its picture, so one loop checks both against the drawing for this
  // ratio.
  for (const auto& [pointer, picture] : {std::pair{PointerA(), PointerPicture::A}, {PointerB(), PointerPicture::B}}) {
    EXPECT_EQ(Seen(pointer.pixmap().toImage()), Seen(PointerImage(picture, drawn)));
    EXPECT_EQ(pointer.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    // drawn / 32 is 1 or 2, so the hot spot doubles together with the 64-pixel drawing.
    EXPECT_EQ(pointer.hotSpot(), PointerHotSpot(picture) * (drawn / 32));
  }
}

}  // namespace
}  // namespace snake
