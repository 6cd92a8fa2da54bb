// The game pad, read through the game's controls once a frame.
#include "host/pad.h"

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"

namespace {

// [SECTION] The game's controls

// The pad is read in its "disabled" state, which the game reports whether or
// not the control is disabled: the menu reads what it keeps from the game.
// Every call names the control type first; 0 is the player's (PLAYER_CONTROL).
constexpr int kPlayerControl = 0;

// The frontend control each button drives, read for it, in PadButton order.
// They are the game's own for reading a pad's buttons in menus; the keyboard
// keys the game binds to the same controls (Enter, Backspace, the arrows,
// E, ...) read as the button too.
constexpr int kFrontendControls[kPadButtons] = {
    201,  // A: INPUT_FRONTEND_ACCEPT
    202,  // B: INPUT_FRONTEND_CANCEL
    203,  // X: INPUT_FRONTEND_X
    204,  // Y: INPUT_FRONTEND_Y
    205,  // LB: INPUT_FRONTEND_LB
    206,  // RB: INPUT_FRONTEND_RB
    207,  // LT: INPUT_FRONTEND_LT
    208,  // RT: INPUT_FRONTEND_RT
    188,  // DPAD_UP: INPUT_FRONTEND_UP
    187,  // DPAD_DOWN: INPUT_FRONTEND_DOWN
    189,  // DPAD_LEFT: INPUT_FRONTEND_LEFT
    190,  // DPAD_RIGHT: INPUT_FRONTEND_RIGHT
    199,  // START: INPUT_FRONTEND_PAUSE
    217,  // BACK: INPUT_FRONTEND_SELECT
};

// [SECTION] State, all the script fibre's

// One record per menu button, then the combination's; stamped by readPad,
// cleared by padMenuReleasedNow.
KeyState padRecords[kMenuButtons];
KeyState padMenuRecord;
// Set when the combination's last button goes down while the others are
// held, reset when any of them comes up. Meanwhile its last button belongs
// to it and drives no menu button of its own (D-pad right does not step a
// value while it closes the menu).
bool combinationEngaged = false;

// Set by readPad: the combination's held buttons are down (all but its
// last), or the combination itself is, so that a press of its last button
// now would open the menu rather than reach the game.
bool openingPressGuarded = false;

// A button is read as pressed or not and just pressed; whether it was just
// let go is not asked: a button whose control reads not pressed is up,
// even when the frame it came up in was missed.
struct Sample {
  bool pressed, justPressed;
};

Sample sample(PadButton button)
{
  const int control = kFrontendControls[static_cast<int>(button)];
  return {callNativeInt(native::isDisabledControlPressed, kPlayerControl, control) != 0,
          callNativeInt(native::isDisabledControlJustPressed, kPlayerControl, control) != 0};
}

} // namespace

// Each button the menus read is asked once. The combination goes first: in
// the frame its last button goes down, that button is already its own and
// stamps no menu button.
void readPad()
{
  if (!extras.controller) return;
  Sample samples[kPadButtons] = {};
  for (int i = 0; i < kPadButtons; ++i)
    if (readByMenus(static_cast<PadButton>(i), padOpenCombination)) samples[i] = sample(static_cast<PadButton>(i));

  const PadCombination& combination = padOpenCombination;
  const PadButton last = combination.last();
  bool othersHeld = true;
  for (int i = 0; i + 1 < combination.count; ++i)
    othersHeld = othersHeld && samples[static_cast<int>(combination.buttons[i])].pressed;
  const Sample& lastSample = samples[static_cast<int>(last)];
  openingPressGuarded = (combination.count > 1 && othersHeld) || combinationEngaged;
  if (!combinationEngaged && othersHeld && lastSample.justPressed) {
    combinationEngaged = true;
    stampRecord(padMenuRecord, false);
  } else if (combinationEngaged) {
    combinationEngaged = othersHeld && lastSample.pressed;
    stampRecord(padMenuRecord, !combinationEngaged);
  }

  for (int i = 0; i < kMenuButtons; ++i) {
    const PadButton button = kMenuButtonPad[i];
    if (combinationEngaged && button == last) continue;
    const Sample& state = samples[static_cast<int>(button)];
    if (state.pressed)
      stampRecord(padRecords[i], false);
    else if (padRecords[i].isUpNow.load(std::memory_order_relaxed) == 0)
      stampRecord(padRecords[i], true);
  }
}

bool padHeld(MenuButton button) { return extras.controller && recordHeld(padRecords[static_cast<int>(button)]); }

bool padMenuReleasedNow() { return extras.controller && recordReleasedNow(padMenuRecord); }

bool padOpeningPressGuarded() { return openingPressGuarded; }
