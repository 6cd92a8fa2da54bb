// The window tints the menu offers, with a preview of the highlighted one.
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
constexpr std::uint64_t getWindowTint = 0x0EE21293DAD47C95;  // (vehicle) -> tint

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
// The row of a tint, or -1 when the menu offers no row for it.
int tintRow(int tint)
{
  for (std::size_t i = 0; i < tintChoices.size(); ++i)
    if (tintChoices[i].tint == tint) return static_cast<int>(i);
  return -1;
}
} // namespace

void windowTintMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  const int rowCount = static_cast<int>(tintChoices.size());
  int committed = 0;
  int cursor = 0;
  bool cursorFitted = false;
  std::uint32_t waitWindow = 150;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. A tint the menu does not offer starts on "None"; it stays
  // committed, so back or leaving puts it back.
  const auto takeCar = [&] {
    committed = callNativeInt(getWindowTint, vehicle);
    const int fittedRow = tintRow(committed);
    cursor = startRow(fittedRow, rowCount);
    cursorFitted = fittedRow >= 0;
  };
  takeCar();

  for (;;) {
    const CarCheck car = checkCar(vehicle);
    if (car == CarCheck::gone) {
      applyTint(vehicle, committed);
      showStatus(kNotInVehicle);
      return;
    }
    if (car == CarCheck::swapped) takeCar();
    for (TintChoice& choice : tintChoices) choice.selected = choice.tint == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Window Tint");
      for (int i = 0; i < rowCount; ++i)
        drawItemRow(choiceCaption(tintChoices[i].label, tintChoices[i].selected), i, i == cursor);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount, vehicle)) {
      case ChoiceInput::select:
        // What is chosen is what the player sees highlighted.
        if (!cursorFitted) applyTint(vehicle, tintChoices[cursor].tint);
        cursorFitted = true;
        committed = tintChoices[cursor].tint;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        applyTint(vehicle, committed);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        applyTint(vehicle, tintChoices[cursor].tint);
        cursorFitted = true;
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
