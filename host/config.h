// The seven key bindings read from TorvaneConfig.ini at script start.
#pragma once

#include <cstdint>

struct KeyBindings {
  std::uint32_t menu = 0;
  std::uint32_t select = 0;
  std::uint32_t up = 0;
  std::uint32_t down = 0;
  std::uint32_t left = 0;
  std::uint32_t right = 0;
  std::uint32_t back = 0;
};

// Set by loadConfig at each script start; all 0 (no key) until then.
extern KeyBindings keyBindings;

constexpr const char* kConfigFileName = "TorvaneConfig.ini";

// Reads the bindings; on a file that cannot be opened, shows the failure in
// the status text and leaves every binding at 0.
void loadConfig();
