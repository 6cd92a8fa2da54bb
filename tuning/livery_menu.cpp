// The vehicle's liveries as numbered rows, with a preview of the
// highlighted one on the vehicle.
#include <algorithm>
#include <array>
#include <cstdint>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr std::uint64_t getLivery = 0x2BB9230590DA5E8A;  // (vehicle) -> livery
constexpr std::uint64_t setLivery = 0x60BF608F1B8CD1B6;  // (vehicle, livery)
constexpr int kLiveryRows = kChoiceWindowRows;  // in view: liveries 0 to 9, or a window

void applyLivery(int vehicle, int livery) { callNative(setLivery, vehicle, livery); }
// GET_LIVERY_NAME (0xB4C7A93837C91A1F): (vehicle, livery) -> the livery's
// text label, or null.
constexpr std::uint64_t liveryTextLabel = 0xB4C7A93837C91A1F;
} // namespace

// The rows in view, rebuilt on every pass: entry i holds the window's row i,
// livery windowFirst + i.
std::array<NumberedChoice, kLiveryRows> liveryChoices;

void liveryMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = 0;
  int rowCount = 0;
  int cursor = 0;
  // False while a fitted livery without a row is on the vehicle and the
  // highlighted row has not been previewed yet.
  bool cursorFitted = false;
  std::uint32_t waitWindow = 150;
  // With part_names: the game's names of the rows in view, read again
  // whenever the window moves; empty for a livery without a name.
  std::array<Caption, kLiveryRows> names;
  int namesFirst = -1;
  // What the menu shows of the car: read on entry, and again from a car the
  // player is moved into under the open menu. False when there is nothing to
  // list: the main menu offers the row only for two or more, but the count
  // is the game's answer at this moment.
  const auto takeCar = [&] {
    committed = callNativeInt(getLivery, vehicle);
    const int liveryCount = callNativeInt(native::liveryCount, vehicle);
    if (liveryCount <= 0) return false;
    // The cursor stays on the rows listed.
    rowCount = listedRows(liveryCount);
    cursor = startRow(committed, rowCount);
    cursorFitted = cursor == committed;
    namesFirst = -1;
    return true;
  };
  if (!takeCar()) return;

  for (;;) {
    const CarCheck car = checkCar(vehicle);
    if (car == CarCheck::gone) {
      applyLivery(vehicle, committed);
      showStatus(kNotInVehicle);
      return;
    }
    if (car == CarCheck::swapped && !takeCar()) return;
    const int first = windowStart(cursor, rowCount);
    for (int i = 0; i < kLiveryRows; ++i) liveryChoices[i] = {first + i, first + i == committed, first + i < rowCount};
    if (extras.partNames && first != namesFirst) {
      for (int i = 0; i < kLiveryRows; ++i)
        names[i] = liveryChoices[i].listed ? labelName(callNativeTextAddress(liveryTextLabel, vehicle, first + i)) : Caption();
      namesFirst = first;
    }

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Livery");
      for (int i = 0; i < kLiveryRows; ++i) {
        const NumberedChoice& choice = liveryChoices[i];
        if (!choice.listed) continue;
        const Caption numbered = "Livery " + decimalText(choice.value + 1);
        if (extras.partNames)
          drawItemRow(nameCaption(names[i].empty() ? numbered : names[i], choice.selected), i, first + i == cursor);
        else
          drawItemRow(choiceCaption(numbered, choice.selected), i, first + i == cursor);
      }
      drawChoiceCounter(cursor, rowCount);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount, vehicle)) {
      case ChoiceInput::select:
        // What is chosen is what the player sees highlighted.
        if (!cursorFitted) applyLivery(vehicle, cursor);
        cursorFitted = true;
        committed = cursor;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        applyLivery(vehicle, committed);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        applyLivery(vehicle, cursor);
        cursorFitted = true;
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
