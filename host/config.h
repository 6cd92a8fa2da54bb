// TorvaneConfig.ini, read once at script start: the seven key bindings, the
// extras, and the pad's menu combination.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "host/pad_buttons.h"

struct KeyBindings {
  std::uint32_t menu = 0;
  std::uint32_t select = 0;
  std::uint32_t up = 0;
  std::uint32_t down = 0;
  std::uint32_t left = 0;
  std::uint32_t right = 0;
  std::uint32_t back = 0;
};

// Set by loadConfig at each script start; all 0 (no key) until then.
extern KeyBindings keyBindings;

// Each binding's key in the section [config] and what the plug-in binds when
// the file leaves it out, in the order the shipped file lists them. The
// stand-in reads its bindings from this table too.
struct BindingKey {
  const char* name;
  std::uint32_t KeyBindings::*key;
  std::uint32_t defaultCode;
};
inline constexpr BindingKey kBindingKeys[] = {
    {"menu_key", &KeyBindings::menu, 0x73},      // F4
    {"select_key", &KeyBindings::select, 0x65},  // numeric keypad 5
    {"up_key", &KeyBindings::up, 0x68},          // numeric keypad 8
    {"down_key", &KeyBindings::down, 0x62},      // numeric keypad 2
    {"left_key", &KeyBindings::left, 0x64},      // numeric keypad 4
    {"right_key", &KeyBindings::right, 0x66},    // numeric keypad 6
    {"back_key", &KeyBindings::back, 0x60},      // numeric keypad 0
};

// What a player turns on beyond the standard menus, in the section [extras].
// Off unless the file says otherwise, so that without the section the
// plug-in draws, plays and calls exactly what it always has.
struct Extras {
  bool allParts = false;   // all_parts: every variant, livery and plate style, in a scrolling window
  bool partNames = false;  // part_names: variants and liveries named as the game names them
  // menu_x and menu_scale: the menu's left edge in pixels of the 1280-wide
  // frame the game reports, and its size in percent, both clamped (see
  // loadConfig); the standard 20 and 100 leave every draw as it was.
  int menuX = 20;
  int menuScale = 100;
  bool wideScreen = false;  // wide_screen: boxes keep their 16:9 shape on any display
  bool savedSetups = false;  // saved_setups: the "Saved Setups" row and TorvaneSetups.ini
  bool controller = false;   // controller: the game pad drives every menu (controller_open opens them)
  bool blockGameKeys = false;  // block_game_keys: an open menu keeps its bound keys' controls from the game
  bool log = false;            // log: Torvane.log beside the INI (host/log.h)
  bool settings = false;       // settings: the "Settings" row, which changes and saves all of the above
  // workshop: "More Parts" and "Vehicle Extras", the game's named colours in
  // Paint and the xenon colour in Lights.
  bool workshop = false;
};

// Set by loadConfig at each script start; all off until then. The Settings
// menu changes them while the game runs.
extern Extras extras;

// controller_open ([extras], read only with the pad on): the buttons that
// open and close the menus. Set by loadConfig at each script start; the
// default until then.
extern PadCombination padOpenCombination;

// The on/off extras, each with its key in [extras], in the order they are
// read (and their messages given), and its row in Settings: the caption and
// the place among the on/off rows there. `settings` has none: it is turned
// off in the file, never from the menu it opens.
struct ExtraSwitch {
  const char* name;
  bool Extras::*on;
  const char* caption;
  int settingsRow;  // -1: no row
};
inline constexpr ExtraSwitch kExtraSwitches[] = {
    {"all_parts", &Extras::allParts, "All Parts", 1},
    {"part_names", &Extras::partNames, "Part Names", 2},
    {"wide_screen", &Extras::wideScreen, "Wide Screen", 0},
    {"saved_setups", &Extras::savedSetups, "Saved Setups", 3},
    {"workshop", &Extras::workshop, "Workshop", 4},
    {"controller", &Extras::controller, "Game Pad", 5},
    {"block_game_keys", &Extras::blockGameKeys, "Block Game Keys", 6},
    {"log", &Extras::log, "Log", 7},
    {"settings", &Extras::settings, nullptr, -1},
};

// What TorvaneConfig.ini held when loadConfig read it (the bindings and
// extras as taken); the Settings menu saves only what differs from it, and
// sets it to what it saved.
extern KeyBindings fileBindings;
extern Extras fileExtras;
// menu_x as the file wrote it, held to 32 bits but not to its range, which
// follows the size: Save Settings writes the position along with a new size
// when the file's would load elsewhere under it.
extern int fileMenuXWritten;

// menu_scale's range: below half the captions cannot be read; above one and
// a half the longest menu (ten rows and a counter) leaves the 720-line
// frame. menu_x's: the 270 px of band and margin, scaled, stay inside the
// 1280-px frame.
constexpr int kMenuScaleMin = 50;
constexpr int kMenuScaleMax = 150;
constexpr int menuXLimit(int menuScale) { return 1280 - 270 * menuScale / 100; }

constexpr const char* kConfigFileName = "TorvaneConfig.ini";

// A value the INI reader converted (strtol, base 0) as the binding it makes,
// on every build as on Windows. There long is 32 bits and strtol saturates a
// number out of its range at -2^31 or 2^31 - 1, a dead key either way; a
// 64-bit long would hold 4294967411 and cut it down to 115, F4. Clamping to
// the 32-bit range makes the same file bind the same keys on both builds.
inline std::uint32_t keyCodeOf(long value)
{
  const long saturated = std::clamp<long>(value, INT32_MIN, INT32_MAX);
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(saturated));
}

// Reads the bindings and the extras. Returns what the player is to be told,
// empty when all is well: that the file could not be opened (every binding
// then stays at 0), that an extra's value was not understood, or that
// controller_open names no buttons (the default combination then opens
// the menu). The caller shows it. With [extras] log on, starts the log and
// writes what was read into it.
std::string loadConfig();

// Takes the pad's menu combination from controller_open as the file held it
// at load (the default when it could not be loaded): at load with the pad
// on, and when Settings turns the pad on. Empty, or what to tell the player
// when it names no buttons (the default combination then opens the menu).
std::string usePadCombination();
