// The Paint menu: a list of the custom primary and secondary colours and the
// extra colours.
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

void paintMenu()
{
  static const char* const rows[] = {"Custom Primary", "Custom Secondary", "Custom Extra"};
  constexpr int rowCount = 3;
  int cursor = 0;
  std::uint32_t waitWindow = 150;
  int vehicle = 0;
  for (;;) {
    if (!checkVehicle(vehicle)) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Paint");
      for (int i = 0; i < rowCount; ++i) drawItemRow(rows[i], i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      playSelectSound();
      if (cursor == 2)
        extraColorMenu();
      else
        customColorMenu(cursor);  // row 0 the primary layer, row 1 the secondary
      waitWindow = 150;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, rowCount, waitWindow);
    }
  }
}
