// The Extra menu: the pearlescent and the second extra colour index.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

// Read from the vehicle on every pass.
static ValueRow extraColorRows[] = {{"Pearlescent", 0}, {"OPT2", 0}};

void extraColorMenu()
{
  valueAdjusterMenu(
      "Extra", extraColorRows, 2, 25,
      [](int vehicle) { callNative(native::extraColours, vehicle, &extraColorRows[0].value, &extraColorRows[1].value); },
      [](int vehicle, int) { callNative(native::setExtraColours, vehicle, extraColorRows[0].value, extraColorRows[1].value); });
}
