// Settings > Keys: the seven bindings, each shown by its key's name ("Menu
// Key  F4"). Select a row, then press the new key: it is bound when let go.
// Escape keeps the old one; a key bound to another action is refused.
#include <cstdint>
#include <iterator>
#include <string>

#include "host/config.h"
#include "host/keys.h"
#include "host/menu_controls.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/key_names.h"
#include "tuning/tuning.h"

namespace {

constexpr std::uint32_t kEscape = 0x1B;
constexpr int kBindingRows = static_cast<int>(std::size(kBindingKeys));

std::uint32_t boundKey(int row) { return keyBindings.*kBindingKeys[row].key; }

void drawKeysMenu(int cursor, int waiting)
{
  drawTitleRow("Keys");
  for (int i = 0; i < kBindingRows; ++i) {
    const std::string shown = i == waiting ? "press a key" : keyLabel(boundKey(i));
    drawItemRow(Caption(bindingLabel(kBindingKeys[i].name) + "  " + shown), i, i == cursor);
  }
}

// The key the player presses for the row: the first key let go that went
// down after the wait began. A key down when it began (the select key that
// chose the row, a key held for driving) is let go once and passed over,
// whenever its release is stamped. The key's record is cleared, so that its
// release acts on nothing else. 0 when the player left the vehicle meanwhile.
std::uint32_t waitForKey(int row, int& vehicle)
{
  bool heldAtStart[kKeyCount];
  bool seenDown[kKeyCount] = {};
  for (int k = 0; k < kKeyCount; ++k) heldAtStart[k] = recordHeld(keyStates[k]);
  const std::uint32_t since = GetTickCount();
  for (;;) {
    if (followCar(vehicle) == CarCheck::gone) return 0;
    drawForWindow(0, [&] { drawKeysMenu(row, row); });
    for (int k = 1; k < kKeyCount; ++k) {
      const KeyState& record = keyStates[k];
      const bool up = record.isUpNow.load(std::memory_order_relaxed) != 0;
      const std::uint32_t time = record.time.load(std::memory_order_relaxed);
      if (!up) {
        if (time != 0 && !heldAtStart[k]) seenDown[k] = true;
        continue;
      }
      if (heldAtStart[k]) {
        heldAtStart[k] = false;
        clearKeyRecord(static_cast<DWORD>(k));
        continue;
      }
      // A release stamped after the wait began counts even when its press
      // came and went between two frames.
      if (seenDown[k] || static_cast<std::int32_t>(time - since) > 0) {
        clearKeyRecord(static_cast<DWORD>(k));
        return static_cast<std::uint32_t>(k);
      }
    }
  }
}

// The row's binding becomes the key, unless Escape or another action's key.
void rebind(int row, std::uint32_t code)
{
  const std::string label = bindingLabel(kBindingKeys[row].name);
  if (code == boundKey(row)) return;
  if (code == kEscape) {
    showStatus(label + " stays " + keyLabel(boundKey(row)) + ".");
    return;
  }
  for (int other = 0; other < kBindingRows; ++other) {
    if (other != row && boundKey(other) == code) {
      showStatus(keyLabel(code) + " is already the " + bindingLabel(kBindingKeys[other].name) + "; " + label +
                 " stays " + keyLabel(boundKey(row)) + ".");
      return;
    }
  }
  keyBindings.*kBindingKeys[row].key = code;
  // block_game_keys follows the keys bound.
  prepareMenuControls();
  showStatus(label + " is now " + keyLabel(code) + ".");
}

} // namespace

void keysMenu()
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    drawForWindow(waitWindow, [&] { drawKeysMenu(cursor, -1); });
    waitWindow = 0;

    const auto select = [&] {
      playSelectSound();
      const std::string label = bindingLabel(kBindingKeys[cursor].name);
      showStatus("Press the new " + label + "; Escape keeps " + keyLabel(boundKey(cursor)) + ".");
      const std::uint32_t code = waitForKey(cursor, vehicle);
      if (code == 0) {
        showStatus(kNotInVehicle);
        return false;
      }
      rebind(cursor, code);
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, kBindingRows, waitWindow, {select})) return;
  }
}
