#include "menu/list_menu.h"

#include <algorithm>
#include <cstdint>

#include "menu/choice_menu.h"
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

void carListMenu(const char* title, const CarListRows& rows)
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  for (;;) {
    if (checkCar(vehicle) == CarCheck::gone) {
      showStatus(kNotInVehicle);
      return;
    }
    const int rowCount = rows.read(vehicle);
    // A car swapped in under the menu may offer fewer rows.
    cursor = std::clamp(cursor, 0, std::max(rowCount - 1, 0));
    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      if (rowCount == 0) drawItemRow(rows.none, 0, true, false);
      drawWindowRows(rowCount, cursor, rows.caption);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      const bool acts = rows.switches ? recheckCar(vehicle) == CarCheck::same : checkCar(vehicle) != CarCheck::gone;
      // A menu opened on a car swapped in lists that car's rows: the row
      // must still be one of them.
      if (acts && cursor < (rows.switches ? rowCount : rows.read(vehicle))) {
        playSelectSound();
        rows.select(vehicle, cursor);
      }
      waitWindow = kActionWaitMs;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, std::max(rowCount, 1), waitWindow);
    }
  }
}
