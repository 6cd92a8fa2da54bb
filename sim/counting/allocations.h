// Heap allocations counted for the whole process, split by whose code asked
// for them: the plug-in's own (its script between host calls, its keyboard
// handler) or everything else (the stand-in, the tool, the tests).
//
// Linking allocations.cpp into an executable replaces the global operator
// new (and, on glibc without a sanitizer, malloc, calloc and realloc) with
// counting versions; an executable that leaves it out counts nothing.
#pragma once

#include <cstdint>

namespace sim {

struct AllocationCounts {
  std::uint64_t plugin = 0;
  std::uint64_t standIn = 0;
  std::uint64_t total() const { return plugin + standIn; }
};

AllocationCounts allocationCounts();

} // namespace sim
