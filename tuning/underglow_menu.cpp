// The Underglow menu: the underglow light of each side on and off, and the
// underglow colour.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr int kRowCount = 5;
constexpr int kColorRow = 4;

struct UnderglowRow {
  const char* label;
  int on;    // as the vehicle reports it; non-zero is on
  int side;  // the game's side number; -1 on the row without a side
};
} // namespace

// Created on the first entry; the states of rows 0 to 3 are read from the
// vehicle on every pass.
static UnderglowRow underglowRows[kRowCount];

void underglowMenu()
{
  if (!underglowRows[0].label) {
    underglowRows[0] = {"Front", 0, 2};
    underglowRows[1] = {"Back", 0, 3};
    underglowRows[2] = {"Left", 0, 0};
    underglowRows[3] = {"Right", 0, 1};
    underglowRows[4] = {"Color", 0, -1};
  }
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    for (int i = 0; i < kColorRow; ++i) underglowRows[i].on = callNativeInt(native::underglowOn, vehicle, underglowRows[i].side);

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Underglow");
      for (int i = 0; i < kRowCount; ++i) {
        const UnderglowRow& row = underglowRows[i];
        const char* suffix = i == kColorRow ? "" : row.on != 0 ? " [ON]" : " [OFF]";
        drawItemRow(Caption(row.label) + suffix, i, i == cursor);
      }
    });
    waitWindow = 0;

    const auto select = [&] {
      // The colour menu opens on the car the player sits in now; a side is
      // switched from the state this pass read, so only on the same car.
      const bool acts = cursor == kColorRow ? followCar(vehicle) != CarCheck::gone
                                            : recheckCar(vehicle) == CarCheck::same;
      if (!acts && cursor != kColorRow) dropPress();
      if (acts) {
        playSelectSound();
        if (cursor == kColorRow)
          underglowColorMenu();
        else
          callNative(native::setUnderglowOn, vehicle, underglowRows[cursor].side, underglowRows[cursor].on == 0 ? 1 : 0);
      }
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, kRowCount, waitWindow, {select, BackSound::select})) return;
  }
}
