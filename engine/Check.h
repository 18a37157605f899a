// Invariants checked in every build, release included: running on past a broken one would corrupt the
// game's state quietly, so the program stops at once and says which one broke.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "engine/ProgramName.h"

namespace snake {

// Prints the broken invariant to stderr and aborts.
[[noreturn]] inline void InvariantBroken(const char* invariant) {
  std::fprintf(stderr, "%s: broken invariant: %s\n", kCommandName, invariant);
  std::fflush(stderr);
  std::abort();
}

// Ends the program, naming `invariant`, unless it holds.
inline void Check(bool holds, const char* invariant) {
  if (!holds) [[unlikely]]
    InvariantBroken(invariant);
}

}  // namespace snake
