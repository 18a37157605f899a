// The desktop's bell as an event sound through the user's sound server (libcanberra and the freedesktop
// sound theme), for a platform whose Qt has no bell of its own: Qt's Wayland platform has none.
#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

struct ca_context;
struct _DConfClient;

namespace snake {

class EventSound {
 public:
  EventSound();
  ~EventSound();
  EventSound(const EventSound&) = delete;
  EventSound& operator=(const EventSound&) = delete;

  // Plays the bell unless the desktop has event sounds turned off. Returns at once: opening the
  // libraries, reading the desktop's switch and connecting to the sound server take milliseconds, which
  // the tick that ate the food must not wait for, so a thread of the bell's own does them.
  void Bell();

 private:
  // The bell's thread: plays the bells asked for. The connection to the sound server stays from a bell
  // until a few seconds after the last, so that a game's run of bells connects once, and goes with the
  // thread: an idle game holds no thread of it.
  void Run();
  ca_context* Play(ca_context* connection);
  bool EventSoundsOn();

  std::mutex mutex_;
  std::condition_variable asked_;
  int bells_ = 0;         // asked for, not yet played
  bool running_ = false;  // false once the thread has taken its last look at bells_
  bool ending_ = false;
  std::thread thread_;
  _DConfClient* settings_ = nullptr;  // the bell's thread's, kept for the next one
};

}  // namespace snake
