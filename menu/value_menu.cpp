#include "menu/value_menu.h"

#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

namespace {

// One step up or down. Values are not bounded, so a step past the ends of
// the integer range wraps round as the game's own 32-bit arithmetic would,
// rather than overflowing.
int steppedValue(int value, bool up)
{
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  bits = up ? bits + 1u : bits - 1u;
  return static_cast<int>(bits);
}

} // namespace

void valueAdjusterMenu(const Caption& title, ValueRow* rows, int rowCount, std::uint32_t repeatDelay,
                       ValueReader read, ValueWriter write)
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    // Every pass starts from what the vehicle reports, so a write the game
    // refused or changed shows as the game keeps it.
    read(vehicle);

    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < rowCount; ++i) drawItemRow(valueCaption(rows[i].label, rows[i].value), i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false, left = false, right = false;
    pollButtons(&select, &back, &up, &down, &left, &right);

    if (left || right) {
      // A step counts from the value this pass read, of this pass's car.
      if (recheckCar(vehicle) == CarCheck::same) {
        playNavSound();
        rows[cursor].value = steppedValue(rows[cursor].value, right);
        write(vehicle, cursor);
        waitWindow = repeatDelay;
      } else {
        dropPress();
      }
    } else if (back) {
      playSelectSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, rowCount, waitWindow);
    }
  }
}
