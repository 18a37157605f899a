// The process's resident memory, for the flood test and the measuring programs.
#pragma once
#include <fstream>
#include <string>

namespace snake::testing {

// VmRSS from /proc/self/status, in KiB; -1 when it cannot be read.
inline long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key)
    if (key == "VmRSS:" && status >> value) return value;
  return -1;
}

}  // namespace snake::testing
