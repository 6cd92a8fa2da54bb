#include "menu/list_menu.h"

#include <cstdint>

#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

void listMenu(const char* title, const ListRow* rows, int rowCount)
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  for (;;) {
    if (checkCar(vehicle) == CarCheck::gone) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < rowCount; ++i) drawItemRow(rows[i].caption, i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      // The row's menu opens on the car the player sits in now.
      if (checkCar(vehicle) != CarCheck::gone) {
        playSelectSound();
        rows[cursor].open();
      }
      waitWindow = kActionWaitMs;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, rowCount, waitWindow);
    }
  }
}
