// The Headlights menu: stock or xenon lights (an on/off type), previewed as
// the cursor moves, kept on select and put back on back.
#include <array>

#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

namespace {
void applyXenon(int vehicle, int on) { setToggle(vehicle, kXenonToggle, on); }
int stateAt(int row) { return row; }
} // namespace

// Created with their labels on the first entry; the flags are set again at
// the start of every pass. Row 0 is the state off, row 1 on.
static std::array<NamedChoice, 2> headlightChoices;

void headlightsMenu()
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. The state doubles as the row index (toggleState: 0 or 1).
  const auto takeCar = [&] {
    const int on = toggleState(menu.vehicle, kXenonToggle);
    takeChoice(menu, on, static_cast<int>(headlightChoices.size()), on);
    return true;
  };
  takeCar();
  if (!headlightChoices[0].label) headlightChoices = {{{"Stock Lights", false}, {"Xenon Lights", false}}};

  while (checkChoiceCar(menu, applyXenon, takeCar)) {
    for (int i = 0; i < menu.rowCount; ++i) headlightChoices[i].selected = i == menu.committed;
    drawForWindow(menu.waitWindow, [&] { drawChoiceRows("Headlights", headlightChoices, menu); });
    if (!actOnChoice(menu, stateAt, applyXenon)) return;
  }
}
