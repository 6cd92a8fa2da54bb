// What the choice menus share: their row records, the " [SELECTED]" mark,
// the start row and the reading of one button press.
//
// A choice menu previews the highlighted option on the vehicle as the cursor
// moves, makes it the committed one on select, and puts the committed one
// back on back and when the player leaves the vehicle, so that browsing
// never loses what was chosen.
#pragma once

#include "menu/caption.h"

// One numbered option: a mod variant (-1 stock), a livery, a plate style.
struct NumberedChoice {
  int value = 0;
  bool selected = false;  // equals the committed value; refreshed every pass
  bool listed = false;    // the vehicle offers it; only listed rows are drawn
};

// One row of an on/off list; the row number is the state it applies.
struct NamedChoice {
  const char* label;
  bool selected;  // equals the committed state; refreshed every pass
};

// The caption of an option, marked when it is the committed one.
Caption choiceCaption(const Caption& label, bool selected);

// With part_names ([extras]): the game's name for a text label, through
// GET_FILENAME_FOR_AUDIO_CONVERSATION, or empty when the label is null or
// the game has no text for it.
Caption labelName(const char* label);

// A name's caption, marked when it is the committed option, cut with "..."
// (cutCaption) so that it never runs past its band: at most kLongestCaption
// characters, the standard layout's longest, which ends inside the band.
// The mark is never cut, and the cut keeps the name's end, so rows of
// variants that differ only there ("Lip Spoiler Mk3", "Lip Spoiler Mk4")
// stay apart with the mark on one of them.
constexpr std::size_t kLongestCaption = 25;
Caption nameCaption(const Caption& name, bool selected);

// The row the cursor starts on: the row of the fitted option when there is
// one, else the drawn row nearest to it, so the cursor is always on a row.
int startRow(int fittedRow, int rowCount);

// How many options a numbered choice menu lists, and which ten of them are in
// view. Standard: the first ten options, and no more. With all_parts
// ([extras]): every option the game offers, in a window of ten rows that
// keeps the cursor on its fifth row unless an end is reached, as the main
// menu's does, and a counter row below it while the list is longer.
constexpr int kChoiceWindowRows = 10;
int listedRows(int optionCount);  // optionCount >= 0
int windowStart(int cursor, int rowCount);
void drawChoiceCounter(int cursor, int rowCount);

// `leave` is back from a car the player no longer sits in: the committed
// option is that car's, so nothing is put back on the car they sit in now.
enum class ChoiceInput { none, select, back, move, leave };

// Reads select, back (or a release of the menu key) and up and down, first
// that holds wins; plays that press's sound and, for up and down, steps the
// cursor with wrap-around over rowCount rows. The caller applies the option
// to `vehicle`, the car its pass took. A select or move made after the
// player was moved out of that car reads as none, with no sound: the option
// was one of the old car's, and the next pass takes the car afresh.
ChoiceInput readChoiceInput(int& cursor, int rowCount, int vehicle);
