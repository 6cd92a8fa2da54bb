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
  // The game answers a boolean; any non-zero is "on", row 1.
  int committed = callNativeInt(native::isToggleModOn, vehicle, kTurbo) != 0 ? 1 : 0;
  int cursor = committed;
  std::uint32_t waitWindow = 150;

  for (;;) {
    if (!checkVehicle(vehicle)) {
      applyTurbo(vehicle, committed);
      showStatus(kNotInVehicle);
      return;
    }
    for (int i = 0; i < rowCount; ++i) turboChoices[i].selected = i == committed;

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Turbo");
      for (int i = 0; i < rowCount; ++i)
        drawItemRow(choiceCaption(turboChoices[i].label, turboChoices[i].selected), i, i == cursor);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount)) {
      case ChoiceInput::select:
        committed = cursor;
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        applyTurbo(vehicle, committed);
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
