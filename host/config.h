// The seven key bindings read from TorvaneConfig.ini at script start.
#pragma once

#include <algorithm>
#include <cstdint>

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
  // workshop: "More Parts" and "Vehicle Extras", the game's named colours in
  // Paint and the xenon colour in Lights.
  bool workshop = false;
};

// Set by loadConfig at each script start; all off until then.
extern Extras extras;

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

// Reads the bindings and the extras; on a file that cannot be opened, shows
// the failure in the status text and leaves every binding at 0.
void loadConfig();
