// The Smoke Color menu: the tyre smoke colour by component. Opening it
// switches tyre smoke on, so that the colour being stepped can be seen.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

namespace {
constexpr std::uint64_t smokeColor = 0xB635392A4938B3C3;     // (vehicle, &r, &g, &b)
constexpr std::uint64_t setSmokeColor = 0xB5BA80F839791C0F;  // (vehicle, r, g, b)
constexpr int kTyreSmoke = 20;                              // the toggle type of tyre smoke
} // namespace

// Read from the vehicle on every pass; shared with no other colour menu.
static ValueRow smokeColorRows[] = {{"RED", 0}, {"GREEN", 0}, {"BLUE", 0}};

void smokeColorMenu()
{
  valueAdjusterMenu(
      "Smoke Color", smokeColorRows, 3, 50,
      [](int vehicle) {
        callNative(smokeColor, vehicle, &smokeColorRows[0].value, &smokeColorRows[1].value, &smokeColorRows[2].value);
        if (callNativeInt(native::isToggleModOn, vehicle, kTyreSmoke) == 0)
          callNative(native::toggleMod, vehicle, kTyreSmoke, 1);
      },
      [](int vehicle, int) {
        callNative(setSmokeColor, vehicle, smokeColorRows[0].value, smokeColorRows[1].value, smokeColorRows[2].value);
      });
}
