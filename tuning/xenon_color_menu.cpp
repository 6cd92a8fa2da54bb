// Xenon Color ([extras] workshop): the stock colour or one of the game's
// xenon colours. A colour switches the xenon lights on, as the game's
// workshops do, since it shows only on xenon lights; "Stock" leaves the
// switch as it was when the menu opened or a colour was last kept.
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

namespace {

constexpr int kStockColour = 255;  // the xenon colour index of the stock colour

// Row 0 is the stock colour; row i the game's colour i - 1. The row is the
// option.
constexpr const char* xenonRows[] = {
    "Stock",  "White",   "Blue",      "Electric Blue", "Mint Green", "Lime Green", "Yellow",
    "Golden Shower", "Orange", "Red", "Pony Pink", "Hot Pink", "Purple", "Blacklight",
};
constexpr int kXenonRows = static_cast<int>(sizeof xenonRows / sizeof xenonRows[0]);

Caption xenonName(int row) { return xenonRows[row]; }
int xenonAt(int row) { return row; }

// What back puts back: the colour index and the switch as the open menu last
// read them (on entry, from a car swapped in, after each select).
int keptIndex = kStockColour;
int keptSwitch = 0;

// Reads the car's state into the record above; the row it wears, -1 for an
// index the game has no row for.
int keepXenon(int vehicle)
{
  keptIndex = callNativeInt(native::xenonColour, vehicle);
  keptSwitch = toggleState(vehicle, kXenonToggle);
  if (keptIndex == kStockColour) return 0;
  return keptIndex >= 0 && keptIndex < kXenonRows - 1 ? keptIndex + 1 : -1;
}

void applyXenon(int vehicle, int row)
{
  callNative(native::setXenonColour, vehicle, row == 0 ? kStockColour : row - 1);
  setToggle(vehicle, kXenonToggle, row == 0 ? keptSwitch : 1);
}

void putBackXenon(int vehicle)
{
  callNative(native::setXenonColour, vehicle, keptIndex);
  setToggle(vehicle, kXenonToggle, keptSwitch);
}

void keepXenonState(int vehicle) { keepXenon(vehicle); }

} // namespace

void xenonColorMenu()
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  const auto takeCar = [&] {
    const int fitted = keepXenon(menu.vehicle);
    takeChoice(menu, fitted, kXenonRows, fitted);
    return true;
  };
  takeCar();
  const ChoiceKeeping kept = {keepXenonState, putBackXenon};

  while (checkChoiceCar(menu, kept, takeCar)) {
    drawForWindow(menu.waitWindow, [&] { drawNamedRows("Xenon Color", xenonName, menu); });
    if (!actOnChoice(menu, xenonAt, applyXenon, kept)) return;
  }
}
