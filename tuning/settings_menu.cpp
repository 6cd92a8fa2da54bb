// Settings ([extras] settings=1): the main menu's last row. The keys, the
// menu's place and size, and every other extra, changed while the game runs
// and saved to TorvaneConfig.ini, where only the lines of the keys changed
// are rewritten (withIniSettings, host/ini_lines.h), as the saved setups are
// (host/edit_file.h).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "host/config.h"
#include "host/edit_file.h"
#include "host/ini_lines.h"
#include "host/log.h"
#include "host/menu_controls.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {

// The on/off rows: the extras that have a row in Settings.
constexpr int kSwitchCount = [] {
  int count = 0;
  for (const ExtraSwitch& extra : kExtraSwitches) count += extra.settingsRow >= 0 ? 1 : 0;
  return count;
}();

static_assert(
    [] {
      bool taken[std::size(kExtraSwitches)] = {};
      for (const ExtraSwitch& extra : kExtraSwitches) {
        if (extra.settingsRow < 0) continue;
        if (extra.settingsRow >= kSwitchCount || taken[extra.settingsRow]) return false;
        taken[extra.settingsRow] = true;
      }
      return true;
    }(),
    "each on/off row of Settings stands for one extra");

// The extra on the switch row (0 the first on/off row).
const ExtraSwitch& switchOnRow(int row)
{
  for (const ExtraSwitch& extra : kExtraSwitches)
    if (extra.settingsRow == row) return extra;
  return kExtraSwitches[0];
}

enum SettingsRow { kKeysRow, kPositionRow, kSizeRow, kFirstSwitchRow };
constexpr int kSaveRow = kFirstSwitchRow + kSwitchCount;
constexpr int kSettingsRows = kSaveRow + 1;

// The configuration is small; a file past this is not rewritten.
constexpr std::size_t kConfigFileLimit = 256 * 1024;

constexpr int kPositionStep = 10;  // pixels of the 1280-px frame
constexpr int kSizeStep = 5;       // percent
constexpr std::uint32_t kRepeatDelay = 120;

Caption onOffCaption(const char* label, bool on)
{
  Caption caption = label;
  if (caption.size() < 18) caption.append(18 - caption.size(), ' ');
  return caption + (on ? "< On >" : "< Off >");
}

Caption rowCaption(int row)
{
  if (row == kKeysRow) return "Keys";
  if (row == kPositionRow) return valueCaption("Menu Position", extras.menuX);
  if (row == kSizeRow) return valueCaption("Menu Size", extras.menuScale);
  if (row == kSaveRow) return "Save Settings";
  const ExtraSwitch& entry = switchOnRow(row - kFirstSwitchRow);
  return onOffCaption(entry.caption, extras.*entry.on);
}

// A step left or right on a value row, or a switch turned over; false on a
// row that has neither. The menu moves and sizes as it steps.
bool changeRow(int row, bool right)
{
  if (row == kPositionRow) {
    extras.menuX = std::clamp(extras.menuX + (right ? kPositionStep : -kPositionStep), 0, menuXLimit(extras.menuScale));
  } else if (row == kSizeRow) {
    extras.menuScale = std::clamp(extras.menuScale + (right ? kSizeStep : -kSizeStep), kMenuScaleMin, kMenuScaleMax);
    extras.menuX = std::min(extras.menuX, menuXLimit(extras.menuScale));
  } else if (row >= kFirstSwitchRow && row < kSaveRow) {
    bool& on = extras.*switchOnRow(row - kFirstSwitchRow).on;
    on = !on;
    // A pad turned on opens the menu on the file's combination, as at load;
    // the controls an open menu keeps from the game follow the pad and
    // block_game_keys; a log turned on begins here.
    if (&on == &extras.controller && on) {
      const std::string said = usePadCombination();
      if (!said.empty()) showStatus(said);
    }
    prepareMenuControls();
    if (&on == &extras.log) startLog(extras.log);
  } else {
    return false;
  }
  return true;
}

// Every key that differs from what the file held at load (or at the last
// save); every key when the file is gone.
std::vector<IniSetting> changedSettings(bool all)
{
  std::vector<IniSetting> changes;
  for (const BindingKey& binding : kBindingKeys)
    if (all || keyBindings.*binding.key != fileBindings.*binding.key)
      changes.push_back({"config", binding.name, std::to_string(keyBindings.*binding.key)});
  for (const ExtraSwitch& extra : kExtraSwitches)
    if (all || extras.*extra.on != fileExtras.*extra.on)
      changes.push_back({"extras", extra.name, extras.*extra.on ? "1" : "0"});
  const bool newSize = all || extras.menuScale != fileExtras.menuScale;
  if (newSize) changes.push_back({"extras", "menu_scale", std::to_string(extras.menuScale)});
  // The position's range follows the size: a position the file holds out
  // of range (menu_x=99999, shown as 1010 at size 100) would load elsewhere
  // under a new size (1024 at 95), so it is written as shown.
  const bool positionMoves = newSize && std::clamp(fileMenuXWritten, 0, menuXLimit(extras.menuScale)) != extras.menuX;
  if (all || positionMoves || extras.menuX != fileExtras.menuX)
    changes.push_back({"extras", "menu_x", std::to_string(extras.menuX)});
  return changes;
}

// Writes the changed keys into TorvaneConfig.ini as it is on disk now.
// Empty on success, else the reason.
std::string saveSettings()
{
  bool positionWritten = false;
  const std::string failure =
      editFile(kConfigFileName, kConfigFileLimit, [&](const std::string& bytes, bool exists, std::string& edited) {
        std::vector<IniSetting> changes = changedSettings(!exists);
#ifdef TORVANE_PLANTED_SAVE_ONE_KEY  // the chaos test's planted fault (tests/CMakeLists.txt)
        changes.resize(std::min<std::size_t>(changes.size(), 1));
#endif
        positionWritten = std::any_of(changes.begin(), changes.end(),
                                      [](const IniSetting& change) { return change.key == "menu_x"; });
        edited = withIniSettings(bytes, changes);
        return std::string();
      });
  if (!failure.empty()) return failure;
  if (positionWritten) fileMenuXWritten = extras.menuX;
  fileBindings = keyBindings;
  fileExtras = extras;
  return "";
}

void saveAndSay()
{
  const std::string failure = saveSettings();
  if (failure.empty()) {
    showStatus("Settings saved.");
    return;
  }
  std::string said = "Could not save settings: " + failure;
  if (said.back() != '.') said += '.';
  showStatus(said);
  logLine(said);
}

} // namespace

void settingsMenu()
{
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Settings");
      for (int i = 0; i < kSettingsRows; ++i) drawItemRow(rowCaption(i), i, i == cursor);
    });
    waitWindow = 0;

    const MenuKeys keys = readMenuKeys(true);
    if (keys.left || keys.right) {
      if (changeRow(cursor, keys.right)) {
        playNavSound();
        waitWindow = kRepeatDelay;
      }
      continue;
    }
    const auto select = [&] {
      // Select opens Keys, saves, or turns a switch over; on a value row it
      // does nothing, as in the value menus.
      if (cursor != kPositionRow && cursor != kSizeRow) {
        playSelectSound();
        if (cursor == kKeysRow)
          keysMenu();
        else if (cursor == kSaveRow)
          saveAndSay();
        else
          changeRow(cursor, true);
      }
      return true;
    };
    if (!endPass(keys, cursor, kSettingsRows, waitWindow, {select})) return;
  }
}
