#include "options/qt/OptionsWindow.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

#include "engine/Numbers.h"
#include "options/qt/OptionsFrame.h"
#include "shell/Forms.h"
#include "shell/Icons.h"
#include "shell/Twips.h"

namespace snake {

namespace {

constexpr int32_t kBackButtonColor = Rgb(255, 128, 0);

}  // namespace

OptionsWindow::OptionsWindow(Module1& globals, Platform& platform, Windows& windows, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Options"));
  //: The Options window's title.
  setWindowTitle(tr("Options"));
  setWindowIcon(WindowIcon());
  FillBackground(this, kOptionsBackColor);
  FitFixedToScreen(this, 7935, 7245);
  // The layout was drawn for a small 8-point face: "Amount of food" must fit its narrow frame.
  UseOldDesktopFace(this);

  auto frame = [this](const char* name, const QString& caption, double left, double top, double width,
                      double height) {
    auto* f = new OptionsFrame(caption, this);
    f->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(f, left, top, width, height);
    return f;
  };
  //: A frame's caption, on one line in its top border: the frame is about 170 pixels wide. The size of
  //: one segment of the snake.
  ChunkSizeFrame = frame("ChunkSizeFrame", tr("Chunk Size"), 240, 360, 2535, 2535);
  //: A frame's caption, on one line in its top border: the frame is about 170 pixels wide.
  FoodSizeFrame = frame("FoodSizeFrame", tr("Food Size"), 3480, 360, 2535, Options::kFoodSizeFrameHeight);
  //: A frame's caption, on one line in its top border. How fast the snake moves.
  SpeedFrame = frame("SpeedFrame", tr("Speed"), 240, 3000, Options::kSpeedFrameWidth, Options::kSpeedFrameHeight);
  //: A frame's caption, on one line in its top border: the frame is only about 95 pixels wide, so this
  //: must stay as short as the English. How many food items lie on the field.
  FoodCounterFrame = frame("FoodCounterFrame", tr("Amount of food"), 6240, 360, 1455, 6015);

  FoodSlider = new QSlider(Qt::Vertical, FoodCounterFrame);
  FoodSlider->setObjectName(QStringLiteral("FoodSlider"));
  PlaceInTwips(FoodSlider, 600, 360, 375, 5415);
  FoodSlider->setRange(1, 20);
  FoodSlider->setSingleStep(1);
  FoodSlider->setPageStep(5);
  FoodSlider->setTickInterval(1);
  FoodSlider->setTickPosition(QSlider::TicksRight);

  SpeedSlider = new QSlider(Qt::Horizontal, SpeedFrame);
  SpeedSlider->setObjectName(QStringLiteral("SpeedSlider"));
  PlaceInTwips(SpeedSlider, 240, 2760, 5175, 375);
  SpeedSlider->setRange(1, 200);
  SpeedSlider->setSingleStep(1);
  SpeedSlider->setPageStep(5);
  SpeedSlider->setTickInterval(10);
  SpeedSlider->setTickPosition(QSlider::TicksBelow);

  //: A small button that closes Options and goes back to the game: keep it short.
  BackButton = new QPushButton(tr("Back"), this);
  BackButton->setObjectName(QStringLiteral("BackButton"));
  PlaceInTwips(BackButton, 6840, 6600, 855, 495);
  QPalette buttonColours = BackButton->palette();
  buttonColours.setColor(QPalette::Button, LongColor(kBackButtonColor));
  buttonColours.setColor(QPalette::ButtonText, Qt::black);
  BackButton->setPalette(buttonColours);
  // The desktop's style shades a button's colour into a pale gradient; the plain style paints the face
  // in the colour itself.
  DrawDottedFocus(BackButton, QStringLiteral("Windows"));
  for (QWidget* slider : {FoodSlider, SpeedSlider}) DrawDottedFocus(slider);
  BackButton->setDefault(true);
  // A plain window has no default button of its own: Enter presses Back wherever the focus is.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, BackButton, &QPushButton::click);
  }

  FoodSlider->setAccessibleName(FoodCounterFrame->Caption());
  SpeedSlider->setAccessibleName(SpeedFrame->Caption());

  // The size editors come after the old controls, so the old order and first focus stay.
  setTabOrder(FoodSlider, SpeedSlider);
  setTabOrder(SpeedSlider, BackButton);
  setTabOrder(BackButton, ChunkSizeFrame);
  setTabOrder(ChunkSizeFrame, FoodSizeFrame);
  FoodSlider->setFocus();

  logic_ = std::make_unique<Options>(globals, platform, windows, *this);
  Options& logic = *logic_;

  ChunkSizeFrame->OnMouse(
      [&logic](int16_t b, int16_t s, float x, float y) { logic.ChunkSizeFrame_MouseDown(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.ChunkSizeFrame_MouseMove(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.ChunkSizeFrame_MouseUp(b, s, x, y); });
  FoodSizeFrame->OnMouse(
      [&logic](int16_t b, int16_t s, float x, float y) { logic.FoodSizeFrame_MouseDown(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.FoodSizeFrame_MouseMove(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.FoodSizeFrame_MouseUp(b, s, x, y); });
  ChunkSizeFrame->EditSize({[&logic](int16_t key, int16_t shift) { logic.ChunkSizeFrame_KeyDown(key, shift); },
                            [&logic] { return ToLong(logic.Snake[0].Width()); },
                            [&logic](int32_t size) { logic.DragChunkSizeTo(size); }, Options::kChunkSizeLeast,
                            Options::kChunkSizeMost, Options::kSizeKeyStep});
  FoodSizeFrame->EditSize({[&logic](int16_t key, int16_t shift) { logic.FoodSizeFrame_KeyDown(key, shift); },
                           [&logic] { return ToLong(logic.Food.Width()); },
                           [&logic](int32_t size) { logic.DragFoodSizeTo(size); }, Options::kFoodSizeLeast,
                           Options::kFoodSizeMost, Options::kSizeKeyStep});

  // Each on-screen slider and its value move together; a value the game writes moves the control
  // without coming back as the player's change.
  auto pair = [](QSlider* control, Slider& model) {
    control->setValue(model.Value());
    model.OnShow = [control](int32_t value) {
      const QSignalBlocker quiet(control);
      control->setValue(value);
    };
    connect(control, &QSlider::valueChanged, control, [&model](int value) { model.SetValue(value); });
  };
  pair(FoodSlider, logic.FoodSlider);
  pair(SpeedSlider, logic.SpeedSlider);

  connect(BackButton, &QPushButton::clicked, this, [&logic] { logic.BackButton_Click(); });
  CentreOnScreen(this);
}

OptionsWindow::~OptionsWindow() = default;

ShapeCanvas* OptionsWindow::ChunkSizeCanvas() { return ChunkSizeFrame; }
ShapeCanvas* OptionsWindow::FoodSizeCanvas() { return FoodSizeFrame; }
ShapeCanvas* OptionsWindow::SpeedCanvas() { return SpeedFrame; }

void OptionsWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace snake
