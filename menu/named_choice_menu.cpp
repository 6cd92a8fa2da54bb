#include "menu/named_choice_menu.h"

#include <cstdint>

#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

void namedChoiceMenu(const NamedChoices& choices)
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = -1;
  int cursor = 0;
  // False while the car wears an option without a row and the highlighted
  // row has not been previewed yet.
  bool cursorFitted = false;
  std::uint32_t waitWindow = 150;
  const auto takeCar = [&] {
    committed = choices.read(vehicle);
    cursor = startRow(committed, choices.count);
    cursorFitted = cursor == committed;
  };
  takeCar();

  for (;;) {
    const CarCheck car = checkCar(vehicle);
    if (car == CarCheck::gone) {
      choices.restore(vehicle);
      showStatus(kNotInVehicle);
      return;
    }
    if (car == CarCheck::swapped) takeCar();
    const int first = windowStart(cursor, choices.count);

    drawForWindow(waitWindow, [&] {
      drawTitleRow(choices.title);
      for (int row = first; row < choices.count && row - first < kChoiceWindowRows; ++row)
        drawItemRow(nameCaption(choices.name(row), row == committed), row - first, row == cursor);
      drawChoiceCounter(cursor, choices.count);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, choices.count, vehicle)) {
      case ChoiceInput::select:
        // What is chosen is what the player sees highlighted.
        if (!cursorFitted) choices.fit(vehicle, cursor);
        cursorFitted = true;
        committed = cursor;
        // What is put back from now on: the kept option, with whatever it
        // brought along (a custom colour lifted, xenon switched on).
        choices.read(vehicle);
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        choices.restore(vehicle);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        choices.fit(vehicle, cursor);
        cursorFitted = true;
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
  }
}
