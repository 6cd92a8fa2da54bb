// A broken game's answers on the command line: "--hostile LIST", a comma
// list of zero-resolution, zero-line-count, new-handle-every-frame,
// missed-releases and plate-styles=N (any 32-bit count, negative included).
#pragma once

#include <string>

#include "sim/game/game.h"

namespace sim {

// The list that sets `hostile` and `plateStyles` as they are.
std::string hostilityText(const Hostility& hostile, int plateStyles);
// Sets what the list names; throws std::invalid_argument for an unknown word.
void parseHostility(const std::string& text, Hostility& hostile, int& plateStyles);

} // namespace sim
