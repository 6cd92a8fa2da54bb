#include "menu/choice_menu.h"

#include <algorithm>
#include <cstring>

#include "host/config.h"
#include "host/keys.h"
#include "host/native_call.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"

Caption choiceCaption(const Caption& label, bool selected)
{
  return selected ? label + " [SELECTED]" : label;
}

namespace {
// GET_FILENAME_FOR_AUDIO_CONVERSATION (0x7B5280EBA9840C72): (label) -> the
// label's text in the game's language, "NULL" for a label without one.
constexpr std::uint64_t kLabelText = 0x7B5280EBA9840C72;
constexpr const char* kSelectedMark = " [SELECTED]";
} // namespace

Caption labelName(const char* label)
{
  if (label == nullptr || *label == '\0') return Caption();
  const Caption kept(label);  // the game's text lives only until the next call
  const char* text = callNativeTextAddress(kLabelText, kept.c_str());
  if (text == nullptr || std::strcmp(text, "NULL") == 0) return Caption();
  return Caption(text);
}

Caption nameCaption(const Caption& name, bool selected)
{
  if (!selected) return cutCaption(name, kLongestCaption);
  const Caption mark(kSelectedMark);
  return cutCaption(name, kLongestCaption - characterCount(mark)) + mark;
}

int startRow(int fittedRow, int rowCount)
{
  if (fittedRow < 0) return 0;
  if (fittedRow >= rowCount) return rowCount - 1;
  return fittedRow;
}

int listedRows(int optionCount)
{
  return extras.allParts ? optionCount : std::min(optionCount, kChoiceWindowRows);
}

int windowStart(int cursor, int rowCount)
{
  if (rowCount <= kChoiceWindowRows) return 0;
  return std::clamp(cursor - 4, 0, rowCount - kChoiceWindowRows);
}

void drawChoiceCounter(int cursor, int rowCount)
{
  if (rowCount <= kChoiceWindowRows) return;
  // Styled and placed as the main menu's counter, right below the last row.
  drawMenuRow(decimalText(cursor + 1) + "/" + decimalText(rowCount), 9.0f, itemTop(kChoiceWindowRows), kMenuLeft, 5.0f,
              false, true, true, true);
}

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
    if ((select || !back) && car != CarCheck::same) return ChoiceInput::none;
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
