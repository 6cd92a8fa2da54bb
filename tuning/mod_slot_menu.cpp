// The variants of one modification slot, the stock part first, with a
// preview of the highlighted one on the vehicle.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

// The rows in view, rebuilt on every pass: entry i holds row i in view,
// variant firstInView + i - 1 (the stock part, -1, on the list's first row).
NumberedRows modChoices;

void modSlotMenu(int modType, const char* title)
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  const auto fit = [modType](int vehicle, int variant) { fitMod(vehicle, modType, variant); };
  const auto variantAt = [](int row) { return row - 1; };
  // With part_names: the stock part's name is the menu's own.
  const auto nameOf = [&](int variant) {
    if (variant < 0) return Caption("Stock");
    return labelName(callNativeTextAddress(native::modTextLabel, menu.vehicle, modType, variant));
  };
  ChoiceNames names;
  // What the menu shows of the car: read on entry, and again from a car the
  // player is moved into under the open menu. False when the car lists
  // nothing, not even the stock part.
  const auto takeCar = [&] {
    const int fitted = callNativeInt(native::getMod, menu.vehicle, modType);
    const int variantCount = callNativeInt(native::modCount, menu.vehicle, modType);
    if (variantCount < 0) return false;
    // The stock part's row, then the variants listed; the cursor stays on
    // the rows listed.
    const int rowCount = listedRows(std::min(variantCount, INT_MAX - 1) + 1);
    // The fitted variant's row, or a place off the list on its side.
    takeChoice(menu, fitted, rowCount, static_cast<int>(std::clamp(fitted + 1LL, -1LL, rowCount + 0LL)));
    names.first = -1;
    return true;
  };
  if (!takeCar()) return;

  const Caption numbered = Caption(title) + " ";  // "Spoiler 3", counted from the stock part's 0
  while (checkChoiceCar(menu, fit, takeCar)) {
    const int first = fillNumberedRows(modChoices, -1, menu);
    readChoiceNames(names, modChoices, first, nameOf);
    drawForWindow(menu.waitWindow, [&] { drawNumberedRows(title, numbered, modChoices, first, menu, &names); });
    if (!actOnChoice(menu, variantAt, fit)) return;
  }
}
