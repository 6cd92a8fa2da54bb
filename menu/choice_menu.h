// The choice menus' mechanic, written once. A choice menu previews the
// highlighted option on the car as the cursor moves, makes it the committed
// one on select (writing it only when it is not on the car yet), and puts the
// committed one back on back and when the player leaves the car, so that
// browsing never loses what was chosen.
//
// [SECTION] The mechanic: ChoiceState, openChoice, takeChoice, checkChoiceCar, actOnChoice
// [SECTION] Rows and captions: NumberedChoice, NamedChoice, the mark, the game's names
// [SECTION] Ten rows in view: numbered choice menus (mod slot, livery, plate style), lists of names
//
// Each choice menu keeps its own table and loop, and its loop reads as the
// pass of every menu: check, refresh, draw for the wait window, poll and act. A
// new choice menu over a table of options is the table and these lines:
//
//   ChoiceState menu;
//   if (!openChoice(menu)) return;
//   const auto takeCar = [&] {  // what the menu shows of the car
//     const int fitted = readFromCar(menu.vehicle);
//     takeChoice(menu, fitted, rowCount, rowOfOption(fitted, rowCount, optionAt));
//     return true;  // false: nothing to choose on this car, and the menu closes
//   };
//   takeCar();
//   while (checkChoiceCar(menu, apply, takeCar)) {
//     for (...) choices[i].selected = optionAt(i) == menu.committed;
//     drawForWindow(menu.waitWindow, [&] { drawChoiceRows("Title", choices, menu); });
//     if (!actOnChoice(menu, optionAt, apply)) return;
//   }
//
// where optionAt(row) is the option a row stands for (a plain function or a
// lambda, int(int)) and apply(vehicle, option) writes one option to a car.
// A menu whose option brings more along onto the car passes a ChoiceKeeping
// to checkChoiceCar and actOnChoice in place of apply's put back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "menu/caption.h"
#include "menu/draw.h"
#include "menu/function_ref.h"
#include "menu/menu_loop.h"

// [SECTION] The mechanic

// What one running choice menu holds, local to its function. The menu's
// takeCar sets committed, cursor, rowCount and cursorFitted through
// takeChoice, on entry and again from a car the player is moved into;
// checkChoiceCar keeps vehicle, and actOnChoice the rest.
struct ChoiceState {
  int vehicle = 0;    // the car the last check took: what the pass writes to
  int committed = 0;  // the option that counts as chosen: from the car, then each select
  int cursor = 0;     // the highlighted row
  int rowCount = 0;   // the rows the cursor moves over
  // The highlighted row's option is on the car. False only while an option
  // without a row (the cursor then waits on the nearest row) is still on it.
  bool cursorFitted = false;
  std::uint32_t waitWindow = kActionWaitMs;  // the next drawing phase's length
};

// The option a row stands for, and the write of one option to a car.
using ChoiceOption = FunctionRef<int(int row)>;
using ChoiceApply = FunctionRef<void(int vehicle, int option)>;

// The entry check: false, with "Not in vehicle.", when the player sits in no
// car; else menu.vehicle is the car they sit in.
bool openChoice(ChoiceState& menu);

// What the menu shows of a car, from the option fitted on it: committed is
// that option, and the cursor starts on fittedRow, its row, or when it has
// none (-1, or rowCount and beyond) on the drawn row nearest to it.
void takeChoice(ChoiceState& menu, int fitted, int rowCount, int fittedRow);

// The row standing for option, or -1 when no row does.
int rowOfOption(int option, int rowCount, ChoiceOption optionAt);

// The check before each pass. False when the menu closes: the player sits in
// no car (the committed option is put back on the car the last pass took,
// and "Not in vehicle." shown), or was moved into a car that takeCar finds
// nothing to choose on. A car swapped in under the open menu is prepared for
// modification (followCar) and taken afresh with takeCar.
bool checkChoiceCar(ChoiceState& menu, ChoiceApply apply, FunctionRef<bool()> takeCar);

// Reads select, back (or a release of the menu key), up and down, the first
// that holds wins, plays its sound and acts; false when the menu closes.
// - up, down: the cursor one row on with wrap-around, its option previewed;
// - select: the highlighted option becomes the committed one, written only
//   when it is not on the car yet;
// - back: the committed option put back on the car. Back from a car the
//   player no longer sits in puts nothing on the car they sit in now: the
//   committed option was the old car's;
// - a select or move made after the player was moved out of the pass's car
//   reads as nothing, with no sound: the option was one of the old car's,
//   and the next pass takes the car afresh.
// A pass that acted waits kActionWaitMs before it reads again; one that did
// not draws a single frame.
bool actOnChoice(ChoiceState& menu, ChoiceOption optionAt, ChoiceApply apply);

