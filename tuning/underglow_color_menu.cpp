// The Underglow Color menu: the underglow colour by component. It only reads
// and writes the colour; no light is switched on.
#include "host/native_call.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

namespace {
constexpr std::uint64_t underglowColor = 0x7619EEE8C886757F;     // (vehicle, &r, &g, &b)
constexpr std::uint64_t setUnderglowColor = 0x8E0A582209A62695;  // (vehicle, r, g, b)
} // namespace

// Read from the vehicle on every pass; shared with no other colour menu.
static ValueRow underglowColorRows[] = {{"RED", 0}, {"GREEN", 0}, {"BLUE", 0}};

void underglowColorMenu()
{
  valueAdjusterMenu(
      "Underglow Color", underglowColorRows, 3, 50,
      [](int vehicle) {
        callNative(underglowColor, vehicle, &underglowColorRows[0].value, &underglowColorRows[1].value,
                   &underglowColorRows[2].value);
      },
      [](int vehicle, int) {
        callNative(setUnderglowColor, vehicle, underglowColorRows[0].value, underglowColorRows[1].value,
                   underglowColorRows[2].value);
      });
}
