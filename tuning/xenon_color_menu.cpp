// Xenon Color ([extras] workshop): the stock colour or one of the game's
// xenon colours. A colour switches the xenon lights on, as the game's
// workshops do, since it shows only on xenon lights; "Stock" leaves the
// switch as it was when the menu opened or a colour was last kept.
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/named_choice_menu.h"
#include "tuning/tuning.h"

namespace {

// _GET_VEHICLE_XENON_LIGHTS_COLOR (vehicle) -> index, and
// _SET_VEHICLE_XENON_LIGHTS_COLOR (vehicle, index): 0 to 12 the colours
// below, 255 the stock colour.
constexpr std::uint64_t xenonColour = 0x3DFF319A831E0CDB;
constexpr std::uint64_t setXenonColour = 0xE41033B25D003A07;
constexpr int kStockColour = 255;
constexpr int kXenon = 22;  // the toggle type of the xenon headlights

// Row 0 is the stock colour; row i the game's colour i - 1.
constexpr const char* xenonRows[] = {
    "Stock",  "White",   "Blue",      "Electric Blue", "Mint Green", "Lime Green", "Yellow",
    "Golden Shower", "Orange", "Red", "Pony Pink", "Hot Pink", "Purple", "Blacklight",
};
constexpr int kXenonRows = static_cast<int>(sizeof xenonRows / sizeof xenonRows[0]);

Caption xenonName(int row) { return xenonRows[row]; }

// What read found, for putting back: the index and the switch.
int rememberedIndex = kStockColour;
int rememberedSwitch = 0;

int readXenon(int vehicle)
{
  rememberedIndex = callNativeInt(xenonColour, vehicle);
  rememberedSwitch = callNativeInt(native::isToggleModOn, vehicle, kXenon) != 0 ? 1 : 0;
  if (rememberedIndex == kStockColour) return 0;
  return rememberedIndex >= 0 && rememberedIndex < kXenonRows - 1 ? rememberedIndex + 1 : -1;
}

void fitXenon(int vehicle, int row)
{
  callNative(setXenonColour, vehicle, row == 0 ? kStockColour : row - 1);
  callNative(native::toggleMod, vehicle, kXenon, row == 0 ? rememberedSwitch : 1);
}

void restoreXenon(int vehicle)
{
  callNative(setXenonColour, vehicle, rememberedIndex);
  callNative(native::toggleMod, vehicle, kXenon, rememberedSwitch);
}

} // namespace

void xenonColorMenu()
{
  static const NamedChoices choices = {"Xenon Color", kXenonRows, xenonName, readXenon, fitXenon, restoreXenon};
  namedChoiceMenu(choices);
}
