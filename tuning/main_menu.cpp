// The main menu: 25 categories in a sliding eight-row window over the
// player's vehicle, the entry to every other menu.
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "host/version.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/script_loop.h"
#include "menu/status.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

// One row of the main menu: what it shows, when the car offers it, when an
// extra adds it, and what select does on it.
struct MenuItem {
  const char* name;  // the caption, and the title of the mod-slot menu it opens
  int modType;       // the game's modification type, -1 for other rows
  // Whether the car offers the row (null: every car does); a row not on
  // offer is dimmed, and select does nothing on it.
  bool (*offered)(const MenuItem& item, int vehicle);
  void (*act)(const MenuItem& item, int vehicle);  // select on the row, on the car the player sits in
  bool Extras::*shownBy;  // the extra that adds the row, or null for the standard rows
  bool available;    // drawn bright and selectable; recomputed every pass
};

namespace {

// A slot without variants, or a single livery, leaves nothing to choose.
bool hasVariants(const MenuItem& item, int vehicle) { return callNativeInt(native::modCount, vehicle, item.modType) > 0; }
bool hasLiveries(const MenuItem&, int vehicle) { return callNativeInt(native::liveryCount, vehicle) > 1; }

void openModSlot(const MenuItem& item, int) { modSlotMenu(item.modType, item.name); }
void repair(const MenuItem&, int vehicle) { callNative(native::repairVehicle, vehicle); }
void maxOut(const MenuItem&, int vehicle) { maxOutAndRandomize(vehicle); }
int mainMenuRowCount();
void openSettings(const MenuItem&, int)
{
  settingsMenu();
  // Saved Setups may have come or gone above it: the cursor stays on
  // Settings, the last row.
  mainMenuPos = mainMenuRowCount() - 1;
}

// A row that opens a menu of its own.
template <void (*menu)()>
void opensMenu(const MenuItem&, int)
{
  menu();
}

// A mod-slot row, named as modTypes names the type.
constexpr MenuItem slotRow(int type) { return {modTypeOf(type).name, type, hasVariants, openModSlot, nullptr, true}; }
constexpr MenuItem row(const char* name, void (*act)(const MenuItem&, int), bool Extras::*shownBy = nullptr)
{
  return {name, -1, nullptr, act, shownBy, true};
}

// The standard 25 rows, then the extras' rows, each only when its extra is
// on: "More Parts" and "Vehicle Extras" (workshop), "Saved Setups", then
// "Settings", always the last.
MenuItem mainMenuItems[] = {
    slotRow(kArmor),
    slotRow(kBrakes),
    slotRow(kFrontBumper),
    slotRow(kRearBumper),
    slotRow(kChassis),
    slotRow(kEngine),
    slotRow(kExhaust),
    slotRow(kFenderLeft),
    slotRow(kFenderRight),
    slotRow(kGrille),
    slotRow(kHood),
    row("Lights", opensMenu<lightsMenu>),
    {"Livery", -1, hasLiveries, opensMenu<liveryMenu>, nullptr, true},
    row("Paint", opensMenu<paintMenu>),
    row("Plate", opensMenu<plateMenu>),
    slotRow(kRoof),
    slotRow(kSkirt),
    slotRow(kSpoiler),
    slotRow(kSuspension),
    slotRow(kTransmission),
    row("Turbo", opensMenu<turboMenu>),
    row("Wheels", opensMenu<wheelsMenu>),
    row("Windows", opensMenu<windowTintMenu>),
    row("Repair Vehicle", repair),
    row("Max Out & Random Look", maxOut),
    row("More Parts", opensMenu<morePartsMenu>, &Extras::workshop),
    row("Vehicle Extras", opensMenu<vehicleExtrasMenu>, &Extras::workshop),
    row("Saved Setups", opensMenu<savedSetupsMenu>, &Extras::savedSetups),
    row("Settings", openSettings, &Extras::settings),
};
constexpr int kMainMenuItems = static_cast<int>(std::size(mainMenuItems));

// The rows shown: the standard rows, then the extras' rows that are on, in
// the table's order. Settings may turn extras on or off while the main menu
// is open: the rows are taken afresh at each use.
bool itemShown(int item)
{
  const MenuItem& entry = mainMenuItems[item];
  return entry.shownBy == nullptr || extras.*entry.shownBy;
}

int mainMenuRowCount()
{
  int count = 0;
  for (int item = 0; item < kMainMenuItems; ++item) count += itemShown(item) ? 1 : 0;
  return count;
}

// The item of mainMenuItems a shown row is.
int mainMenuItemAt(int row)
{
  for (int item = 0; item < kMainMenuItems; ++item)
    if (itemShown(item) && row-- == 0) return item;
  return 0;
}
} // namespace

