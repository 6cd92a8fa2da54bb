// The per-frame upkeep of an open menu.
#include "menu/frame.h"

#include "host/native_call.h"
#include "host/natives.h"
#include "host/pad.h"
#include "host/script.h"
#include "menu/status.h"

namespace {

// Asked afresh each time: the character may be replaced while out of play.
bool playerOutOfPlay()
{
  const int character = callNativeInt(native::playerCharacter);
  if (callNativeInt(native::isEntityDead, character, 0) != 0)
    return true;
  const int index = callNativeInt(native::playerIndex);
  return callNativeInt(native::isPlayerArrested, index, 1) != 0;
}

} // namespace

// While the player is dead or under arrest the menu stays suspended in here:
// it neither draws nor reads keys until the player is back in play. Only a
// frame the menu draws keeps its controls from the game: while the player
// is out of play the game's own screens take them, and the pad is still
// read, as keys are still recorded.
void frameTick()
{
  disableMenuControls();
  renderStatus();
  while (playerOutOfPlay())
    waitFrame();
}
