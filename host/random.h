// The generator behind "Max Out & Random Look": the classic C library rand
// (state * 214013 + 2531011, bits 16 to 30), reproduced so that every build
// and platform draws the same sequence from the same seed.
#pragma once

#include <cstdint>

constexpr int kRandomMax = 32767;
void seedRandom(std::uint32_t seed);
int nextRandom();  // 0 to 32767
