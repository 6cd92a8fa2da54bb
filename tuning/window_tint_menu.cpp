// The window tints the menu offers, with a preview of the highlighted one.
#include <array>
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/tuning.h"

namespace {

void applyTint(int vehicle, int tint) { callNative(native::setWindowTint, vehicle, tint); }
} // namespace

// One row of the window tint menu.
struct TintChoice {
  const char* label;
  int tint;       // the game's tint number
  bool selected;  // equals the committed tint; refreshed every pass
};

// Lightest to darkest, which is not the order of the game's numbers.
std::array<TintChoice, 4> tintChoices = {{
    {"None", 0, false},
    {"Light Smoke", 3, false},
    {"Dark Smoke", 2, false},
    {"Limo", 1, false},
}};

namespace {
int tintAt(int row) { return tintChoices[row].tint; }
} // namespace

void windowTintMenu()
{
  ChoiceState menu;
  if (!openChoice(menu)) return;
  const int rowCount = static_cast<int>(tintChoices.size());
  // Read on entry, and again from a car the player is moved into under the
  // open menu. A tint the menu does not offer starts on "None"; it stays
  // committed, so back or leaving puts it back.
  const auto takeCar = [&] {
    const int fitted = callNativeInt(native::windowTint, menu.vehicle);
    takeChoice(menu, fitted, rowCount, rowOfOption(fitted, rowCount, tintAt));
    return true;
  };
  takeCar();

  while (checkChoiceCar(menu, applyTint, takeCar)) {
    for (TintChoice& choice : tintChoices) choice.selected = choice.tint == menu.committed;
    drawForWindow(menu.waitWindow, [&] { drawChoiceRows("Window Tint", tintChoices, menu); });
    if (!actOnChoice(menu, tintAt, applyTint)) return;
  }
}
