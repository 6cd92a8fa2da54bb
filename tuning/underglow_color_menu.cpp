// The Underglow Color menu: the underglow colour by component. It only reads
// and writes the colour; no light is switched on.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

// Read from the vehicle on every pass; shared with no other colour menu.
static ValueRow underglowColorRows[] = {{"RED", 0}, {"GREEN", 0}, {"BLUE", 0}};

void underglowColorMenu()
{
  valueAdjusterMenu(
      "Underglow Color", underglowColorRows, 3, 50,
      [](int vehicle) {
        callNative(native::underglowColour, vehicle, &underglowColorRows[0].value, &underglowColorRows[1].value,
                   &underglowColorRows[2].value);
      },
      [](int vehicle, int) {
        callNative(native::setUnderglowColour, vehicle, underglowColorRows[0].value, underglowColorRows[1].value,
                   underglowColorRows[2].value);
      });
}
