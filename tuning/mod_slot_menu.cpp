// The variants of one modification slot, the stock part first, with a
// preview of the highlighted one on the vehicle.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr int kModChoiceRows = kChoiceWindowRows;  // in view: the stock part and variants 0 to 8, or a window

void fitMod(int vehicle, int modType, int variant) { callNative(native::setMod, vehicle, modType, variant, 1); }

// GET_MOD_TEXT_LABEL (0x8935624F8C5592CC): (vehicle, type, variant) -> the
// variant's text label, or null.
constexpr std::uint64_t modTextLabel = 0x8935624F8C5592CC;
} // namespace

// The rows in view, rebuilt on every pass: entry i holds the window's row i,
// variant windowFirst + i - 1.
std::array<NumberedChoice, kModChoiceRows> modChoices;

void modSlotMenu(int modType, const char* title)
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = 0;
  int rowCount = 0;
  int cursor = 0;
  // False while a fitted variant without a row is on the vehicle and the
  // highlighted row has not been previewed yet.
  bool cursorFitted = false;
  std::uint32_t waitWindow = 150;
  // With part_names: the game's names of the rows in view, read again
  // whenever the window moves; empty for a variant without a name.
  std::array<Caption, kModChoiceRows> names;
  int namesFirst = -1;
  // What the menu shows of the car: read on entry, and again from a car the
  // player is moved into under the open menu. False when the car lists
  // nothing, not even the stock part.
  const auto takeCar = [&] {
    committed = callNativeInt(native::getMod, vehicle, modType);
    const int variantCount = callNativeInt(native::modCount, vehicle, modType);
    if (variantCount < 0) return false;
    // The stock part's row, then the variants listed; the cursor stays on
    // the rows listed.
    rowCount = listedRows(std::min(variantCount, INT_MAX - 1) + 1);
    // The fitted variant's row, or a place off the list on its side.
    const int fittedRow = static_cast<int>(std::clamp(committed + 1LL, -1LL, static_cast<long long>(rowCount)));
    cursor = startRow(fittedRow, rowCount);
    cursorFitted = cursor == fittedRow;
    namesFirst = -1;
    return true;
  };
  if (!takeCar()) return;

  for (;;) {
    const CarCheck car = checkCar(vehicle);
    if (car == CarCheck::gone) {
      fitMod(vehicle, modType, committed);
      showStatus(kNotInVehicle);
      return;
    }
    if (car == CarCheck::swapped && !takeCar()) return;
    const int first = windowStart(cursor, rowCount);
    for (int i = 0; i < kModChoiceRows; ++i) {
      const int value = first + i - 1;
      modChoices[i] = {value, value == committed, first + i < rowCount};
    }
    if (extras.partNames && first != namesFirst) {
      for (int i = 0; i < kModChoiceRows; ++i) {
        const NumberedChoice& choice = modChoices[i];
        const bool named = choice.listed && choice.value >= 0;
        names[i] = named ? labelName(callNativeTextAddress(modTextLabel, vehicle, modType, choice.value)) : Caption();
      }
      namesFirst = first;
    }

    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < kModChoiceRows; ++i) {
        const NumberedChoice& choice = modChoices[i];
        if (!choice.listed) continue;
        const Caption numbered = Caption(title) + " " + decimalText(choice.value + 1);
        if (!extras.partNames) {
          drawItemRow(choiceCaption(numbered, choice.selected), i, first + i == cursor);
          continue;
        }
        const Caption name = choice.value < 0 ? Caption("Stock") : names[i].empty() ? numbered : names[i];
        drawItemRow(nameCaption(name, choice.selected), i, first + i == cursor);
      }
      drawChoiceCounter(cursor, rowCount);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount, vehicle)) {
      case ChoiceInput::select:
        // What is chosen is what the player sees highlighted.
        if (!cursorFitted) fitMod(vehicle, modType, cursor - 1);
        cursorFitted = true;
        committed = cursor - 1;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        fitMod(vehicle, modType, committed);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        fitMod(vehicle, modType, cursor - 1);
        cursorFitted = true;
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
