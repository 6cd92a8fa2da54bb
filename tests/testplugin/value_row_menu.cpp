// A value menu over two numbers of the vehicle, read afresh on every pass:
// left and right step the row under the cursor by one.
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tests/testplugin/test_menus.h"

namespace {

// The second label is exactly 18 characters: it gets no padding blanks.
constexpr const char* kLabels[] = {"TINT", "LIVERY, ZERO-BASED"};
constexpr int kRowCount = 2;

int readRow(int vehicle, int row) { return row == 0 ? readTint(vehicle) : readLivery(vehicle); }

void writeRow(int vehicle, int row, int value)
{
  if (row == 0)
    applyTint(vehicle, value);
  else
    applyLivery(vehicle, value);
}

} // namespace

void valueRowMenu()
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  for (;;) {
    if (!checkVehicle(vehicle)) {
      showStatus(kNotInVehicle);
      return;
    }
    int values[kRowCount];
    for (int i = 0; i < kRowCount; ++i)
      values[i] = readRow(vehicle, i);
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Values");
      for (int i = 0; i < kRowCount; ++i)
        drawItemRow(valueCaption(kLabels[i], values[i]), i, i == cursor);
    });
    waitWindow = 0;

    // Select is not read: a value menu has nothing to choose.
    bool back = false, up = false, down = false, left = false, right = false;
    pollButtons(nullptr, &back, &up, &down, &left, &right);
    if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      playNavSound();
      cursor = up ? cursorUp(cursor, kRowCount) : cursorDown(cursor, kRowCount);
      waitWindow = kActionWaitMs;
    } else if (left || right) {
      playNavSound();
      writeRow(vehicle, cursor, values[cursor] + (right ? 1 : -1));
      waitWindow = kActionWaitMs;
    }
  }
}
