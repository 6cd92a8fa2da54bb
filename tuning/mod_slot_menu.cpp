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

void modSlotMenu(int modType, const char* title)
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = callNativeInt(native::getMod, vehicle, modType);
  const int variantCount = callNativeInt(native::modCount, vehicle, modType);
  if (variantCount < 0) return;  // not even the stock part to list

  // Variants past the table's ten rows cannot be shown; the cursor stays on
  // the rows drawn.
  const int rowCount = std::min(variantCount, kModChoiceRows - 1) + 1;
  for (int i = 0; i < kModChoiceRows; ++i) modChoices[i] = {i - 1, false, i < rowCount};
  // The fitted variant's row, or a place off the table on its side.
  const int fittedRow = static_cast<int>(std::clamp(committed + 1LL, -1LL, static_cast<long long>(kModChoiceRows)));
  int cursor = startRow(fittedRow, rowCount);
  // False while a fitted variant without a row is on the vehicle and the
  // highlighted row has not been previewed yet.
  bool cursorFitted = cursor == fittedRow;
  std::uint32_t waitWindow = 150;

  for (;;) {
    if (!checkVehicle(vehicle)) {
      fitMod(vehicle, modType, committed);
      showStatus(kNotInVehicle);
      return;
    }
    for (NumberedChoice& choice : modChoices)
      if (choice.listed) choice.selected = choice.value == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < kModChoiceRows; ++i) {
        const NumberedChoice& choice = modChoices[i];
        if (!choice.listed) continue;
        drawItemRow(choiceCaption(Caption(title) + " " + decimalText(choice.value + 1), choice.selected), i,
                    i == cursor);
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
