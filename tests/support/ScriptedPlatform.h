// A platform the tests script: a clock they advance, random values they queue, prompt answers they
// queue, an in-memory store, and events that PumpEvents delivers in order once they are due.
#pragma once
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Platform.h"

namespace snake::testing {

// Thrown by EndProgram: nothing of a suspended loop may resume, so the whole stack unwinds.
struct ProgramEnded {};
// Thrown when the clock passes the script's time limit: ends a run whose loops would go on for ever.
struct ScriptFinished {};

class ScriptedPlatform : public Platform {
 public:
  double now = 0;
  // A run stops (ScriptFinished) in the pump that takes the clock past this time.
  double timeLimit = 1e9;
  // How far the clock moves when a waiting loop pumps with nothing left to wait for.
  double minimumStep = 1e-4;
  // How far the clock moves at each reading: lets loops that never pump (food placement) run out of time.
  // A microsecond by default, so a test can't hang on a placement that never finds room.
  double advancePerReading = 1e-6;

  std::deque<float> randoms;
  float randomWhenEmpty = 0.5f;
  std::deque<std::string> promptAnswers;
  struct Prompt {
    std::string prompt, title, defaultText;
  };
  std::vector<Prompt> prompts;
  // Runs while a prompt is open, as another running game might save then.
  std::function<void()> whilePromptOpen;
  std::vector<std::string> messages;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> store;
  int writes = 0;
  int flushes = 0;
  int holds = 0;
  int beeps = 0;
  int seeds = 0;
  // Every pump and every sleep until an event: each is one wake-up on screen.
  int pumps = 0;
  int sleeps = 0;

  // Runs `action` inside the first pump at or after `at` seconds; events run in the order queued.
  void At(double at, std::function<void()> action) { events_.push_back({at, std::move(action)}); }
  // Runs `action` inside the next pump.
  void Next(std::function<void()> action) { At(now, std::move(action)); }
  bool HasPendingEvents() const { return !events_.empty(); }
  void DropEvents() { events_.clear(); }

  void PumpEvents(double mayBlockSeconds) override {
    ++pumps;
    if (now > timeLimit) throw ScriptFinished{};
    const bool delivered = DeliverDue();
    // A waiting caller sleeps until its deadline or the next event, unless an event just ran: then it
    // looks at its flags again first, as it does on screen.
    double step = delivered ? minimumStep : std::max(mayBlockSeconds, minimumStep);
    if (!events_.empty()) step = std::min(step, std::max(events_.front().at - now, 0.0));
    now += step;
    if (now > timeLimit) throw ScriptFinished{};
  }
  // A sleep until the next event: the clock jumps to it; with none left the script is over.
  void SleepUntilEvent(const std::function<void()>& woken) override {
    ++pumps;
    ++sleeps;
    if (events_.empty() || events_.front().at > timeLimit) {
      now = std::max(now, timeLimit) + minimumStep;
      throw ScriptFinished{};
    }
    now = std::max(now, events_.front().at);
    if (woken) woken();
    DeliverDue();
  }
  double ClockSeconds() override {
    const double reading = now;
    now += advancePerReading;
    return reading;
  }
  float RandomUnit() override {
    if (randoms.empty()) return randomWhenEmpty;
    const float r = randoms.front();
    randoms.pop_front();
    return r;
  }
  void SeedRandom() override { ++seeds; }
  void Beep() override { ++beeps; }
  std::string PromptForText(const std::string& prompt, const std::string& title,
                            const std::string& defaultText) override {
    prompts.push_back({prompt, title, defaultText});
    if (whilePromptOpen) whilePromptOpen();
    if (promptAnswers.empty()) return defaultText;
    std::string answer = promptAnswers.front();
    promptAnswers.pop_front();
    return answer;
  }
  void ShowMessage(const std::string& message) override { messages.push_back(message); }
  std::string ReadSetting(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& defaultValue) override {
    const auto it = store.find({app, section, key});
    return it == store.end() ? defaultValue : it->second;
  }
  void WriteSetting(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) override {
    ++writes;
    store[{app, section, key}] = value;
  }
  void FlushSettings() override { ++flushes; }
  void HoldSettings(const std::string&, const std::function<void()>& change) override {
    ++holds;
    change();
  }
  void EndProgram() override { throw ProgramEnded{}; }

 private:
  struct Event {
    double at;
    std::function<void()> action;
  };
  std::deque<Event> events_;

  // Runs every event that is due, in order; an event may pump again itself and deliver later ones there.
  // True when one ran.
  bool DeliverDue() {
    bool delivered = false;
    while (!events_.empty() && events_.front().at <= now) {
      auto action = std::move(events_.front().action);
      events_.pop_front();
      action();
      delivered = true;
    }
    return delivered;
  }
};

}  // namespace snake::testing
