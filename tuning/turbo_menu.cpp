// The turbo, off or on, with a preview of the highlighted state.
#include <array>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/tuning.h"

namespace {
constexpr int kTurbo = 18;

void applyTurbo(int vehicle, int on) { callNative(native::toggleMod, vehicle, kTurbo, on); }
int stateAt(int row) { return row; }
} // namespace

// Row 0 removes the turbo, row 1 fits it.
std::array<NamedChoice, 2> turboChoices = {{
    {"None", false},
    {"Turbo Tuning", false},
}};

void turboMenu()
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. The game answers a boolean; any non-zero is "on", row 1.
  const auto takeCar = [&] {
    const int on = callNativeInt(native::isToggleModOn, menu.vehicle, kTurbo) != 0 ? 1 : 0;
    takeChoice(menu, on, static_cast<int>(turboChoices.size()), on);
    return true;
  };
  takeCar();

  while (checkChoiceCar(menu, applyTurbo, takeCar)) {
    for (int i = 0; i < menu.rowCount; ++i) turboChoices[i].selected = i == menu.committed;
    drawForWindow(menu.waitWindow, [&] { drawChoiceRows("Turbo", turboChoices, menu); });
    if (!actOnChoice(menu, stateAt, applyTurbo)) return;
  }
}
