// The Wheel Type menu: the wheel category and the fitted wheel design,
// stepped with left and right.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/value_menu.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

// Read from the vehicle on every pass of the menu.
static ValueRow wheelTypeRows[] = {{"Style", 0}, {"Type", 0}};

void wheelTypeMenu()
{
  valueAdjusterMenu(
      "Wheel Type", wheelTypeRows, 2, 120,
      [](int vehicle) {
        wheelTypeRows[0].value = callNativeInt(native::wheelCategory, vehicle);
        wheelTypeRows[1].value = callNativeInt(native::getMod, vehicle, kWheelDesign);
      },
      [](int vehicle, int row) {
        if (row == 0)
          callNative(native::setWheelCategory, vehicle, wheelTypeRows[0].value);
        else
          fitMod(vehicle, kWheelDesign, wheelTypeRows[1].value);
      });
}
