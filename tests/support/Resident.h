// The process's memory as the kernel counts it, for the flood test and the measuring programs.
#pragma once
#include <fstream>
#include <string>

namespace snake::testing {

// A line of /proc/self/status such as "VmRSS:" or "VmHWM:", in KiB; -1 when it cannot be read.
inline long StatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key)
    if (key == field && status >> value) return value;
  return -1;
}

// Resident memory now.
inline long ResidentKiB() { return StatusKiB("VmRSS:"); }

// The most resident memory so far.
inline long PeakResidentKiB() { return StatusKiB("VmHWM:"); }

}  // namespace snake::testing
