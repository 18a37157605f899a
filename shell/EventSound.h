// The desktop's bell as an event sound through the user's sound server (libcanberra and the freedesktop
// sound theme), for a platform whose Qt has no bell of its own: Qt's Wayland platform has none.
#pragma once
#include <QTimer>

struct ca_context;
struct _DConfClient;

namespace snake {

class EventSound {
 public:
  EventSound();
  ~EventSound();
  EventSound(const EventSound&) = delete;
  EventSound& operator=(const EventSound&) = delete;

  // Plays the bell unless the desktop has event sounds turned off.
  void Bell();

 private:
  // The connection to the sound server stays from a bell until a few seconds after the last, so that a
  // game's run of bells connects once and an idle game holds no thread of it.
  void Disconnect();

  ca_context* context_ = nullptr;
  _DConfClient* settings_ = nullptr;
  QTimer idle_;
};

}  // namespace snake
