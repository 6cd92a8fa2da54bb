// The test plug-in's menus: the real framework driving a small list menu and
// two choice menus, so the menu loop can be tested apart from the vehicle
// menus. Each follows the pass of every real menu: check the vehicle, take
// it afresh, draw for the wait window, read the buttons, act.
#include <cstdint>
#include <string>
#include <vector>

#include "host/native_call.h"
#include "host/script.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

namespace {

constexpr std::uint32_t kActionWaitMs = 150;

constexpr std::uint64_t kWindowTint = 0x0EE21293DAD47C95;    // (vehicle) -> tint
constexpr std::uint64_t kSetWindowTint = 0x57C51E6BAD752696; // (vehicle, tint)
constexpr std::uint64_t kLivery = 0x2BB9230590DA5E8A;        // (vehicle) -> livery
constexpr std::uint64_t kLiveryCount = 0x87B63E25A529D526;   // (vehicle) -> count
constexpr std::uint64_t kSetLivery = 0x60BF608F1B8CD1B6;     // (vehicle, livery)

// Over 200 characters: wider than the screen at the row scale, so the game
// wraps it onto a second line and its band grows by one line.
constexpr const char* kLongTintCaption =
    "Tint 4, with a caption long enough that the game has to wrap it onto a second line, which makes the band "
    "behind it one line taller while the row below it stays exactly where the standard layout puts it";

struct Choice {
  std::string label;
  int value;
};

// A choice menu's setting: its options (fixed at entry), and how the
// vehicle's value is read and written.
struct ChoiceSetting {
  const char* title;
  std::vector<Choice> (*options)(int vehicle);
  int (*read)(int vehicle);
  void (*apply)(int vehicle, int value);
};

std::vector<Choice> tintOptions(int)
{
  return {{"Tint 0", 0}, {"Tint 1", 1}, {"Tint 2", 2}, {"Tint 3", 3}, {kLongTintCaption, 4}};
}
int readTint(int vehicle) { return callNativeInt(kWindowTint, vehicle); }
void applyTint(int vehicle, int tint) { callNative(kSetWindowTint, vehicle, tint); }

// One row per livery the vehicle offers, so a single-livery vehicle gives a
// one-row menu; never fewer than one row.
std::vector<Choice> liveryOptions(int vehicle)
{
  std::vector<Choice> options;
  const int count = callNativeInt(kLiveryCount, vehicle);
  for (int i = 0; i < count || i == 0; ++i)
    options.push_back({"Livery " + decimalText(i + 1), i});
  return options;
}
int readLivery(int vehicle) { return callNativeInt(kLivery, vehicle); }
void applyLivery(int vehicle, int livery) { callNative(kSetLivery, vehicle, livery); }

const ChoiceSetting kTintSetting{"Window Tint", tintOptions, readTint, applyTint};
const ChoiceSetting kLiverySetting{"Livery", liveryOptions, readLivery, applyLivery};

// The row of the option equal to value; the first row when none is.
int rowOf(const std::vector<Choice>& options, int value)
{
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].value == value)
      return static_cast<int>(i);
  return 0;
}

// Moves preview their option on the vehicle at once; select makes it the
// committed one; back, or leaving the vehicle, puts the committed one back.
void choiceMenu(const ChoiceSetting& setting)
{
  if (!playerInVehicle()) {
    showStatus(kNotInVehicle);
    return;
  }
  int vehicle = playerVehicle();
  const std::vector<Choice> options = setting.options(vehicle);
  const int rowCount = static_cast<int>(options.size());
  int committed = setting.read(vehicle);
  int cursor = rowOf(options, committed);
  std::uint32_t waitWindow = kActionWaitMs;
  for (;;) {
    if (!playerInVehicle()) {
      setting.apply(vehicle, committed);  // the vehicle of the last pass
      showStatus(kNotInVehicle);
      return;
    }
    vehicle = playerVehicle();
    drawForWindow(waitWindow, [&] {
      drawTitleRow(setting.title);
      for (int i = 0; i < rowCount; ++i) {
        const bool chosen = options[i].value == committed;
        drawItemRow(chosen ? options[i].label + " [SELECTED]" : options[i].label, i, i == cursor);
      }
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      playSelectSound();
      committed = options[cursor].value;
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

// Each select of the row replaces the status text with a new one.
void showNumberedStatus()
{
  static int shown = 0;  // counts the messages of this load
  showStatus("Status " + decimalText(++shown));
}

} // namespace

// A list menu: each row opens a choice menu or runs an action.
void mainMenu()
{
  static const char* const rows[] = {"Window Tint", "Livery", "Status"};
  constexpr int rowCount = 3;
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  for (;;) {
    if (!playerInVehicle()) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Test Menu");
      for (int i = 0; i < rowCount; ++i)
        drawItemRow(rows[i], i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      playSelectSound();
      if (cursor == 0)
        choiceMenu(kTintSetting);
      else if (cursor == 1)
        choiceMenu(kLiverySetting);
      else
        showNumberedStatus();
      waitWindow = kActionWaitMs;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      playNavSound();
      cursor = up ? cursorUp(cursor, rowCount) : cursorDown(cursor, rowCount);
      waitWindow = kActionWaitMs;
    }
  }
}
