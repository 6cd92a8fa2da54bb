// Two choice menus sharing one loop: the window tint and the livery.
#include <string>
#include <vector>

#include "host/native_call.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tests/testplugin/test_menus.h"

namespace {

constexpr std::uint64_t kWindowTint = 0x0EE21293DAD47C95;    // (vehicle) -> tint
constexpr std::uint64_t kSetWindowTint = 0x57C51E6BAD752696; // (vehicle, tint)
constexpr std::uint64_t kLivery = 0x2BB9230590DA5E8A;        // (vehicle) -> livery
constexpr std::uint64_t kLiveryCount = 0x87B63E25A529D526;   // (vehicle) -> count
constexpr std::uint64_t kSetLivery = 0x60BF608F1B8CD1B6;     // (vehicle, livery)

// Over 200 characters: wider than the screen at the row scale, so the game
// wraps it onto a second line and its band grows by one line, while the
// rows below stay where the standard layout puts them.
constexpr const char* kLongTintCaption =
    "Tint 2, with a caption long enough that the game has to wrap it onto a second line, which makes the band "
    "behind it one line taller while the row below it stays exactly where the standard layout puts it";

struct Choice {
  std::string label;
  int value;
};

// What a choice menu chooses: its options, fixed at entry, and how the
// vehicle's value is read and written.
struct ChoiceSetting {
  const char* title;
  std::vector<Choice> (*options)(int vehicle);
  int (*read)(int vehicle);
  void (*apply)(int vehicle, int value);
};

std::vector<Choice> tintOptions(int)
{
  return {{"Tint 0", 0}, {"Tint 1", 1}, {kLongTintCaption, 2}, {"Tint 3", 3}, {"Tint 4", 4}};
}

// Never fewer than one row, so a single-livery vehicle gives a one-row menu.
std::vector<Choice> liveryOptions(int vehicle)
{
  std::vector<Choice> options;
  const int count = liveryCount(vehicle);
  for (int i = 0; i < count || i == 0; ++i)
    options.push_back({("Livery " + decimalText(i + 1)).c_str(), i});
  return options;
}

// The row of the option equal to value; the first row when none is.
int rowOf(const std::vector<Choice>& options, int value)
{
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].value == value)
      return static_cast<int>(i);
  return 0;
}

void drawChoices(const ChoiceSetting& setting, const std::vector<Choice>& options, int cursor, int committed)
{
  drawTitleRow(setting.title);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string& label = options[i].label;
    const int row = static_cast<int>(i);
    drawItemRow(options[i].value == committed ? label + " [SELECTED]" : label, row, row == cursor);
  }
}

void choiceMenu(const ChoiceSetting& setting)
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  const std::vector<Choice> options = setting.options(vehicle);
  const int rowCount = static_cast<int>(options.size());
  int committed = setting.read(vehicle);
  int cursor = rowOf(options, committed);
  std::uint32_t waitWindow = kActionWaitMs;
  for (;;) {
    if (!checkVehicle(vehicle)) {
      setting.apply(vehicle, committed);  // the vehicle of the last pass
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] { drawChoices(setting, options, cursor, committed); });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      playSelectSound();
      committed = options[cursor].value;  // already on the vehicle: nothing to write
      waitWindow = kActionWaitMs;
    } else if (back) {
      playNavSound();
      setting.apply(vehicle, committed);
      return;
    } else if (up || down) {
      playNavSound();
      cursor = up ? cursorUp(cursor, rowCount) : cursorDown(cursor, rowCount);
      setting.apply(vehicle, options[cursor].value);
      waitWindow = kActionWaitMs;
    }
  }
}

} // namespace

int readTint(int vehicle) { return callNativeInt(kWindowTint, vehicle); }
void applyTint(int vehicle, int tint) { callNative(kSetWindowTint, vehicle, tint); }
int readLivery(int vehicle) { return callNativeInt(kLivery, vehicle); }
void applyLivery(int vehicle, int livery) { callNative(kSetLivery, vehicle, livery); }
int liveryCount(int vehicle) { return callNativeInt(kLiveryCount, vehicle); }

void tintMenu() { choiceMenu({"Window Tint", tintOptions, readTint, applyTint}); }

void liveryMenu() { choiceMenu({"Livery", liveryOptions, readLivery, applyLivery}); }
