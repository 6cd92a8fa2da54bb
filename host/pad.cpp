// The game pad, read through the game's controls, and the controls an open
// menu keeps from the game.
#include "host/pad.h"

#include <cctype>
#include <cstring>

#include "host/config.h"
#include "host/game_controls.h"
#include "host/native_call.h"
#include "host/natives.h"

PadCombination padOpenCombination;

namespace {

// [SECTION] The game's controls

// The pad is read in its "disabled" state, which the game reports whether or
// not the control is disabled: the menu reads what it keeps from the game.
// Every call names the control type first; 0 is the player's (PLAYER_CONTROL).
// Controls are disabled without their related actions (0): the game does not
// say which they are, and the list of the game's controls names every
// control meant.
constexpr int kPlayerControl = 0;

struct ButtonInfo {
  const char* name;
  int frontendControl;  // the frontend control the button drives, read for it
};

// In PadButton order. The frontend controls are the game's own for reading
// a pad's buttons in menus; the keyboard keys the game binds to the same
// controls (Enter, Backspace, the arrows, E, ...) read as the button too.
const ButtonInfo kButtons[kPadButtons] = {
    {"A", 201},          // INPUT_FRONTEND_ACCEPT
    {"B", 202},          // INPUT_FRONTEND_CANCEL
    {"X", 203},          // INPUT_FRONTEND_X
    {"Y", 204},          // INPUT_FRONTEND_Y
    {"LB", 205},         // INPUT_FRONTEND_LB
    {"RB", 206},         // INPUT_FRONTEND_RB
    {"LT", 207},         // INPUT_FRONTEND_LT
    {"RT", 208},         // INPUT_FRONTEND_RT
    {"DPAD_UP", 188},    // INPUT_FRONTEND_UP
    {"DPAD_DOWN", 187},  // INPUT_FRONTEND_DOWN
    {"DPAD_LEFT", 189},  // INPUT_FRONTEND_LEFT
    {"DPAD_RIGHT", 190}, // INPUT_FRONTEND_RIGHT
    {"START", 199},      // INPUT_FRONTEND_PAUSE
    {"BACK", 217},       // INPUT_FRONTEND_SELECT
};

// The menu buttons' pad buttons, in MenuButton order.
constexpr PadButton kMenuButtonPad[] = {PadButton::A,      PadButton::B,        PadButton::dpadUp,
                                        PadButton::dpadDown, PadButton::dpadLeft, PadButton::dpadRight};
constexpr int kMenuButtons = 6;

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

// The controls an open menu disables, and those of the combination's last
// button, which the opening press keeps from the game; each once, in
// control order; set by prepareMenuControls.
int menuControls[kGameControlCount];
int menuControlCount = 0;
int openingControls[kGameControlCount];
int openingControlCount = 0;

// A button is read as pressed or not and just pressed; whether it was just
// let go is not asked: a button whose control reads not pressed is up,
// even when the frame it came up in was missed.
struct Sample {
  bool pressed, justPressed;
};

Sample sample(PadButton button)
{
  const int control = kButtons[static_cast<int>(button)].frontendControl;
  return {callNativeInt(native::isDisabledControlPressed, kPlayerControl, control) != 0,
          callNativeInt(native::isDisabledControlJustPressed, kPlayerControl, control) != 0};
}

bool inCombination(PadButton button)
{
  for (int i = 0; i < padOpenCombination.count; ++i)
    if (padOpenCombination.buttons[i] == button) return true;
  return false;
}

bool readByMenu(PadButton button)
{
  for (PadButton menuButton : kMenuButtonPad)
    if (menuButton == button) return true;
  return inCombination(button);
}

bool boundToKey(const GameControl& control, const std::uint32_t (&keys)[7])
{
  for (std::uint8_t code : control.keys)
    for (std::uint32_t key : keys)
      if (code != 0 && code == key) return true;
  return false;
}

bool sameName(const char* text, std::size_t length, const char* name)
{
  if (std::strlen(name) != length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != name[i]) return false;
  return true;
}

} // namespace

bool parsePadCombination(const char* text, PadCombination& combination)
{
  PadCombination parsed;
  parsed.count = 0;
  const char* at = text;
  for (;;) {
    while (*at == ' ' || *at == '\t') ++at;
    const char* end = at;
    while (*end != '\0' && *end != '+' && *end != ' ' && *end != '\t') ++end;
    int found = -1;
    for (int i = 0; i < kPadButtons; ++i)
      if (sameName(at, static_cast<std::size_t>(end - at), kButtons[i].name)) found = i;
    if (found < 0 || parsed.count == PadCombination::kMaxButtons) return false;
    const PadButton button = static_cast<PadButton>(found);
    for (int i = 0; i < parsed.count; ++i)
      if (parsed.buttons[i] == button) return false;
    parsed.buttons[parsed.count++] = button;
    at = end;
    while (*at == ' ' || *at == '\t') ++at;
    if (*at == '\0') break;
    if (*at != '+') return false;
    ++at;
  }
  if (parsed.count == 1)
    for (PadButton menuButton : kMenuButtonPad)
      if (parsed.buttons[0] == menuButton) return false;
  combination = parsed;
  return true;
}

// Each button the menus read is asked once. The combination goes first: in
// the frame its last button goes down, that button is already its own and
// stamps no menu button.
void readPad()
{
  if (!extras.controller) return;
  Sample samples[kPadButtons] = {};
  for (int i = 0; i < kPadButtons; ++i)
    if (readByMenu(static_cast<PadButton>(i))) samples[i] = sample(static_cast<PadButton>(i));

  const PadCombination& combination = padOpenCombination;
  const PadButton last = combination.buttons[combination.count - 1];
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

// Once per script start: the list is read whole here so that a frame
// disables each control with one call, and reads no list.
void prepareMenuControls()
{
  const std::uint32_t keys[7] = {keyBindings.menu, keyBindings.select, keyBindings.up,  keyBindings.down,
                                 keyBindings.left, keyBindings.right,  keyBindings.back};
  const PadButton last = padOpenCombination.buttons[padOpenCombination.count - 1];
  menuControlCount = 0;
  openingControlCount = 0;
  for (int control = 0; control < kGameControlCount; ++control) {
    const GameControl& bindings = kGameControls[control];
    const bool byPad = extras.controller && bindings.pad != kNoPadButton && readByMenu(bindings.pad);
    if (byPad || (extras.blockGameKeys && boundToKey(bindings, keys))) menuControls[menuControlCount++] = control;
    if (extras.controller && bindings.pad == last) openingControls[openingControlCount++] = control;
  }
}

void disableMenuControls()
{
  for (int i = 0; i < menuControlCount; ++i) callNative(native::disableControl, kPlayerControl, menuControls[i], false);
}

void disableOpeningControls()
{
  if (!openingPressGuarded) return;
  for (int i = 0; i < openingControlCount; ++i)
    callNative(native::disableControl, kPlayerControl, openingControls[i], false);
}
