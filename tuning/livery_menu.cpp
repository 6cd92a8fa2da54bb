// The vehicle's liveries as numbered rows, with a preview of the
// highlighted one on the vehicle.
#include <algorithm>
#include <array>
#include <cstdint>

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
constexpr int kLiveryRows = 10;  // liveries 0 to 9

void applyLivery(int vehicle, int livery) { callNative(setLivery, vehicle, livery); }
} // namespace

// Rebuilt at every entry of liveryMenu: entry i holds livery i.
std::array<NumberedChoice, kLiveryRows> liveryChoices;

void liveryMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = callNativeInt(getLivery, vehicle);
  const int liveryCount = callNativeInt(native::liveryCount, vehicle);
  // Nothing to list: the main menu offers the row only for two or more, but
  // the count is the game's answer at this moment.
  if (liveryCount <= 0) return;

  for (int i = 0; i < kLiveryRows; ++i) liveryChoices[i] = {i, false, i < liveryCount};
  // Liveries past the table's ten rows cannot be shown; the cursor stays on
  // the rows drawn.
  const int rowCount = std::min(liveryCount, kLiveryRows);
  int cursor = startRow(committed, rowCount);
  // False while a fitted livery without a row is on the vehicle and the
  // highlighted row has not been previewed yet.
  bool cursorFitted = cursor == committed;
  std::uint32_t waitWindow = 150;

  for (;;) {
    if (!checkVehicle(vehicle)) {
      applyLivery(vehicle, committed);
      showStatus(kNotInVehicle);
      return;
    }
    for (NumberedChoice& choice : liveryChoices)
      if (choice.listed) choice.selected = choice.value == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Livery");
      for (int i = 0; i < kLiveryRows; ++i) {
        const NumberedChoice& choice = liveryChoices[i];
        if (!choice.listed) continue;
        drawItemRow(choiceCaption("Livery " + decimalText(choice.value + 1), choice.selected), i, i == cursor);
      }
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount)) {
      case ChoiceInput::select:
        // What is chosen is what the player sees highlighted.
        if (!cursorFitted) applyLivery(vehicle, liveryChoices[cursor].value);
        cursorFitted = true;
        committed = liveryChoices[cursor].value;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        applyLivery(vehicle, committed);
        return;
      case ChoiceInput::move:
        applyLivery(vehicle, liveryChoices[cursor].value);
        cursorFitted = true;
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