// Set at static initialisation; part of the title.
std::string versionText = kTorvaneVersion;

Caption mainMenuTitle() { return "Torvane v" + Caption(versionText); }

namespace {

constexpr float kOpenLeft = 20.0f;
constexpr float kClosedLeft = -400.0f;
constexpr int kMainRowsInView = 8;
// After a row's sub-menu or action: a key still held from the sub-menu gets
// time to be let go.
constexpr std::uint32_t kAfterRowWaitMs = 200;

// One step of the slide, in single precision: opening settles just short of
// 20 and stays there, since the recomputed value no longer changes.
float slideStep(float x, bool open)
{
  if (open) return x != kOpenLeft ? x * 0.8f + 4.0f : x;
  return x != kClosedLeft ? x * 0.8f - 80.0f : x;
}

// Categories the vehicle does not offer are dimmed. The game is asked of
// every mod slot first, then of the other rows.
void refreshAvailability(int vehicle)
{
  for (bool slots : {true, false})
    for (MenuItem& item : mainMenuItems)
      if (item.offered != nullptr && (item.modType >= 0) == slots) item.available = item.offered(item, vehicle);
}

void drawMainMenuFrame(const Caption& title, float left)
{
  drawMenuRow(title, 9.0f, 18.0f, left, 5.0f, false, true, true, true);
  // The total is the table's size, not the number of bright rows: dimmed rows
  // can still be reached with the cursor.
  const int rowCount = mainMenuRowCount();
  drawMenuRow(decimalText(mainMenuPos + 1) + "/" + decimalText(rowCount), 9.0f, 364.64f, left, 5.0f, false, true,
              true, true);

  // Eight rows around the cursor, which sits fifth unless an end is reached.
  int start = mainMenuPos - 4;
  int end = mainMenuPos + 3;
  if (start < 0) {
    end -= start;
    start = 0;
  }
  if (end >= rowCount) {
    start -= end - (rowCount - 1);
    end = rowCount - 1;
  }
  for (int row = start, k = 0; row <= end && k < kMainRowsInView; ++row, ++k) {
    const MenuItem& item = mainMenuItems[mainMenuItemAt(row)];
    const float top = static_cast<float>(62.0 + 37.83 * k);
    drawMenuRow(item.name, 9.1f, top, left, 9.0f, row == mainMenuPos, false, false, item.available);
  }
}

} // namespace

void mainMenu()
{
  const Caption title = mainMenuTitle();
  float left = kClosedLeft;
  bool open = true;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;

  for (;;) {
    left = slideStep(left, open);

    // Also while sliding out: a player who left the vehicle sees the menu go
    // at once, with the reason.
    if (!checkVehicle(vehicle)) {
      showStatus(kNotInVehicle);
      return;
    }
    callNative(native::prepareModKit, vehicle, 0);
    refreshAvailability(vehicle);

    drawForWindow(waitWindow, [&] { drawMainMenuFrame(title, left); });
    waitWindow = 0;

    MenuKeys keys = readMenuKeys();
    if (!open) {
      // Keys pressed while sliding out are read and dropped.
      if (std::floor(left) > -300.0f) continue;
      return;
    }
    const auto select = [&] {
      // The row acts on the car the player sits in now, which the window
      // may have swapped: that car is prepared, and the row must be on offer
      // for it too. Left in the window, the next pass says so.
      const MenuItem& item = mainMenuItems[mainMenuItemAt(mainMenuPos)];
      if (item.available) {
        const CarCheck car = followCar(vehicle);
        if (car == CarCheck::swapped) refreshAvailability(vehicle);
        if (car != CarCheck::gone && item.available) {
          playSelectSound();
          item.act(item, vehicle);
        }
      }
      return true;
    };
    // The poll may have seen no release a moment ago; a late one still closes.
    if (!keys.select && !keys.back) keys.back = menuKeyReleased();
    if (!endPass(keys, mainMenuPos, mainMenuRowCount(), waitWindow, {select, BackSound::select, kAfterRowWaitMs}))
      open = false;
  }
}
