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
  setWindowTitle(QStringLiteral("Options"));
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
  chunkSizeFrame_ = frame("ChunkSizeFrame", QStringLiteral("Chunk Size"), 240, 360, 2535, 2535);
  foodSizeFrame_ = frame("FoodSizeFrame", QStringLiteral("Food Size"), 3480, 360, 2535, Options::kFoodSizeFrameHeight);
  speedFrame_ = frame("SpeedFrame", QStringLiteral("Speed"), 240, 3000, Options::kSpeedFrameWidth,
                      Options::kSpeedFrameHeight);
  foodCounterFrame_ = frame("FoodCounterFrame", QStringLiteral("Amount of food"), 6240, 360, 1455, 6015);

  foodSlider_ = new QSlider(Qt::Vertical, foodCounterFrame_);
  foodSlider_->setObjectName(QStringLiteral("FoodSlider"));
  PlaceInTwips(foodSlider_, 600, 360, 375, 5415);
  foodSlider_->setRange(1, 20);
  foodSlider_->setSingleStep(1);
  foodSlider_->setPageStep(5);
  foodSlider_->setTickInterval(1);
  foodSlider_->setTickPosition(QSlider::TicksRight);

  speedSlider_ = new QSlider(Qt::Horizontal, speedFrame_);
  speedSlider_->setObjectName(QStringLiteral("SpeedSlider"));
  PlaceInTwips(speedSlider_, 240, 2760, 5175, 375);
  speedSlider_->setRange(1, 200);
  speedSlider_->setSingleStep(1);
  speedSlider_->setPageStep(5);
  speedSlider_->setTickInterval(10);
  speedSlider_->setTickPosition(QSlider::TicksBelow);

  backButton_ = new QPushButton(QStringLiteral("Back"), this);
  backButton_->setObjectName(QStringLiteral("BackButton"));
  PlaceInTwips(backButton_, 6840, 6600, 855, 495);
  QPalette buttonColours = backButton_->palette();
  buttonColours.setColor(QPalette::Button, LongColor(kBackButtonColor));
  buttonColours.setColor(QPalette::ButtonText, Qt::black);
  backButton_->setPalette(buttonColours);
  // The desktop's style shades a button's colour into a pale gradient; the plain style paints the face
  // in the colour itself.
  DrawDottedFocus(backButton_, QStringLiteral("Windows"));
  for (QWidget* slider : {foodSlider_, speedSlider_}) DrawDottedFocus(slider);
  backButton_->setDefault(true);
  // A plain window has no default button of its own: Enter presses Back wherever the focus is.
  for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, backButton_, &QPushButton::click);
  }

  foodSlider_->setAccessibleName(foodCounterFrame_->Caption());
  speedSlider_->setAccessibleName(speedFrame_->Caption());

  // The size editors come after the old controls, so the old order and first focus stay.
  setTabOrder(foodSlider_, speedSlider_);
  setTabOrder(speedSlider_, backButton_);
  setTabOrder(backButton_, chunkSizeFrame_);
  setTabOrder(chunkSizeFrame_, foodSizeFrame_);
  foodSlider_->setFocus();

  logic_ = std::make_unique<Options>(globals, platform, windows, *this);
  Options& logic = *logic_;

  chunkSizeFrame_->OnMouse(
      [&logic](int16_t b, int16_t s, float x, float y) { logic.ChunkSizeFrame_MouseDown(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.ChunkSizeFrame_MouseMove(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.ChunkSizeFrame_MouseUp(b, s, x, y); });
  foodSizeFrame_->OnMouse(
      [&logic](int16_t b, int16_t s, float x, float y) { logic.FoodSizeFrame_MouseDown(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.FoodSizeFrame_MouseMove(b, s, x, y); },
      [&logic](int16_t b, int16_t s, float x, float y) { logic.FoodSizeFrame_MouseUp(b, s, x, y); });
  chunkSizeFrame_->EditSize({[&logic](int16_t key, int16_t shift) { logic.ChunkSizeFrame_KeyDown(key, shift); },
                             [&logic] { return ToLong(logic.Snake[0].Width()); },
                             [&logic](int32_t size) { logic.DragChunkSizeTo(size); }, Options::kChunkSizeLeast,
                             Options::kChunkSizeMost, Options::kSizeKeyStep});
  foodSizeFrame_->EditSize({[&logic](int16_t key, int16_t shift) { logic.FoodSizeFrame_KeyDown(key, shift); },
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
  pair(foodSlider_, logic.FoodSlider);
  pair(speedSlider_, logic.SpeedSlider);

  connect(backButton_, &QPushButton::clicked, this, [&logic] { logic.BackButton_Click(); });
  CentreOnScreen(this);
}

OptionsWindow::~OptionsWindow() = default;

ShapeCanvas* OptionsWindow::ChunkSizeCanvas() { return chunkSizeFrame_; }
ShapeCanvas* OptionsWindow::FoodSizeCanvas() { return foodSizeFrame_; }
ShapeCanvas* OptionsWindow::SpeedCanvas() { return speedFrame_; }

void OptionsWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace snake
