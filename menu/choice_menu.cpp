#include "menu/choice_menu.h"

#include <algorithm>
#include <cstring>

#include "host/config.h"
#include "host/keys.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

namespace {
constexpr const char* kSelectedMark = " [SELECTED]";
} // namespace

Caption choiceCaption(const Caption& label, bool selected) { return selected ? label + kSelectedMark : label; }

Caption labelName(const char* label)
{
  if (label == nullptr || *label == '\0') return Caption();
  const Caption kept(label);  // the game's text lives only until the next call
  const char* text = callNativeTextAddress(native::labelText, kept.c_str());
  if (text == nullptr || std::strcmp(text, "NULL") == 0) return Caption();
  return Caption(text);
}

Caption nameCaption(const Caption& name, bool selected)
{
  if (!selected) return cutCaption(name, kLongestCaption);
  const Caption mark(kSelectedMark);
  return cutCaption(name, kLongestCaption - characterCount(mark)) + mark;
}

int listedRows(int optionCount)
{
  return extras.allParts ? optionCount : std::min(optionCount, kRowsInView);
}

namespace {

// The row the cursor starts on: the row of the fitted option when there is
// one, else the drawn row nearest to it, so the cursor is always on a row.
int startRow(int fittedRow, int rowCount)
{
  if (fittedRow < 0) return 0;
  if (fittedRow >= rowCount) return rowCount - 1;
  return fittedRow;
}

// The list's row first in view, of the ten around the cursor.
int firstRowInView(int cursor, int rowCount)
{
  if (rowCount <= kRowsInView) return 0;
  return std::clamp(cursor - 4, 0, rowCount - kRowsInView);
}

// Below the rows in view, while the list is longer than they are.
void drawChoiceCounter(int cursor, int rowCount)
{
  if (rowCount <= kRowsInView) return;
  // Styled and placed as the main menu's counter, right below the last row.
  drawMenuRow(decimalText(cursor + 1) + "/" + decimalText(rowCount), 9.0f, itemTop(kRowsInView), kMenuLeft, 5.0f,
              false, true, true, true);
}

// `leave` is back from a car the player no longer sits in.
enum class ChoiceInput { none, select, back, move, leave };

// One press as actOnChoice reads it (its comment in the header); the cursor
// steps here, the caller writes the option.
ChoiceInput readChoiceInput(int& cursor, int rowCount, int vehicle)
{
  bool select = false, back = false, up = false, down = false;
  pollButtons(&select, &back, &up, &down);
  // The poll may have seen no release a moment ago; a late one still closes.
  if (!select && !back) back = menuKeyReleased();
  // Asked only when a press would act, so that idle frames stay as they were.
  if (select || back || up || down) {
    const CarCheck car = recheckCar(vehicle);
    // Back out of any car still puts the choice back on the car just left,
    // as leaving the car does.
    if (!select && back && car == CarCheck::swapped) {
      playNavSound();
      return ChoiceInput::leave;
    }
    if ((select || !back) && car != CarCheck::same) {
      dropPress();
      return ChoiceInput::none;
    }
  }
  if (select) {
    playSelectSound();
    return ChoiceInput::select;
  }
  if (back) {
    playNavSound();
    return ChoiceInput::back;
  }
  if (up) {
    playNavSound();
    cursor = cursorUp(cursor, rowCount);
    return ChoiceInput::move;
  }
  if (down) {
    playNavSound();
    cursor = cursorDown(cursor, rowCount);
    return ChoiceInput::move;
  }
  return ChoiceInput::none;
}

} // namespace

bool openChoice(ChoiceState& menu)
{
  if (checkVehicle(menu.vehicle)) return true;
  showStatus(kNotInVehicle);
  return false;
}

void takeChoice(ChoiceState& menu, int fitted, int rowCount, int fittedRow)
{
  menu.committed = fitted;
  menu.rowCount = rowCount;
  menu.cursor = startRow(fittedRow, rowCount);
  menu.cursorFitted = menu.cursor == fittedRow;
}

int rowOfOption(int option, int rowCount, ChoiceOption optionAt)
{
  for (int row = 0; row < rowCount; ++row)
    if (optionAt(row) == option) return row;
  return -1;
}

namespace {
void keepNothing(int) {}
} // namespace

