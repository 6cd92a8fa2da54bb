// A choice menu over a list of names (the game's colours): the rows are the
// names in order, the row number is the option, long lists scroll ten rows
// at a time with a counter. The choice rules are those of every choice
// menu: it opens on the option the car wears, previews on move, keeps on
// select, puts the kept option back on back and when the car is lost.
#pragma once

#include "menu/caption.h"

struct NamedChoices {
  const char* title;
  int count;                 // rows, at least 1
  Caption (*name)(int row);
  // The row the car wears now, -1 when none of them (a custom colour); the
  // menu's file remembers the car's whole state of the setting (a custom
  // colour above the palette colour, the xenon switch) to put it back.
  // Called on entry, on a car swapped in, and after each select, so that
  // what it remembers is always the committed option.
  int (*read)(int vehicle);
  void (*fit)(int vehicle, int row);  // fits a row's option on the car (a preview, or a select)
  void (*restore)(int vehicle);       // puts back what read last remembered: back, or the car lost
};

void namedChoiceMenu(const NamedChoices& choices);
