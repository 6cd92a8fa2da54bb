// The player's game pad: button names, the game's default layout of pad
// buttons onto its controls, and the per-frame sample the control natives
// read.
#include <array>
#include <bitset>
#include <cctype>
#include <string>

#include "sim/game/game.h"

namespace sim {

namespace {

const char* const kPadButtonNames[kPadButtons] = {"A",  "B",  "X",       "Y",         "LB",        "RB",         "LT",
                                                  "RT", "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT", "START", "BACK"};

// One control and the button that drives it by default, as the public list
// of the game's controls gives them (index, name, default keyboard key and
// pad button). Only the controls of the pad's buttons: the sticks are not
// modelled, and the keyboard reaches the game's controls in no simulated
// way (its messages go to the plug-in's callback alone).
struct PadBinding {
  int control;
  PadButton button;
};

const PadBinding kDefaultLayout[] = {
    {201, PadButton::A},  // INPUT_FRONTEND_ACCEPT
    {191, PadButton::A},  // INPUT_FRONTEND_RDOWN
    {215, PadButton::A},  // INPUT_FRONTEND_ENDSCREEN_ACCEPT
    {176, PadButton::A},  // INPUT_CELLPHONE_SELECT
    {21, PadButton::A},   // INPUT_SPRINT
    {73, PadButton::A},   // INPUT_VEH_DUCK
    {202, PadButton::B},  // INPUT_FRONTEND_CANCEL
    {194, PadButton::B},  // INPUT_FRONTEND_RRIGHT
    {177, PadButton::B},  // INPUT_CELLPHONE_CANCEL
    {45, PadButton::B},   // INPUT_RELOAD
    {80, PadButton::B},   // INPUT_VEH_CIN_CAM
    {140, PadButton::B},  // INPUT_MELEE_ATTACK_LIGHT
    {203, PadButton::X},  // INPUT_FRONTEND_X
    {179, PadButton::X},  // INPUT_CELLPHONE_EXTRA_OPTION
    {22, PadButton::X},   // INPUT_JUMP
    {99, PadButton::X},   // INPUT_VEH_SELECT_NEXT_WEAPON
    {204, PadButton::Y},  // INPUT_FRONTEND_Y
    {178, PadButton::Y},  // INPUT_CELLPHONE_OPTION
    {23, PadButton::Y},   // INPUT_ENTER
    {75, PadButton::Y},   // INPUT_VEH_EXIT
    {205, PadButton::LB}, // INPUT_FRONTEND_LB
    {37, PadButton::LB},  // INPUT_SELECT_WEAPON
    {68, PadButton::LB},  // INPUT_VEH_AIM
    {206, PadButton::RB}, // INPUT_FRONTEND_RB
    {44, PadButton::RB},  // INPUT_COVER
    {76, PadButton::RB},  // INPUT_VEH_HANDBRAKE
    {207, PadButton::LT}, // INPUT_FRONTEND_LT
    {25, PadButton::LT},  // INPUT_AIM
    {72, PadButton::LT},  // INPUT_VEH_BRAKE
    {208, PadButton::RT}, // INPUT_FRONTEND_RT
    {24, PadButton::RT},  // INPUT_ATTACK
    {71, PadButton::RT},  // INPUT_VEH_ACCELERATE
    {188, PadButton::dpadUp},    // INPUT_FRONTEND_UP
    {172, PadButton::dpadUp},    // INPUT_CELLPHONE_UP
    {27, PadButton::dpadUp},     // INPUT_PHONE
    {187, PadButton::dpadDown},  // INPUT_FRONTEND_DOWN
    {173, PadButton::dpadDown},  // INPUT_CELLPHONE_DOWN
    {19, PadButton::dpadDown},   // INPUT_CHARACTER_WHEEL
    {20, PadButton::dpadDown},   // INPUT_MULTIPLAYER_INFO
    {48, PadButton::dpadDown},   // INPUT_HUD_SPECIAL
    {189, PadButton::dpadLeft},  // INPUT_FRONTEND_LEFT
    {174, PadButton::dpadLeft},  // INPUT_CELLPHONE_LEFT
    {52, PadButton::dpadLeft},   // INPUT_CONTEXT_SECONDARY
    {85, PadButton::dpadLeft},   // INPUT_VEH_RADIO_WHEEL
    {190, PadButton::dpadRight}, // INPUT_FRONTEND_RIGHT
    {175, PadButton::dpadRight}, // INPUT_CELLPHONE_RIGHT
    {51, PadButton::dpadRight},  // INPUT_CONTEXT
    {54, PadButton::dpadRight},  // INPUT_WEAPON_SPECIAL_TWO
    {74, PadButton::dpadRight},  // INPUT_VEH_HEADLIGHT
    {199, PadButton::start},     // INPUT_FRONTEND_PAUSE
    {217, PadButton::back},      // INPUT_FRONTEND_SELECT
    {0, PadButton::back},        // INPUT_NEXT_CAMERA
};

// The buttons that drive each control, gathered from the layout once: the
// control natives ask several times a frame, and an answer must not cost
// a walk through the whole layout.
using ButtonsOfControls = std::array<std::bitset<kPadButtons>, Game::kControls>;

ButtonsOfControls gatherButtonsOfControls()
{
  ButtonsOfControls buttons{};
  for (const PadBinding& binding : kDefaultLayout)
    buttons.at(static_cast<std::size_t>(binding.control)).set(static_cast<std::size_t>(binding.button));
  return buttons;
}

const ButtonsOfControls& buttonsOfControls()
{
  static const ButtonsOfControls buttons = gatherButtonsOfControls();
  return buttons;
}

// Whether any button that drives the control is down in the sample; a
// number that is no control is driven by none.
bool drivenIn(const std::bitset<kPadButtons>& sample, int control)
{
  if (control < 0 || control >= Game::kControls) return false;
  return (sample & buttonsOfControls()[static_cast<std::size_t>(control)]).any();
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

// A control driven by two buttons changes only when the first goes down or
// the last comes up, as one held control.
bool Game::controlJustPressed(int control) const { return drivenIn(padNow_, control) && !drivenIn(padBefore_, control); }

bool Game::controlJustReleased(int control) const { return !drivenIn(padNow_, control) && drivenIn(padBefore_, control); }

} // namespace sim
