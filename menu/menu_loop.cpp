// The mechanics every menu loop shares.
#include "menu/menu_loop.h"

#include "host/config.h"
#include "host/keys.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "host/pad.h"
#include "host/script.h"
#include "menu/draw.h"
#include "menu/frame.h"
#include "menu/status.h"

namespace {

constexpr std::size_t kValueLabelWidth = 18;

void playFrontendSound(const char* name)
{
  callNative(native::playFrontendSound, -1, name, "HUD_FRONTEND_DEFAULT_SOUNDSET", 0);
}

} // namespace

namespace {

enum ButtonBit : unsigned { kSelectBit = 1, kBackBit = 2, kUpBit = 4, kDownBit = 8, kLeftBit = 16, kRightBit = 32 };
unsigned lastHeld = 0;  // the buttons the last poll found held
unsigned dropped = 0;   // the buttons read as let go until they are

// One button's answer: held as tested, unless its press was dropped and it
// is still held; a dropped button counts again once a poll finds it let go.
void storeButton(bool* state, unsigned bit, bool held)
{
  if (held) lastHeld |= bit;
  if (dropped & bit) {
    if (!held) dropped &= ~bit;
    held = false;
  }
  *state = held;
}

} // namespace

// A button is its key or its pad button. The release test runs only when
// back is not held, because a successful one uses up the menu key's release.
void pollButtons(bool* select, bool* back, bool* up, bool* down, bool* left, bool* right)
{
  lastHeld = 0;
  if (select)
    storeButton(select, kSelectBit, keyHeld(keyBindings.select) || padHeld(MenuButton::select));
  if (back)
    storeButton(back, kBackBit, keyHeld(keyBindings.back) || padHeld(MenuButton::back) || menuKeyReleased());
  if (up)
    storeButton(up, kUpBit, keyHeld(keyBindings.up) || padHeld(MenuButton::up));
  if (down)
    storeButton(down, kDownBit, keyHeld(keyBindings.down) || padHeld(MenuButton::down));
  if (left)
    storeButton(left, kLeftBit, keyHeld(keyBindings.left) || padHeld(MenuButton::left));
  if (right)
    storeButton(right, kRightBit, keyHeld(keyBindings.right) || padHeld(MenuButton::right));
}

void dropPress() { dropped |= lastHeld; }

bool menuKeyReleased() { return keyReleasedNow(keyBindings.menu) || padMenuReleasedNow(); }

void playNavSound() { playFrontendSound("NAV_UP_DOWN"); }

void playSelectSound() { playFrontendSound("SELECT"); }

Caption valueCaption(const Caption& label, int value)
{
  Caption caption = label;
  if (caption.size() < kValueLabelWidth)
    caption.append(kValueLabelWidth - caption.size(), ' ');
  return caption + "< " + decimalText(value) + " >";
}

// List menus take the vehicle too, though they do not use it: every pass of
// every menu asks the game the same three questions.
bool checkVehicle(int& vehicle)
{
  const int character = callNativeInt(native::playerCharacter);
  if (callNativeInt(native::isInAnyVehicle, character, 0) == 0)
    return false;
  vehicle = callNativeInt(native::vehicleOf, character);
  return true;
}

CarCheck followCar(int& vehicle)
{
  const int held = vehicle;
  if (!checkVehicle(vehicle)) return CarCheck::gone;
  if (held == 0 || vehicle == held) return CarCheck::same;
  callNative(native::prepareModKit, vehicle, 0);
  return CarCheck::swapped;
}

bool stayInCar(int& vehicle)
{
  if (followCar(vehicle) != CarCheck::gone) return true;
  showStatus(kNotInVehicle);
  return false;
}

CarCheck recheckCar(int vehicle)
{
  int now = 0;
  if (!checkVehicle(now)) return CarCheck::gone;
  return now == vehicle ? CarCheck::same : CarCheck::swapped;
}

// The phase ends after the first frame whose tick count has reached the
// end, measured as the signed distance from the end, not as the unsigned
// "tick < end" of the key tests: so a window lasts its own length across the
// tick count's wrap, whether its end lies past the wrap (unsigned, it would
// look over at once) or the count passes the wrap before the phase sees it
// reach an end just short of it (unsigned, that end would stay ahead of the
// wrapped count for 49.7 days, and the menu would never read keys again).
void drawForWindow(std::uint32_t waitWindow, FunctionRef<void()> drawFrame)
{
  const std::uint32_t end = GetTickCount() + waitWindow;
  do {
    drawFrame();
    frameTick();
    waitFrame();
  } while (static_cast<std::int32_t>(GetTickCount() - end) < 0);
}

int cursorUp(int cursor, int count) { return cursor == 0 ? count - 1 : cursor - 1; }

int cursorDown(int cursor, int count) { return cursor == count - 1 ? 0 : cursor + 1; }

MenuKeys readMenuKeys(bool leftRight)
{
  MenuKeys keys;
  if (leftRight)
    pollButtons(&keys.select, &keys.back, &keys.up, &keys.down, &keys.left, &keys.right);
  else
    pollButtons(&keys.select, &keys.back, &keys.up, &keys.down);
  return keys;
}

bool endPass(const MenuKeys& keys, int& cursor, int rowCount, std::uint32_t& waitWindow, const PassEnd& end)
{
  if (keys.select) {
    if (!end.select()) return false;
    waitWindow = end.selectWait;
  } else if (keys.back) {
    if (end.backSound == BackSound::select)
      playSelectSound();
    else
      playNavSound();
    return false;
  } else if (keys.up || keys.down) {
    stepCursor(keys.up, cursor, rowCount, waitWindow);
  }
  return true;
}

void stepCursor(bool up, int& cursor, int count, std::uint32_t& waitWindow)
{
  playNavSound();
  cursor = up ? cursorUp(cursor, count) : cursorDown(cursor, count);
  waitWindow = kActionWaitMs;
}
