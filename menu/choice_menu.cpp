#include "menu/choice_menu.h"

#include "host/keys.h"
#include "menu/menu_loop.h"

Caption choiceCaption(const Caption& label, bool selected)
{
  return selected ? label + " [SELECTED]" : label;
}

int startRow(int fittedRow, int rowCount)
{
  if (fittedRow < 0) return 0;
  if (fittedRow >= rowCount) return rowCount - 1;
  return fittedRow;
}

ChoiceInput readChoiceInput(int& cursor, int rowCount)
{
  bool select = false, back = false, up = false, down = false;
  pollButtons(&select, &back, &up, &down);
  if (select) {
    playSelectSound();
    return ChoiceInput::select;
  }
  // The poll may have seen no release a moment ago; a late one still closes.
  if (back || menuKeyReleased()) {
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
