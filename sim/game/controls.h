// The game's controls as its public list documents them: index, name, the
// default keyboard key(s) and the default pad button, kept as the page
// writes them. The simulated game drives its controls from this list, and
// tests derive from it what the plug-in must keep from the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "sim/game/game.h"

namespace sim {

struct DocumentedControl {
  int index;
  const char* name;      // "INPUT_VEH_HEADLIGHT"
  const char* keyboard;  // "H", "NUMPAD 5", "ENTER / NUMPAD ENTER", "(NONE)", "" (an empty cell)
  const char* pad;       // "DPAD RIGHT", "LEFT STICK", "(NONE)", "" (an empty cell)
};

// Every control, 0 to Game::kControls - 1, in index order.
struct DocumentedControls {
  const DocumentedControl* first;
  std::size_t count;
  const DocumentedControl* begin() const { return first; }
  const DocumentedControl* end() const { return first + count; }
};
DocumentedControls documentedControls();

// The pad button a control's documented pad binding names; none for the
// sticks, L3, R3, "(NONE)" and an empty cell, which the simulated pad has
// not. Throws std::invalid_argument for text the list never uses.
std::optional<PadButton> documentedPadButton(std::string_view padText);

// The Windows virtual-key codes of a documented keyboard binding, each of
// its " / "-separated keys: the key's own code, and for a left-hand
// modifier also the generic code its keyboard messages carry (VK_SHIFT for
// LEFT SHIFT). Mouse buttons have codes; mouse movement, the wheel,
// "(NONE)" and an empty cell have none. Throws std::invalid_argument for
// text the list never uses.
std::vector<std::uint32_t> documentedVirtualKeys(std::string_view keyboardText);

// The pad button (as an int) that drives the control by default, or -1;
// from an index of the list built once, for the control natives.
int defaultPadButtonOf(int control);

} // namespace sim
