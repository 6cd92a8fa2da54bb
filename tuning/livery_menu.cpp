// The vehicle's liveries as numbered rows, with a preview of the
// highlighted one on the vehicle.
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "tuning/tuning.h"

namespace {

void applyLivery(int vehicle, int livery) { callNative(native::setLivery, vehicle, livery); }
int liveryAt(int row) { return row; }
} // namespace

// The rows in view, rebuilt on every pass: entry i holds row i in view,
// livery firstInView + i.
NumberedRows liveryChoices;

void liveryMenu()
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  const auto nameOf = [&](int livery) {
    return labelName(callNativeTextAddress(native::liveryTextLabel, menu.vehicle, livery));
  };
  ChoiceNames names;
  // What the menu shows of the car: read on entry, and again from a car the
  // player is moved into under the open menu. False when there is nothing to
  // list: the main menu offers the row only for two or more, but the count
  // is the game's answer at this moment.
  const auto takeCar = [&] {
    const int fitted = callNativeInt(native::livery, menu.vehicle);
    const int liveryCount = callNativeInt(native::liveryCount, menu.vehicle);
    if (liveryCount <= 0) return false;
    // The cursor stays on the rows listed.
    takeChoice(menu, fitted, listedRows(liveryCount), fitted);
    names.first = -1;
    return true;
  };
  if (!takeCar()) return;

  while (checkChoiceCar(menu, applyLivery, takeCar)) {
    const int first = fillNumberedRows(liveryChoices, 0, menu);
    readChoiceNames(names, liveryChoices, first, nameOf);
    drawForWindow(menu.waitWindow, [&] { drawNumberedRows("Livery", "Livery ", liveryChoices, first, menu, &names); });
    if (!actOnChoice(menu, liveryAt, applyLivery)) return;
  }
}