// For a menu whose option brings more along onto the car than apply takes
// back (a xenon colour switches the xenon lights on, a palette colour lifts
// the custom colour over it): putting the committed option back is then
// putting back the car's whole state of the setting as it was kept. keep
// reads that state from the car, and the menu's takeCar reads it too;
// putBack writes what keep last read. With it, checkChoiceCar and
// actOnChoice call putBack where they would apply the committed option, and
// actOnChoice calls keep after each select, so that what back puts back is
// what the player kept, with all it brought along.
struct ChoiceKeeping {
  FunctionRef<void(int vehicle)> keep;
  FunctionRef<void(int vehicle)> putBack;
};
bool checkChoiceCar(ChoiceState& menu, const ChoiceKeeping& kept, FunctionRef<bool()> takeCar);
bool actOnChoice(ChoiceState& menu, ChoiceOption optionAt, ChoiceApply apply, const ChoiceKeeping& kept);

// [SECTION] Rows and captions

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

// The caption of an option, marked " [SELECTED]" when it is the committed one.
Caption choiceCaption(const Caption& label, bool selected);

// The rows of a choice menu over a fixed table (any record with `label` and
// `selected`): the title, then row i captioned with its label, marked when
// selected, highlighted at the cursor.
template <typename Row, std::size_t N>
void drawChoiceRows(const Caption& title, const std::array<Row, N>& rows, const ChoiceState& menu)
{
  drawTitleRow(title);
  for (std::size_t i = 0; i < N; ++i) {
    const int row = static_cast<int>(i);
    drawItemRow(choiceCaption(rows[i].label, rows[i].selected), row, row == menu.cursor);
  }
}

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

// [SECTION] Ten rows in view

// How many options a numbered choice menu lists. Standard: the first ten
// options, and no more. With all_parts ([extras]): every option the game
// offers, ten rows in view that keep the cursor on the fifth of them
// unless an end is reached, as the main menu's does, and a counter row
// below it while the list is longer.
constexpr int kRowsInView = 10;
int listedRows(int optionCount);  // optionCount >= 0

// The rows in view of a list that shows every row, all_parts or not (the
// game's colours, the slots or extras a car has): the rows in view around
// the cursor, row i captioned captionOf(i), highlighted at the cursor; then
// the counter of a list longer than the rows in view.
void drawRowsInView(int rowCount, int cursor, FunctionRef<Caption(int row)> captionOf);

// A choice menu over a list of names, where the row is the option (the
// game's colours): the title, then the rows in view, each the name
// nameOf(row), marked when it is the committed option and cut to its band
// (nameCaption).
void drawNamedRows(const Caption& title, FunctionRef<Caption(int row)> nameOf, const ChoiceState& menu);

// The rows in view: entry i is row i in view.
using NumberedRows = std::array<NumberedChoice, kRowsInView>;

// Rebuilds the rows in view and returns the list's row that is the first in
// view: entry i stands for option firstOption + first + i (firstOption is
// the option of the list's first row), marked when that is the committed
// one, listed below the row count.
int fillNumberedRows(NumberedRows& rows, int firstOption, const ChoiceState& menu);

// With part_names ([extras]): the game's names of the rows in view, read
// again whenever the rows in view move. An empty name keeps the row's number.
struct ChoiceNames {
  std::array<Caption, kRowsInView> names;
  int first = -1;  // the list's row first in view when they were read; -1 none, as on a car taken afresh
};
// Reads the names of the listed rows with nameOf(option) when part_names is
// on and the rows in view moved since the last read.
void readChoiceNames(ChoiceNames& names, const NumberedRows& rows, int first, FunctionRef<Caption(int option)> nameOf);

// The title, then the rows in view (first is the list's row first in view),
// each captioned prefix and its option's number counted from 1 ("Livery 3"),
// or with part_names the game's name where names has one, marked when
// selected, highlighted at the cursor; then the counter of a list longer
// than the rows in view. names may be null: numbers only.
void drawNumberedRows(const Caption& title, const Caption& prefix, const NumberedRows& rows, int first,
                      const ChoiceState& menu, const ChoiceNames* names);
