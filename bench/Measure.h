// Clocks and readings the measuring programs share.
#pragma once
#include <sys/resource.h>

#include <QEvent>
#include <QObject>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

namespace snake::bench {

// Seconds on the monotonic clock.
inline double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

// CPU seconds of this process so far, user and system, every thread.
inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Wall-clock nanoseconds (CLOCK_REALTIME): comparable with the launching script's `date +%s%N`.
inline long long RealtimeNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Installed as an event filter on a widget: when its first paint began.
struct FirstPaint : QObject {
  long long at = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && at == 0) at = RealtimeNs();
    return false;
  }
};

// The shared libraries mapped into this process now, by path, sorted, separated by spaces.
inline std::string MappedLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> paths;
  for (std::string line; std::getline(maps, line);) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    const auto name = path.rfind('/');
    if (path.find(".so", name) != std::string::npos) paths.insert(path);
  }
  std::string all;
  for (const std::string& path : paths) all += (all.empty() ? "" : " ") + path;
  return all;
}

}  // namespace snake::bench
