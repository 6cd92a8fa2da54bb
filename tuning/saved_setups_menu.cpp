// Saved Setups: ten slots in TorvaneSetups.ini, each a car's whole look to
// save, put back on any car, or delete. Opened from the main menu's last row
// when [extras] saved_setups is on.
//
// The file is read each time the menu opens and again before every save or
// delete, so a file the player edits meanwhile is what the change goes into;
// a change lands only on a slot still as the menu showed it. A file that
// cannot be read whole is never written: every byte in it stays.
#include <cstdint>
#include <string>

#include "host/config.h"
#include "host/edit_file.h"
#include "host/ini_lines.h"
#include "host/log.h"
#include "menu/choice_menu.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/setup_vehicle.h"
#include "tuning/setups_file.h"
#include "tuning/tuning.h"

namespace {

// The file as last read: its slots, or why it cannot be used.
struct SetupsFile {
  std::string bytes;
  SetupSlots slots;
  std::string problem;  // empty when the file was read whole (or is absent)
};

// The file as these bytes hold it; a problem makes every slot unreadable.
SetupsFile setupsFile(const std::string& bytes, const std::string& problem)
{
  SetupsFile file{bytes, readSetups(bytes, extras.workshop), problem};
  if (!problem.empty()) {
    for (SetupSlot& slot : file.slots) {
      slot.state = SlotState::unreadable;
      slot.problem = problem;
    }
  }
  return file;
}

SetupsFile loadSetups()
{
  std::string bytes, problem;
  bool exists = false;
  readFileToEdit(kSetupsFileName, kSetupsFileLimit, bytes, exists, problem);
  return setupsFile(bytes, problem);
}

// A status line ends with a full stop; the system's reasons may not.
std::string sentence(std::string text)
{
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

// What went wrong with the file: said in the status text, and in the log
// when it is on.
void showFileError(const std::string& text)
{
  showStatus(sentence(text));
  logLine(sentence(text));
}

Caption slotCaption(int slot, const SetupSlot& saved)
{
  Caption caption = "Setup " + decimalText(slot + 1);
  if (saved.state == SlotState::saved) {
    // The model's name as a part's name is cut, after the slot's number.
    caption += " - ";
    caption += cutCaption(Caption(saved.setup.model), kLongestCaption - characterCount(caption));
  }
  if (saved.state == SlotState::unreadable) caption += " (unreadable)";
  if (saved.state == SlotState::empty) caption += " (empty)";
  return caption;
}

// Rewrites the slot in the file as it is on disk now; a setup of null
// deletes it. Only when the slot there is still what the menu showed: a
// file edited meanwhile is taken as it is now, and the slot's change left
// for the player to choose again. Empty on success, else the reason.
std::string rewriteSlot(SetupsFile& file, int slot, const Setup* setup)
{
  const bool shownWhole = file.problem.empty();
  const std::string shown = slotText(file.bytes, slot);
  bool read = false;
  std::string written;
  const std::string failure =
      editFile(kSetupsFileName, kSetupsFileLimit, [&](const std::string& bytes, bool, std::string& edited) {
        read = true;
        file = setupsFile(bytes, "");
        if (!shownWhole || slotText(bytes, slot) != shown)
          return std::string(kSetupsFileName) + " has changed; it is shown afresh";
        edited = written = withSlot(bytes, slot, setup);
        return std::string();
      });
  if (!read) {
    // The file can no longer be read whole: shown so.
    file = setupsFile("", failure);
  } else if (failure.empty()) {
    // The last setup of a file that holds nothing else took the file with it.
    file = setupsFile(holdsNothing(written) ? std::string() : written, "");
  }
  return failure;
}

enum SlotRow { kSaveRow, kApplyRow, kDeleteRow, kSlotRows };

void runSlotAction(SetupsFile& file, int slot, int row, int vehicle)
{
  const std::string name = "setup " + std::to_string(slot + 1);
  if (row == kSaveRow) {
    const Setup setup = readSetup(vehicle);
    const std::string failure = rewriteSlot(file, slot, &setup);
    if (failure.empty())
      showStatus("Saved to " + name + ".");
    else
      showFileError("Could not save " + name + ": " + failure);
  } else if (row == kApplyRow) {
    const int missing = applySetup(vehicle, file.slots[static_cast<std::size_t>(slot)].setup);
    if (missing == 0)
      showStatus("Applied " + name + ".");
    else
      showStatus("Applied " + name + " (" + std::to_string(missing) + (missing == 1 ? " part" : " parts") +
                 " not on this car).");
  } else {
    const std::string failure = rewriteSlot(file, slot, nullptr);
    if (failure.empty())
      showStatus("Setup " + std::to_string(slot + 1) + " deleted.");
    else
      showFileError("Could not delete " + name + ": " + failure);
  }
}

// One slot: save the car into it, put it on the car, or delete it. Apply
// and Delete are dimmed unless the slot holds a setup the plug-in can read:
// an unreadable slot is changed only by an explicit save.
void slotMenu(SetupsFile& file, int slot)
{
  static const char* const rows[kSlotRows] = {"Save Current Car", "Apply to This Car", "Delete"};
  const Caption title = "Setup " + decimalText(slot + 1);
  const SetupSlot& entry = file.slots[static_cast<std::size_t>(slot)];
  if (entry.state == SlotState::unreadable)
    showFileError("Setup " + std::to_string(slot + 1) + " is unreadable: " + entry.problem);
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  while (stayInCar(vehicle)) {
    const bool saved = file.slots[static_cast<std::size_t>(slot)].state == SlotState::saved;
    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < kSlotRows; ++i) drawItemRow(rows[i], i, i == cursor, i == kSaveRow || saved);
    });
    waitWindow = 0;

    const auto select = [&] {
      // A dimmed row does nothing, as in the main menu. A setup is saved from,
      // or applied to, the car the player sits in now.
      if ((cursor == kSaveRow || saved) && followCar(vehicle) != CarCheck::gone) {
        playSelectSound();
        runSlotAction(file, slot, cursor, vehicle);
      }
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, kSlotRows, waitWindow, {select})) return;
  }
}

} // namespace

void savedSetupsMenu()
{
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  SetupsFile file = loadSetups();
  if (!file.problem.empty()) showFileError(file.problem);
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  while (stayInCar(vehicle)) {
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Saved Setups");
      for (int i = 0; i < kSetupSlots; ++i)
        drawItemRow(slotCaption(i, file.slots[static_cast<std::size_t>(i)]), i, i == cursor);
    });
    waitWindow = 0;

    const auto select = [&] {
      if (followCar(vehicle) != CarCheck::gone) {
        playSelectSound();
        slotMenu(file, cursor);
      }
      return true;
    };
    if (!endPass(readMenuKeys(), cursor, kSetupSlots, waitWindow, {select})) return;
  }
}
