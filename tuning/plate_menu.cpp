// The Plate menu ("Edit Plate"): a list of the plate style menu and the
// plate text editor.
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

void plateMenu()
{
  static const char* const rows[] = {"Plate Style", "Plate Text"};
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
      drawTitleRow("Edit Plate");
      for (int i = 0; i < rowCount; ++i) drawItemRow(rows[i], i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      playSelectSound();
      if (cursor == 0)
        plateStyleMenu();
      else
        plateTextEditor();
      waitWindow = 150;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, rowCount, waitWindow);
    }
  }
}
