// The main menu: 25 categories in a sliding eight-row window over the
// player's vehicle, the entry to every other menu.
#include <cmath>
#include <cstdint>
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

// One row of the main menu.
struct MenuItem {
  const char* name;  // the caption, and the title of the mod-slot menu it opens
  bool available;    // drawn bright and selectable; recomputed every pass
  bool isModSlot;
  int modType;       // the game's modification type, -1 for other rows
};

constexpr int kMainMenuRows = 25;
// The extras' rows follow the standard 25, each only when its extra is on:
// "More Parts" and "Vehicle Extras" (workshop), "Saved Setups", then
// "Settings", always the last.
constexpr int kMainMenuRowsWithExtras = kMainMenuRows + 4;

// A mod-slot row, named as modTypes names the type.
constexpr MenuItem slotRow(int type) { return {modTypeOf(type).name, true, true, type}; }

// The table's order is also what select does: see runRowAction. Rows of
// extras that are off are left out of the menu (itemShown).
MenuItem mainMenuItems[kMainMenuRowsWithExtras] = {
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
    {"Lights", true, false, -1},
    {"Livery", true, false, -1},
    {"Paint", true, false, -1},
    {"Plate", true, false, -1},
    slotRow(kRoof),
    slotRow(kSkirt),
    slotRow(kSpoiler),
    slotRow(kSuspension),
    slotRow(kTransmission),
    {"Turbo", true, false, -1},
    {"Wheels", true, false, -1},
    {"Windows", true, false, -1},
    {"Repair Vehicle", true, false, -1},
    {"Max Out & Random Look", true, false, -1},
    {"More Parts", true, false, -1},
    {"Vehicle Extras", true, false, -1},
    {"Saved Setups", true, false, -1},
    {"Settings", true, false, -1},
};

enum MainMenuRow {
  kLightsRow = 11,
  kLiveryRow = 12,
  kPaintRow = 13,
  kPlateRow = 14,
  kTurboRow = 20,
  kWheelsRow = 21,
  kWindowsRow = 22,
  kRepairRow = 23,
  kMaxOutRow = 24,
  kMorePartsRow = 25,
  kVehicleExtrasRow = 26,
  kSavedSetupsRow = 27,
  kSettingsRow = 28,
};

// The rows shown: the standard 25, then the extras' rows that are on, in the
// table's order. Settings may turn extras on or off while the main menu is
// open: the rows are taken afresh at each use.
namespace {
bool itemShown(int item)
{
  switch (item) {
    case kMorePartsRow:
    case kVehicleExtrasRow:
      return extras.workshop;
    case kSavedSetupsRow:
      return extras.savedSetups;
    case kSettingsRow:
      return extras.settings;
    default:
      return true;
  }
}

int mainMenuRowCount()
{
  int count = 0;
  for (int item = 0; item < kMainMenuRowsWithExtras; ++item) count += itemShown(item) ? 1 : 0;
  return count;
}

// The item of mainMenuItems a shown row is.
int mainMenuItemAt(int row)
{
  for (int item = 0; item < kMainMenuRowsWithExtras; ++item)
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
constexpr int kWindowRows = 8;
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

// Categories the vehicle does not offer are dimmed: a slot without variants,
// or a single livery, which leaves nothing to choose.
void refreshAvailability(int vehicle)
{
  for (MenuItem& item : mainMenuItems) {
    if (item.isModSlot) item.available = callNativeInt(native::modCount, vehicle, item.modType) > 0;
  }
  mainMenuItems[kLiveryRow].available = callNativeInt(native::liveryCount, vehicle) > 1;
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
  for (int row = start, k = 0; row <= end && k < kWindowRows; ++row, ++k) {
    const MenuItem& item = mainMenuItems[mainMenuItemAt(row)];
    const float top = static_cast<float>(62.0 + 37.83 * k);
    drawMenuRow(item.name, 9.1f, top, left, 9.0f, row == mainMenuPos, false, false, item.available);
  }
}

void runRowAction(int row, int vehicle)
{
  const MenuItem& item = mainMenuItems[row];  // row: an item of mainMenuItems
  if (item.isModSlot) {
    modSlotMenu(item.modType, item.name);
    return;
  }
  switch (row) {
    case kLightsRow:
      lightsMenu();
      break;
    case kLiveryRow:
      liveryMenu();
      break;
    case kPaintRow:
      paintMenu();
      break;
    case kPlateRow:
      plateMenu();
      break;
    case kTurboRow:
      turboMenu();
      break;
    case kWheelsRow:
      wheelsMenu();
      break;
    case kWindowsRow:
      windowTintMenu();
      break;
    case kRepairRow:
      callNative(native::repairVehicle, vehicle);
      break;
    case kMaxOutRow:
      maxOutAndRandomize(vehicle);
      break;
    case kMorePartsRow:
      morePartsMenu();
      break;
    case kVehicleExtrasRow:
      vehicleExtrasMenu();
      break;
    case kSavedSetupsRow:
      savedSetupsMenu();
      break;
    case kSettingsRow:
      settingsMenu();
      // Saved Setups may have come or gone above it: the cursor stays on
      // Settings, the last row.
      mainMenuPos = mainMenuRowCount() - 1;
      break;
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

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);

    if (!open) {
      // Keys pressed while sliding out are read and dropped.
      if (std::floor(left) > -300.0f) continue;
      return;
    }
    if (select) {
      // The row acts on the car the player sits in now, which the window
      // may have swapped: that car is prepared, and the row must be on offer
      // for it too. Left in the window, the next pass says so.
      const int item = mainMenuItemAt(mainMenuPos);
      if (mainMenuItems[item].available) {
        const CarCheck car = checkCar(vehicle);
        if (car == CarCheck::swapped) refreshAvailability(vehicle);
        if (car != CarCheck::gone && mainMenuItems[item].available) {
          playSelectSound();
          runRowAction(item, vehicle);
        }
      }
      waitWindow = kAfterRowWaitMs;
    } else if (back || menuKeyReleased()) {
      playSelectSound();
      open = false;
    } else if (up || down) {
      stepCursor(up, mainMenuPos, mainMenuRowCount(), waitWindow);
    }
  }
}
