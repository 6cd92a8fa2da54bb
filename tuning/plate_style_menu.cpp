// The Plate Style menu: one row per plate style the game offers, previewed
// as the cursor moves, kept on select and put back on back.
#include <algorithm>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
// GET_VEHICLE_NUMBER_PLATE_TEXT_INDEX: the fitted style. 0x9CCC9525BF2408E0
// (GET_VEHICLE_PLATE_TYPE) answers which plates the car carries, front and
// back, not their style: read as the style, it made back fit a style the car
// never had.
constexpr std::uint64_t plateStyle = 0xF11BC2DD9A3E7195;       // (vehicle) -> style index
constexpr std::uint64_t plateStyleCount = 0x4C4D6B2644F458CB;  // () -> count
constexpr std::uint64_t setPlateStyle = 0x9088EB5A43FFB0A1;    // (vehicle, style index)
// DISABLE_ALL_CONTROL_ACTIONS with 1 (the camera controls, for the frame it is
// called in): called before the first pass and after every pass.
constexpr std::uint64_t plateStylePassNative = 0x5F4B6931816E599B;
constexpr int kStyleRows = kChoiceWindowRows;  // in view: styles 0 to 9, or a window
} // namespace

// The rows in view, rebuilt on every pass: entry i holds the window's row i,
// style windowFirst + i, listed when the game offers it.
static NumberedChoice plateStyleChoices[kStyleRows];

void plateStyleMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  int committed = 0;
  int rowCount = 0;
  int cursor = 0;
  // The style the vehicle shows: the one read on entry, then each preview.
  int fitted = 0;
  std::uint32_t waitWindow = 150;
  // Read on entry, and again from a car the player is moved into under the
  // open menu. False when there is nothing to choose from.
  const auto takeCar = [&] {
    committed = callNativeInt(plateStyle, vehicle);
    const int styleCount = callNativeInt(plateStyleCount);
    // The cursor and the wrap-around stay among the rows listed.
    rowCount = listedRows(std::max(styleCount, 0));
    if (rowCount == 0) return false;
    // A fitted style without a row (negative, or beyond the rows) starts the
    // cursor on the nearest row; no row is marked until the player selects.
    cursor = startRow(committed, rowCount);
    fitted = committed;
    return true;
  };
  if (!takeCar()) return;

  callNative(plateStylePassNative, 1);
  CarCheck car;
  while ((car = checkCar(vehicle)) != CarCheck::gone) {
    if (car == CarCheck::swapped && !takeCar()) return;
    const int first = windowStart(cursor, rowCount);
    for (int i = 0; i < kStyleRows; ++i)
      plateStyleChoices[i] = {first + i, first + i == committed, first + i < rowCount};

    drawForWindow(waitWindow, [&] {
      drawTitleRow("Plate Style");
      for (int i = 0; i < kStyleRows; ++i) {
        const NumberedChoice& choice = plateStyleChoices[i];
        if (!choice.listed) continue;
        drawItemRow(choiceCaption("Plate " + decimalText(choice.value + 1), choice.selected), i, first + i == cursor);
      }
      drawChoiceCounter(cursor, rowCount);
    });
    waitWindow = 0;

    switch (readChoiceInput(cursor, rowCount, vehicle)) {
      case ChoiceInput::select:
        committed = cursor;
        // Only when the fitted style had no row and the cursor never moved
        // is the selected style not on the vehicle yet.
        if (fitted != committed) {
          callNative(setPlateStyle, vehicle, committed);
          fitted = committed;
        }
        waitWindow = 150;
        break;
      case ChoiceInput::back:
        callNative(setPlateStyle, vehicle, committed);
        return;
      case ChoiceInput::leave:
        return;
      case ChoiceInput::move:
        fitted = cursor;
        callNative(setPlateStyle, vehicle, fitted);
        waitWindow = 150;
        break;
      case ChoiceInput::none:
        break;
    }
    callNative(plateStylePassNative, 1);
  }
  callNative(setPlateStyle, vehicle, committed);
  showStatus(kNotInVehicle);
}
