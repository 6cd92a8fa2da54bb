// The turbo, off or on, with a preview of the highlighted state.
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
constexpr int kTurbo = 18;

void applyTurbo(int vehicle, int on) { callNative(native::toggleMod, vehicle, kTurbo, on); }
} // namespace

// Row 0 removes the turbo, row 1 fits it.
std::array<NamedChoice, 2> turboChoices = {{
    {"None", false},
    {"Turbo Tuning", false},
}};

void turboMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  const int rowCount = static_cast<int>(turboChoices.size());
  int committed = 0;
  int cursor = 0;
  std::uint32_t waitWindow = 150;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. The game answers a boolean; any non-zero is "on", row 1.
  const auto takeCar = [&] {
    committed = callNativeInt(native::isToggleModOn, vehicle, kTurbo) != 0 ? 1 : 0;
    cursor = committed;
  };
  takeCar();

  for (;;) {
    const CarCheck car = checkCar(vehicle);
    if (car == CarCheck::gone) {
      applyTurbo(vehicle, committed);
      showStatus(kNotInVehicle);
      return;
    }
    if (car == CarCheck::swapped) takeCar();
    for (int i = 0; i < rowCount; ++i) turboChoices[i].selected = i == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Turbo");
      for (int i = 0; i < rowCount; ++i)
        drawItemRow(choiceCaption(turboChoices[i].label, turboChoices[i].selected), i, i == cursor);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount, vehicle)) {
      case ChoiceInput::select:
        committed = cursor;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        applyTurbo(vehicle, committed);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        applyTurbo(vehicle, cursor);
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
