// What every menu loop shares: the button poll, the sounds, captions, the
// vehicle check and the drawing phase of each pass.
#pragma once

#include <cstdint>

#include "menu/caption.h"
#include "menu/function_ref.h"

// The wait window after a menu action (a move, a select, a return from a
// sub-menu): a held key repeats at this pace, and a press that opened a menu
// is not read again in it.
constexpr std::uint32_t kActionWaitMs = 150;

// Stores the state of each button whose address is given; a null address
// runs no key test. Back is the back key held or else the menu key just
// released (which uses up that release).
void pollButtons(bool* select, bool* back, bool* up, bool* down, bool* left = nullptr, bool* right = nullptr);

// The press the last poll read is not for this car: a pass that drops it,
// because the player was moved to another car meanwhile, calls this, and
// every button that poll found held reads as let go until it is. Without it
// a held select would act on the next pass, on a row of the new car the
// player never saw highlighted.
void dropPress();

// The menu key, or the pad's menu combination, let go less than 100 ms ago;
// uses up that release.
bool menuKeyReleased();

void playNavSound();     // "NAV_UP_DOWN"
void playSelectSound();  // "SELECT"

// The label padded with blanks to 18 characters, then "< value >".
Caption valueCaption(const Caption& label, int value);

// The vehicle check of every pass: the player's character, asked once,
// whether it sits in a vehicle, and then the vehicle that same character
// sits in, stored in `vehicle`. False when it sits in none; `vehicle` then
// keeps the handle of the last check, for a choice menu to put its committed
// option back on.
bool checkVehicle(int& vehicle);

// What a check finds of the car a menu holds.
enum class CarCheck { gone, same, swapped };

// The vehicle check of a menu's later passes: as checkVehicle, told apart
// from a swap. When the player sits in another car than `vehicle` (a
// mission or another script moved them), that car is prepared for
// modification as the main menu prepares its own, since the menus act on it
// from now on; `vehicle` then holds it. A `vehicle` of 0 is a first look,
// never a swap.
CarCheck followCar(int& vehicle);

// The check at the start of each pass of a menu written by hand: followCar,
// and when the player sits in no car, "Not in vehicle." and false: the menu
// closes.
bool stayInCar(int& vehicle);

// Asked right before a pass acts on its car, which it took before waiting
// out its window: meanwhile the player may have been moved to another car or
// out of any. Unlike followCar it changes nothing: an action chosen for the old
// car's options (a variant, a step from its colour, a toggle of its state) is
// dropped, and the next pass takes the car afresh. An action that is no
// choice among the old car's options (opening a menu, repair, writing a
// plate, applying a setup) takes followCar instead and lands on the new car.
CarCheck recheckCar(int vehicle);

// The drawing phase of a pass: draws a frame with drawFrame, runs the
// per-frame upkeep and yields, until the wait window has passed; at least
// one frame.
void drawForWindow(std::uint32_t waitWindow, FunctionRef<void()> drawFrame);

// Cursor steps with wrap-around over count rows.
int cursorUp(int cursor, int count);
int cursorDown(int cursor, int count);

// The end of a pass of a menu written by hand, after its drawing phase.
// readMenuKeys polls select, back (or the menu key's release), up and down,
// and left and right too when asked; endPass acts on them as every such
// menu does, the first that holds winning:
// - select: the menu's select (which plays its own sound when it acts, and
//   returns false when the menu closes), then a wait of selectWait;
// - back: the back sound, and the menu closes (endPass returns false);
// - up, down: stepCursor over rowCount rows.
// Left and right are the caller's, before endPass.
struct MenuKeys {
  bool select = false, back = false, up = false, down = false, left = false, right = false;
};
MenuKeys readMenuKeys(bool leftRight = false);

enum class BackSound { nav, select };
struct PassEnd {
  FunctionRef<bool()> select;
  BackSound backSound = BackSound::nav;
  std::uint32_t selectWait = kActionWaitMs;
};
bool endPass(const MenuKeys& keys, int& cursor, int rowCount, std::uint32_t& waitWindow, const PassEnd& end);

// Up or down as every menu takes it (up wins when both are held): the
// navigation sound, the cursor one row on with wrap-around, and a 150 ms
// wait window so that a held key repeats at that pace.
void stepCursor(bool up, int& cursor, int count, std::uint32_t& waitWindow);
