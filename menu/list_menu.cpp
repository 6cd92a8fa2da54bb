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
  while (stayInCar(vehicle)) {
    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < rowCount; ++i) drawItemRow(rows[i].caption, i, i == cursor);
    });
    waitWindow = 0;

    const auto select = [&] {
      // The row's menu opens on the car the player sits in now.
      if (followCar(vehicle) != CarCheck::gone) {
        playSelectSound();
        rows[cursor].open();
      }
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, rowCount, waitWindow, {select})) return;
  }
}

void carListMenu(const char* title, const CarListRows& rows)
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    const int rowCount = rows.read(vehicle);
    // A car swapped in under the menu may offer fewer rows.
    cursor = std::clamp(cursor, 0, std::max(rowCount - 1, 0));
    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      if (rowCount == 0) drawItemRow(rows.none, 0, true, false);
      drawRowsInView(rowCount, cursor, rows.caption);
    });
    waitWindow = 0;

    const auto select = [&] {
      // A switch is turned from the state this pass read, so only on the
      // same car; a press on another's rows stays dropped.
      const bool acts = rows.switches ? recheckCar(vehicle) == CarCheck::same : followCar(vehicle) != CarCheck::gone;
      if (rows.switches && !acts) dropPress();
      // A menu opened on a car swapped in lists that car's rows: the row
      // must still be one of them.
      if (acts && cursor < (rows.switches ? rowCount : rows.read(vehicle))) {
        playSelectSound();
        rows.select(vehicle, cursor);
      }
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, std::max(rowCount, 1), waitWindow, {select})) return;
  }
}
