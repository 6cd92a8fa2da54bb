// The value-adjuster menus: rows of numbers read from the vehicle on every
// pass and stepped by one with left and right. The rules live here once; each
// menu gives only its title, its rows, how they are read and written, and
// its repeat delay.
#pragma once

#include <cstdint>

#include "menu/caption.h"
#include "menu/function_ref.h"

struct ValueRow {
  const char* label;  // the caption without its value
  int value;          // overwritten from the vehicle on every pass
};

// Fills every row's value from the vehicle.
using ValueReader = FunctionRef<void(int vehicle)>;
// Writes to the vehicle after the value of the given row was stepped.
using ValueWriter = FunctionRef<void(int vehicle, int row)>;

// Runs one value-adjuster menu until back or until the player is out of a
// vehicle. Left and right come before back, right wins over left, a held
// key steps once per pass with repeatDelay ms between passes, and no value is
// bounded: the next pass shows what the vehicle reports. Select does nothing,
// and nothing is restored on leaving.
void valueAdjusterMenu(const Caption& title, ValueRow* rows, int rowCount, std::uint32_t repeatDelay,
                       ValueReader read, ValueWriter write);
