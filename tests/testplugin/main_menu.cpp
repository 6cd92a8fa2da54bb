// The test plug-in's main menu: a list menu whose rows open the other test
// menus or set a new status text.
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/script_loop.h"
#include "menu/status.h"
#include "tests/testplugin/test_menus.h"

namespace {

// Each run replaces the status text with a new one, numbered from 1 per load.
void showNumberedStatus()
{
  static int shown = 0;  // messages shown since the plug-in was loaded
  showStatus(("Status " + decimalText(++shown)).c_str());
}

void runRow(int row)
{
  switch (row) {
  case 0: tintMenu(); break;
  case 1: liveryMenu(); break;
  case 2: valueRowMenu(); break;
  case 3: stylesMenu(); break;
  default: showNumberedStatus(); break;
  }
}

} // namespace

void mainMenu()
{
  static const char* const rows[] = {"Window Tint", "Livery", "Values", "Styles", "Status"};
  constexpr int rowCount = 5;
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  for (;;) {
    if (!checkVehicle(vehicle)) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Test Menu");
      for (int i = 0; i < rowCount; ++i)
        drawItemRow(rows[i], i, i == cursor);
    });
    waitWindow = 0;

    const auto select = [&] {
      playSelectSound();
      runRow(cursor);
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, rowCount, waitWindow, {select})) return;
  }
}