bool checkChoiceCar(ChoiceState& menu, ChoiceApply apply, FunctionRef<bool()> takeCar)
{
  const auto putBack = [&](int vehicle) { apply(vehicle, menu.committed); };
  return checkChoiceCar(menu, ChoiceKeeping{keepNothing, putBack}, takeCar);
}

bool checkChoiceCar(ChoiceState& menu, const ChoiceKeeping& kept, FunctionRef<bool()> takeCar)
{
  const CarCheck car = followCar(menu.vehicle);
  if (car == CarCheck::gone) {
    // menu.vehicle still holds the car the last pass took.
    kept.putBack(menu.vehicle);
    showStatus(kNotInVehicle);
    return false;
  }
  return car == CarCheck::same || takeCar();
}

bool actOnChoice(ChoiceState& menu, ChoiceOption optionAt, ChoiceApply apply)
{
  const auto putBack = [&](int vehicle) { apply(vehicle, menu.committed); };
  return actOnChoice(menu, optionAt, apply, ChoiceKeeping{keepNothing, putBack});
}

bool actOnChoice(ChoiceState& menu, ChoiceOption optionAt, ChoiceApply apply, const ChoiceKeeping& kept)
{
  menu.waitWindow = 0;
  switch (readChoiceInput(menu.cursor, menu.rowCount, menu.vehicle)) {
    case ChoiceInput::select:
      // What is chosen is what the player sees highlighted.
      if (!menu.cursorFitted) apply(menu.vehicle, optionAt(menu.cursor));
      menu.cursorFitted = true;
      menu.committed = optionAt(menu.cursor);
      kept.keep(menu.vehicle);
      menu.waitWindow = kActionWaitMs;
      return true;
    case ChoiceInput::back:
#ifndef TORVANE_PLANTED_FORGET_ON_BACK  // the chaos test's planted fault (tests/CMakeLists.txt)
      kept.putBack(menu.vehicle);
#endif
      return false;
    case ChoiceInput::leave:
      return false;
    case ChoiceInput::move:
      apply(menu.vehicle, optionAt(menu.cursor));
      menu.cursorFitted = true;
      menu.waitWindow = kActionWaitMs;
      return true;
    case ChoiceInput::none:
      break;
  }
  return true;
}

int fillNumberedRows(NumberedRows& rows, int firstOption, const ChoiceState& menu)
{
  const int first = firstRowInView(menu.cursor, menu.rowCount);
  for (int i = 0; i < kRowsInView; ++i) {
    const int option = firstOption + first + i;
    rows[i] = {option, option == menu.committed, first + i < menu.rowCount};
  }
  return first;
}

void readChoiceNames(ChoiceNames& names, const NumberedRows& rows, int first, FunctionRef<Caption(int option)> nameOf)
{
  if (!extras.partNames || first == names.first) return;
  for (int i = 0; i < kRowsInView; ++i) names.names[i] = rows[i].listed ? nameOf(rows[i].value) : Caption();
  names.first = first;
}

void drawRowsInView(int rowCount, int cursor, FunctionRef<Caption(int row)> captionOf)
{
  const int first = firstRowInView(cursor, rowCount);
  for (int row = first; row < rowCount && row - first < kRowsInView; ++row)
    drawItemRow(captionOf(row), row - first, row == cursor);
  drawChoiceCounter(cursor, rowCount);
}

void drawNamedRows(const Caption& title, FunctionRef<Caption(int row)> nameOf, const ChoiceState& menu)
{
  drawTitleRow(title);
  drawRowsInView(menu.rowCount, menu.cursor, [&](int row) { return nameCaption(nameOf(row), row == menu.committed); });
}

void drawNumberedRows(const Caption& title, const Caption& prefix, const NumberedRows& rows, int first,
                      const ChoiceState& menu, const ChoiceNames* names)
{
  drawTitleRow(title);
  for (int i = 0; i < kRowsInView; ++i) {
    const NumberedChoice& choice = rows[i];
    if (!choice.listed) continue;
    const Caption numbered = prefix + decimalText(choice.value + 1);
    const bool highlighted = first + i == menu.cursor;
    if (names != nullptr && extras.partNames) {
      const Caption& name = names->names[i];
      drawItemRow(nameCaption(name.empty() ? numbered : name, choice.selected), i, highlighted);
    } else {
      drawItemRow(choiceCaption(numbered, choice.selected), i, highlighted);
    }
  }
  drawChoiceCounter(menu.cursor, menu.rowCount);
}
