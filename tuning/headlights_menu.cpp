// The Headlights menu: stock or xenon lights (toggle type 22), previewed as
// the cursor moves, kept on select and put back on back.
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr int kXenon = 22;  // the toggle type of the xenon headlights
constexpr int kRowCount = 2;
} // namespace

// Created with their labels on the first entry; the flags are set again at
// the start of every pass. Row 0 is the state off, row 1 on.
static NamedChoice headlightChoices[kRowCount];

void headlightsMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = 0;
  int cursor = 0;
  std::uint32_t waitWindow = 150;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. The game reports "on" as any non-zero value; the state
  // doubles as the row index, so it is taken as 0 or 1.
  const auto takeCar = [&] {
    committed = callNativeInt(native::isToggleModOn, vehicle, kXenon) != 0 ? 1 : 0;
    cursor = committed;
  };
  takeCar();
  if (!headlightChoices[0].label) {
    headlightChoices[0] = {"Stock Lights", false};
    headlightChoices[1] = {"Xenon Lights", false};
  }

  CarCheck car;
  while ((car = checkCar(vehicle)) != CarCheck::gone) {
    if (car == CarCheck::swapped) takeCar();
    for (int i = 0; i < kRowCount; ++i) headlightChoices[i].selected = i == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Headlights");
      for (int i = 0; i < kRowCount; ++i)
        drawItemRow(choiceCaption(headlightChoices[i].label, headlightChoices[i].selected), i, i == cursor);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, kRowCount, vehicle)) {
      case ChoiceInput::select:
        committed = cursor;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        callNative(native::toggleMod, vehicle, kXenon, committed);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        callNative(native::toggleMod, vehicle, kXenon, cursor);
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
  callNative(native::toggleMod, vehicle, kXenon, committed);
  showStatus(kNotInVehicle);
}
