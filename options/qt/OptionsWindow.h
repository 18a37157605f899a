// The Options window on screen: four frames with the size samples, the preview and the two sliders, and
// the Back button. The window only draws and forwards input; everything it means lives in `Options`.
#pragma once
#include <QWidget>
#include <memory>

#include "engine/Module1.h"
#include "engine/Windows.h"
#include "options/Options.h"
#include "engine/Platform.h"

class QPushButton;
class QSlider;

namespace snake {

class OptionsFrame;

class OptionsWindow : public QWidget, public OptionsView {
  Q_OBJECT
 public:
  // Builds the window and its logic. Form_Load is left to whoever registers the window: it runs the
  // preview, which returns only when the preview is told to stop.
  OptionsWindow(Module1& globals, Platform& platform, Windows& windows, QWidget* parent = nullptr);
  ~OptionsWindow() override;

  Options& Logic() { return *logic_; }

  ShapeCanvas* ChunkSizeCanvas() override;
  ShapeCanvas* FoodSizeCanvas() override;
  ShapeCanvas* SpeedCanvas() override;

 protected:
  // The window has no close button, and a close forced on it anyway is refused: a preview loop may be
  // running on it.
  void closeEvent(QCloseEvent* event) override;

 private:
  OptionsFrame* ChunkSizeFrame;
  OptionsFrame* FoodSizeFrame;
  OptionsFrame* SpeedFrame;
  OptionsFrame* FoodCounterFrame;
  QSlider* FoodSlider;
  QSlider* SpeedSlider;
  QPushButton* BackButton;
  std::unique_ptr<Options> logic_;
};

}  // namespace snake
