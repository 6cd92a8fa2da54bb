// The Extra menu: the pearlescent and the second extra colour index.
#include "host/native_call.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

namespace {
constexpr std::uint64_t extraColors = 0x3BC4245933A166F7;     // (vehicle, &pearlescent, &second)
constexpr std::uint64_t setExtraColors = 0x2036F561ADD12E33;  // (vehicle, pearlescent, second)
} // namespace

// Read from the vehicle on every pass.
static ValueRow extraColorRows[] = {{"Pearlescent", 0}, {"OPT2", 0}};

void extraColorMenu()
{
  valueAdjusterMenu(
      "Extra", extraColorRows, 2, 25,
      [](int vehicle) { callNative(extraColors, vehicle, &extraColorRows[0].value, &extraColorRows[1].value); },
      [](int vehicle, int) { callNative(setExtraColors, vehicle, extraColorRows[0].value, extraColorRows[1].value); });
}
