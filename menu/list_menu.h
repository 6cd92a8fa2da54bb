// The list menus: a title and rows that each open another menu. The rules
// live here once; each list menu gives only its title and its rows.
#pragma once

#include "menu/caption.h"

struct ListRow {
  const char* caption;
  void (*open)();  // the menu select opens; it returns when that menu is left
};

// Runs one list menu until back or until the player is out of a vehicle. The
// cursor starts on the first row; select opens the row's menu and, when it
// returns, waits 150 ms before the next press so that the key that closed it
// does not act here too.
void listMenu(const char* title, const ListRow* rows, int rowCount);

template <int N>
void listMenu(const char* title, const ListRow (&rows)[N])
{
  listMenu(title, rows, N);
}

// A list whose rows the car decides (the slots it offers, the extras it
// has), read afresh on every pass so that a car the player is moved into
// shows its own. Long lists scroll ten rows at a time with a counter, as the
// choice menus do; a car with no rows shows the one dimmed row `none`.
struct CarListRows {
  // Reads the rows from the car into the menu's own table and returns how
  // many there are; caption gives row i's caption as last read.
  int (*read)(int vehicle);
  Caption (*caption)(int row);
  // Select on row i, with the car the player sits in now.
  void (*select)(int vehicle, int row);
  // Select switches something the pass read of this car (an extra on or
  // off) rather than opening a menu: after a swap to another car it is
  // dropped, as a choice among the old car's options is.
  bool switches;
  const char* none;
};

// Runs the list until back or until the player is out of a vehicle; the
// cursor starts on the first row.
void carListMenu(const char* title, const CarListRows& rows);
