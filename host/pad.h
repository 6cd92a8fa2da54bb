// The game pad ([extras] controller=1), read through the game's controls,
// and the game controls a menu keeps from the game while it is open
// (controller=1, block_game_keys=1).
//
// The pad has a record per menu button, of the keyboard's kind (KeyState),
// stamped once a frame from the controls' state: down every frame the
// button is held, as a held key's repeats refresh its record, and up in the
// first frame its control reads not pressed. The key tests then read a pad record exactly as a key
// record, so every menu, wait window, held repeat and the release-to-open
// rule treat a button and a key alike; a menu button counts when its key or
// its pad button does.
#pragma once

#include <cstdint>

#include "host/keys.h"

enum class PadButton : std::uint8_t { A, B, X, Y, LB, RB, LT, RT, dpadUp, dpadDown, dpadLeft, dpadRight, start, back };
constexpr int kPadButtons = 14;

// The buttons that open and close the menus: the last one named is pressed
// while the others are held.
struct PadCombination {
  static constexpr int kMaxButtons = 4;
  PadButton buttons[kMaxButtons] = {PadButton::RB, PadButton::dpadRight};
  int count = 2;
};
constexpr const char* kDefaultPadCombination = "RB+DPAD_RIGHT";

// "RB+DPAD_RIGHT": 1 to 4 distinct button names (A, B, X, Y, LB, RB, LT, RT,
// DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, START, BACK, in any case)
// joined by "+", blanks around each allowed. False, leaving `combination`
// as it was, for anything else, and for a single menu button (A, B or the
// D-pad), which would then do nothing else.
bool parsePadCombination(const char* text, PadCombination& combination);

// Set by loadConfig at each script start; the default until then.
extern PadCombination padOpenCombination;

// Reads the pad for the frame that has just begun and stamps the records;
// nothing (no native call) without [extras] controller. Run once a frame,
// by waitFrame: a second reading in one frame would stamp its edges twice.
void readPad();

// The pad's side of the menu buttons: the button held (less than 5000 ms
// since its record was last stamped down), and the menu combination let go
// less than 100 ms ago (reported once, as keyReleasedNow). False without
// [extras] controller.
enum class MenuButton : std::uint8_t { select, back, up, down, left, right };
bool padHeld(MenuButton button);
bool padMenuReleasedNow();

// Works out once, at script start after the bindings and extras are read,
// which controls an open menu disables each frame.
void prepareMenuControls();
// Disables those controls for this frame; nothing without the extras.
void disableMenuControls();
// For a frame of the script's own loop, outside the menus: while the menu
// combination's held buttons are down (RB), the controls of its last button
// (D-pad right: headlights, roof) for this frame, so that the press that
// opens the menu works nothing in the game. Nothing otherwise.
void disableOpeningControls();
