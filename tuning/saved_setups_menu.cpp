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
#include "host/file_store.h"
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

SetupsFile loadSetups()
{
  SetupsFile file;
  std::string reason;
  switch (readWholeFile(kSetupsFileName, kSetupsFileLimit, file.bytes, reason)) {
    case FileRead::ok: file.slots = readSetups(file.bytes, extras.workshop); break;
    case FileRead::missing: break;
    case FileRead::tooLarge:
      file.problem = std::string(kSetupsFileName) + " is larger than " + std::to_string(kSetupsFileLimit / 1024) +
                     " KB and is not read";
      break;
    case FileRead::failed: file.problem = std::string(kSetupsFileName) + " cannot be read: " + reason; break;
  }
  if (!file.problem.empty()) {
    for (SetupSlot& slot : file.slots) {
      slot.state = SlotState::unreadable;
      slot.problem = file.problem;
    }
  }
  return file;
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
  file = loadSetups();
  if (!file.problem.empty()) return file.problem;
  if (!shownWhole || slotText(file.bytes, slot) != shown)
    return std::string(kSetupsFileName) + " has changed; it is shown afresh";
  const std::string bytes = withSlot(file.bytes, slot, setup);
  if (bytes == file.bytes) return "";
  // What is written must read back: the limit holds for saves too.
  if (bytes.size() > kSetupsFileLimit)
    return std::string(kSetupsFileName) + " would pass " + std::to_string(kSetupsFileLimit / 1024) + " KB";
  std::string reason;
  // The last setup of a file that holds nothing else takes the file with it.
  const bool gone = holdsNothing(bytes);
  if (gone ? !removeFile(kSetupsFileName, reason) : !replaceFile(kSetupsFileName, bytes, reason)) return reason;
  file.bytes = gone ? std::string() : bytes;
  file.slots = readSetups(file.bytes, extras.workshop);
  return "";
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
  for (;;) {
    if (checkCar(vehicle) == CarCheck::gone) {
      showStatus(kNotInVehicle);
      return;
    }
    const bool saved = file.slots[static_cast<std::size_t>(slot)].state == SlotState::saved;
    drawForWindow(waitWindow, [&] {
      drawTitleRow(title);
      for (int i = 0; i < kSlotRows; ++i) drawItemRow(rows[i], i, i == cursor, i == kSaveRow || saved);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      // A dimmed row does nothing, as in the main menu. A setup is saved from,
      // or applied to, the car the player sits in now.
      if ((cursor == kSaveRow || saved) && checkCar(vehicle) != CarCheck::gone) {
        playSelectSound();
        runSlotAction(file, slot, cursor, vehicle);
      }
      waitWindow = kActionWaitMs;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, kSlotRows, waitWindow);
    }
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
  for (;;) {
    if (checkCar(vehicle) == CarCheck::gone) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Saved Setups");
      for (int i = 0; i < kSetupSlots; ++i)
        drawItemRow(slotCaption(i, file.slots[static_cast<std::size_t>(i)]), i, i == cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false;
    pollButtons(&select, &back, &up, &down);
    if (select) {
      if (checkCar(vehicle) != CarCheck::gone) {
        playSelectSound();
        slotMenu(file, cursor);
      }
      waitWindow = kActionWaitMs;
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      stepCursor(up, cursor, kSetupSlots, waitWindow);
    }
  }
}
