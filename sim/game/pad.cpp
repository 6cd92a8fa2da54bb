// The player's game pad: button names, and the per-frame sample the control
// natives read through the game's default layout (controls.cpp). The
// keyboard reaches the game's controls in no simulated way: its messages go
// to the plug-in's callback alone.
#include <cctype>
#include <string>

#include "sim/game/controls.h"
#include "sim/game/game.h"

namespace sim {

namespace {

const char* const kPadButtonNames[kPadButtons] = {"A",  "B",  "X",       "Y",         "LB",        "RB",         "LT",
                                                  "RT", "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT", "START", "BACK"};

// Whether the button that drives the control by default, if any, is down
// in the sample.
bool drivenIn(const std::bitset<kPadButtons>& sample, int control)
{
  const int button = defaultPadButtonOf(control);
  return button >= 0 && sample.test(static_cast<std::size_t>(button));
}

} // namespace

const char* padButtonName(PadButton button) { return kPadButtonNames[static_cast<int>(button)]; }

std::optional<PadButton> padButtonNamed(std::string_view name)
{
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int i = 0; i < kPadButtons; ++i)
    if (upper == kPadButtonNames[i]) return static_cast<PadButton>(i);
  return std::nullopt;
}

std::string padButtonNames()
{
  std::string names;
  for (const char* name : kPadButtonNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

void Game::beginFrame()
{
  padBefore_ = padNow_;
  padNow_ = padHeld;
}

bool Game::controlPressed(int control) const { return drivenIn(padNow_, control); }

bool Game::controlJustPressed(int control) const { return drivenIn(padNow_, control) && !drivenIn(padBefore_, control); }

bool Game::controlJustReleased(int control) const
{
  return !hostile.missedReleases && !drivenIn(padNow_, control) && drivenIn(padBefore_, control);
}

} // namespace sim
