// The Plate Style menu: one row per plate style the game offers, previewed
// as the cursor moves, kept on select and put back on back.
#include <algorithm>
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/tuning.h"

namespace {
// The camera controls (DISABLE_ALL_CONTROL_ACTIONS with 1), for the frame it
// is called in: called before the first pass and after every pass.
constexpr int kCameraControls = 1;

void applyStyle(int vehicle, int style) { callNative(native::setPlateStyle, vehicle, style); }
int styleAt(int row) { return row; }
} // namespace

// The rows in view, rebuilt on every pass: entry i holds row i in view,
// style firstInView + i, listed when the game offers it.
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
    const int fitted = callNativeInt(native::plateStyle, menu.vehicle);
    // The cursor and the wrap-around stay among the rows listed.
    const int rowCount = listedRows(std::max(callNativeInt(native::plateStyleCount), 0));
    takeChoice(menu, fitted, rowCount, fitted);
    return rowCount > 0;
  };
  if (!takeCar()) return;

  callNative(native::disableAllControls, kCameraControls);
  while (checkChoiceCar(menu, applyStyle, takeCar)) {
    const int first = fillNumberedRows(plateStyleChoices, 0, menu);
    drawForWindow(menu.waitWindow,
                  [&] { drawNumberedRows("Plate Style", "Plate ", plateStyleChoices, first, menu, nullptr); });
    if (!actOnChoice(menu, styleAt, applyStyle)) return;
    callNative(native::disableAllControls, kCameraControls);
  }
}
