// The Wheel Accessories menu: bulletproof tyres on and off, and the tyre
// smoke colour.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr int kRowCount = 2;
} // namespace

// Labels set on the first entry; the "Bulletproof Tires" flag is read from
// the vehicle on every pass, the "Tire Smoke Color" flag is never used.
static NamedChoice accessoryRows[kRowCount];

void wheelAccessoriesMenu()
{
  if (!accessoryRows[0].label) {
    accessoryRows[0] = {"Bulletproof Tires", false};
    accessoryRows[1] = {"Tire Smoke Color", false};
  }
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    accessoryRows[0].selected = callNativeInt(native::tyresCanBurst, vehicle) == 0;

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Wheel Accessories");
      drawItemRow(Caption(accessoryRows[0].label) + (accessoryRows[0].selected ? " [ON]" : " [OFF]"), 0,
                  cursor == 0);
      drawItemRow(accessoryRows[1].label, 1, cursor == 1);
    });
    waitWindow = 0;

    const auto select = [&] {
      // The tyres are switched from the state this pass read, so only on the
      // same car; the colour menu opens on the car the player sits in now.
      const bool acts = cursor == 0 ? recheckCar(vehicle) == CarCheck::same : followCar(vehicle) != CarCheck::gone;
      if (!acts && cursor == 0) dropPress();
      if (acts) {
        playSelectSound();
        if (cursor == 0)
          callNative(native::setTyresCanBurst, vehicle, accessoryRows[0].selected ? 1 : 0);
        else
          smokeColorMenu();
      }
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, kRowCount, waitWindow, {select})) return;
  }
}
