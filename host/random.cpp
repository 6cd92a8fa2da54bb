// The C library's rand as the Windows runtime computes it, so that a seed
// gives the same random look on every build.
#include "host/random.h"

namespace {
std::uint32_t randomState = 1;  // set by seedRandom at script start; 1 as the C library's default
}

void seedRandom(std::uint32_t seed) { randomState = seed; }

int nextRandom()
{
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7FFFu);
}
