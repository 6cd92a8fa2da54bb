#include "host/menu_controls.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "host/config.h"
#include "host/game_controls.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "host/pad.h"

namespace {

constexpr int kPlayerControl = 0;  // PLAYER_CONTROL, the control type of every call
constexpr std::size_t kBindings = std::size(kBindingKeys);

// The controls an open menu disables, and those of the combination's last
// button, which the opening press keeps from the game; each once, in
// control order; set by prepareMenuControls.
int menuControls[kGameControlCount];
int menuControlCount = 0;
int openingControls[kGameControlCount];
int openingControlCount = 0;

bool boundToKey(const GameControl& control, const std::uint32_t (&keys)[kBindings])
{
  for (std::uint8_t code : control.keys)
    for (std::uint32_t key : keys)
      if (code != 0 && code == key) return true;
  return false;
}

// Disabled without their related actions (0): the game does not say which
// they are, and the list of the game's controls names every control meant.
void disableControl(int control) { callNative(native::disableControl, kPlayerControl, control, false); }

} // namespace

// Once per script start: the list is read whole here so that a frame
// disables each control with one call, and reads no list.
void prepareMenuControls()
{
  std::uint32_t keys[kBindings];
  for (std::size_t i = 0; i < kBindings; ++i) keys[i] = keyBindings.*kBindingKeys[i].key;
  const PadButton last = padOpenCombination.last();
  menuControlCount = 0;
  openingControlCount = 0;
  for (int control = 0; control < kGameControlCount; ++control) {
    const GameControl& bindings = kGameControls[control];
    const bool byPad = extras.controller && bindings.pad != kNoPadButton && readByMenus(bindings.pad, padOpenCombination);
    if (byPad || (extras.blockGameKeys && boundToKey(bindings, keys))) menuControls[menuControlCount++] = control;
    if (extras.controller && bindings.pad == last) openingControls[openingControlCount++] = control;
  }
}

void disableMenuControls()
{
  for (int i = 0; i < menuControlCount; ++i) disableControl(menuControls[i]);
}

void disableOpeningControls()
{
  if (!padOpeningPressGuarded()) return;
  for (int i = 0; i < openingControlCount; ++i) disableControl(openingControls[i]);
}
