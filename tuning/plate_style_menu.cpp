// The Plate Style menu: one row per plate style the game offers, previewed
// as the cursor moves, kept on select and put back on back.
#include <algorithm>
#include <cstdint>

#include "host/native_call.h"
#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/tuning.h"

namespace {
// GET_VEHICLE_NUMBER_PLATE_TEXT_INDEX: the fitted style. 0x9CCC9525BF2408E0
// (GET_VEHICLE_PLATE_TYPE) answers which plates the car carries, front and
// back, not their style: read as the style, it made back fit a style the car
// never had.
constexpr std::uint64_t plateStyle = 0xF11BC2DD9A3E7195;       // (vehicle) -> style index
constexpr std::uint64_t plateStyleCount = 0x4C4D6B2644F458CB;  // () -> count
constexpr std::uint64_t setPlateStyle = 0x9088EB5A43FFB0A1;    // (vehicle, style index)
// DISABLE_ALL_CONTROL_ACTIONS with 1 (the camera controls, for the frame it is
// called in): called before the first pass and after every pass.
constexpr std::uint64_t plateStylePassNative = 0x5F4B6931816E599B;

void applyStyle(int vehicle, int style) { callNative(setPlateStyle, vehicle, style); }
int styleAt(int row) { return row; }
} // namespace

// The rows in view, rebuilt on every pass: entry i holds the window's row i,
// style windowFirst + i, listed when the game offers it.
static NumberedRows plateStyleChoices;

void plateStyleMenu()
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. False when there is nothing to choose from. A fitted style
  // without a row (negative, or beyond the rows) starts the cursor on the
  // nearest row; no row is marked until the player selects.
  const auto takeCar = [&] {
    const int fitted = callNativeInt(plateStyle, menu.vehicle);
    // The cursor and the wrap-around stay among the rows listed.
    const int rowCount = listedRows(std::max(callNativeInt(plateStyleCount), 0));
    takeChoice(menu, fitted, rowCount, fitted);
    return rowCount > 0;
  };
  if (!takeCar()) return;

  callNative(plateStylePassNative, 1);
  while (checkChoiceCar(menu, applyStyle, takeCar)) {
    const int first = fillNumberedRows(plateStyleChoices, 0, menu);
    drawForWindow(menu.waitWindow,
                  [&] { drawNumberedRows("Plate Style", "Plate ", plateStyleChoices, first, menu, nullptr); });
    if (!actOnChoice(menu, styleAt, applyStyle)) return;
    callNative(plateStylePassNative, 1);
  }
}
