// The turbo, off or on, with a preview of the highlighted state.
#include <array>

#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

namespace {
void applyTurbo(int vehicle, int on) { setToggle(vehicle, kTurboToggle, on); }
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
  // open menu: the state is the row.
  const auto takeCar = [&] {
    const int on = toggleState(menu.vehicle, kTurboToggle);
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
