// What drives each of the game's controls by default: its pad button and
// its keyboard keys, from the public list of the game's controls. The menus
// keep from the game the controls of the buttons and keys they read.
#pragma once

#include <cstdint>

#include "host/pad_buttons.h"

// A control the list binds to no pad button (a stick, L3, R3, or none).
constexpr PadButton kNoPadButton = static_cast<PadButton>(kPadButtons);

struct GameControl {
  PadButton pad;
  std::uint8_t keys[3];  // virtual-key codes; 0 ends the list
};

// Row n is control n, 0 to kGameControlCount - 1.
constexpr int kGameControlCount = 361;
extern const GameControl kGameControls[kGameControlCount];
