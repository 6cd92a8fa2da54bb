// The variants of one modification slot, the stock part first, with a
// preview of the highlighted one on the vehicle.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr int kModChoiceRows = 10;  // the stock part and variants 0 to 8

void fitMod(int vehicle, int modType, int variant) { callNative(native::setMod, vehicle, modType, variant, 1); }
} // namespace

// Rebuilt at every entry of modSlotMenu: entry i holds variant i - 1.
std::array<NumberedChoice, kModChoiceRows> modChoices;

void modSlotMenu(int modType, std::string title)
{
  if (!playerInVehicle()) {
    showStatus(kNotInVehicle);
    return;
  }
  int vehicle = playerVehicle();
  int committed = callNativeInt(native::getMod, vehicle, modType);
  const int choiceCount = callNativeInt(native::modCount, vehicle, modType) + 1;
  if (choiceCount <= 0) return;

  for (int i = 0; i < kModChoiceRows; ++i) modChoices[i] = {i - 1, false, i < choiceCount};
  // Variants past the table's ten rows cannot be shown; the cursor stays on
  // the rows drawn.
  const int rowCount = std::min(choiceCount, kModChoiceRows);
  int cursor = startRow(committed + 1, rowCount);
  // False while a fitted variant without a row is on the vehicle and the
  // highlighted row has not been previewed yet.
  bool cursorFitted = cursor == committed + 1;
  std::uint32_t waitWindow = 150;

  for (;;) {
    if (!playerInVehicle()) {
      fitMod(vehicle, modType, committed);
      showStatus(kNotInVehicle);
      return;
    }
    vehicle = playerVehicle();
    for (NumberedChoice& choice : modChoices)
      if (choice.listed) choice.selected = choice.value == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < kModChoiceRows; ++i) {
        const NumberedChoice& choice = modChoices[i];
        if (!choice.listed) continue;
        drawItemRow(choiceCaption(title + " " + decimalText(choice.value + 1), choice.selected), i, i == cursor);
      }
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount)) {
      case ChoiceInput::select:
        // What is chosen is what the player sees highlighted.
        if (!cursorFitted) fitMod(vehicle, modType, modChoices[cursor].value);
        cursorFitted = true;
        committed = modChoices[cursor].value;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        fitMod(vehicle, modType, committed);
        return;
      case ChoiceInput::move:
        fitMod(vehicle, modType, modChoices[cursor].value);
        cursorFitted = true;
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
