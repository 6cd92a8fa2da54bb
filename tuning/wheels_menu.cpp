// The Wheels menu: a list of the wheel type and the wheel accessories menus.
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

void wheelsMenu()
{
  static const char* const rows[] = {"Style", "Accessories"};
  constexpr int rowCount = 2;
  int cursor = 0;
  std::uint32_t waitWindow = 150;
  int vehicle = 0;
  for (;;) {
    if (!checkVehicle(vehicle)) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Wheels");
      for (int i = 0; i < rowCount; ++i) drawItemRow(rows[i], i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      playSelectSound();
      if (cursor == 0)
        wheelTypeMenu();
      else
        wheelAccessoriesMenu();
      waitWindow = 150;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, rowCount, waitWindow);
    }
  }
}
