// The Smoke Color menu: the tyre smoke colour by component. Opening it
// switches tyre smoke on, so that the colour being stepped can be seen.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/value_menu.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

// Read from the vehicle on every pass; shared with no other colour menu.
static ValueRow smokeColorRows[] = {{"RED", 0}, {"GREEN", 0}, {"BLUE", 0}};

void smokeColorMenu()
{
  valueAdjusterMenu(
      "Smoke Color", smokeColorRows, 3, 50,
      [](int vehicle) {
        callNative(native::smokeColour, vehicle, &smokeColorRows[0].value, &smokeColorRows[1].value, &smokeColorRows[2].value);
        if (toggleState(vehicle, kTyreSmokeToggle) == 0) setToggle(vehicle, kTyreSmokeToggle, 1);
      },
      [](int vehicle, int) {
        callNative(native::setSmokeColour, vehicle, smokeColorRows[0].value, smokeColorRows[1].value, smokeColorRows[2].value);
      });
}
