// The game pad's buttons by name, the menu combination that opens and closes
// the menus, and which buttons the menus read: what the configuration names
// and both the pad reader (host/pad.h) and the controls kept from the game
// (host/menu_controls.h) go by. No state of the pad here.
#pragma once

#include <cstdint>

enum class PadButton : std::uint8_t { A, B, X, Y, LB, RB, LT, RT, dpadUp, dpadDown, dpadLeft, dpadRight, start, back };
constexpr int kPadButtons = 14;

// The menu buttons, each a key binding's and a pad button's.
enum class MenuButton : std::uint8_t { select, back, up, down, left, right };
constexpr int kMenuButtons = 6;
// Their pad buttons, in MenuButton order.
constexpr PadButton kMenuButtonPad[kMenuButtons] = {PadButton::A,       PadButton::B,        PadButton::dpadUp,
                                                    PadButton::dpadDown, PadButton::dpadLeft, PadButton::dpadRight};

// The buttons that open and close the menus: the last one named is pressed
// while the others are held.
struct PadCombination {
  static constexpr int kMaxButtons = 4;
  PadButton buttons[kMaxButtons] = {PadButton::RB, PadButton::dpadRight};
  int count = 2;
  PadButton last() const { return buttons[count - 1]; }
};
constexpr const char* kDefaultPadCombination = "RB+DPAD_RIGHT";

// "RB+DPAD_RIGHT": 1 to 4 distinct button names (A, B, X, Y, LB, RB, LT, RT,
// DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, START, BACK, in any case)
// joined by "+", blanks around each allowed. False, leaving `combination`
// as it was, for anything else, and for a single menu button (A, B or the
// D-pad), which would then do nothing else.
bool parsePadCombination(const char* text, PadCombination& combination);

// Whether the menus read the button: a menu button's, or one of the
// combination's.
bool readByMenus(PadButton button, const PadCombination& combination);
