// What the saved setups' tests share: the configuration that turns them on,
// the file's bytes read and written as they are on disk, and a fixture that
// walks to the list and into a slot as a player does.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace setups_test {

namespace fs = std::filesystem;

inline const std::string kConfigWithSetups =
    sim::bindingsIni(sim::defaultBindings()) + "[extras]\nsaved_setups=1\n";

inline std::string readFile(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder, to show a failed write left nothing behind.
inline std::vector<std::string> namesIn(const fs::path& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

enum SlotRow { kSave = 0, kApply = 1, kDelete = 2 };

class SavedSetupsTest : public TuningTest {
 protected:
  // A fresh plug-in with saved setups on, in a car of the preset edited.
  void startSetups(const std::string& preset = "default", const std::function<void(sim::Vehicle&)>& edit = {},
                   const std::function<void(sim::SessionOptions&)>& tweak = {})
  {
    writeConfig(kConfigWithSetups);
    start(preset, TORVANE_PLUGIN_PATH, [&](sim::SessionOptions& options) {
      if (edit) edit(options.presets.at(preset));
      if (tweak) tweak(options);
    });
  }

  fs::path setupsPath() const { return gameDir() / "TorvaneSetups.ini"; }

  // The main menu, its last row, into the list.
  void openSavedSetups()
  {
    openMenu();
    goToRow("Saved Setups");
    press(vk::Select);
    ASSERT_EQ(title(), "Saved Setups");
  }

  // In the list: down to the slot (1-based) and into it.
  void enterSlot(int slot)
  {
    for (int i = 1; i < slot; ++i) press(vk::Down);
    press(vk::Select);
    ASSERT_EQ(title(), "Setup " + std::to_string(slot));
  }

  // In a slot menu whose cursor is on Save: down to the row and select it,
  // then back up to Save.
  void runSlotRow(int row)
  {
    for (int i = 0; i < row; ++i) press(vk::Down);
    press(vk::Select);
    for (int i = 0; i < row; ++i) press(vk::Up);
  }

  // From a slot menu, back to the main menu (its cursor on Saved Setups).
  void backToMainMenu()
  {
    press(vk::Back);
    press(vk::Back);
    ASSERT_EQ(highlighted(), "Saved Setups");
  }

  // In the open main menu (26 rows), to the row by the shorter way.
  void goToRow(const std::string& name)
  {
    std::vector<std::string> names = mainRowNames();
    names.push_back("Saved Setups");
    const int count = static_cast<int>(names.size());
    const int target = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    const int downSteps = (target - counterRow() + count) % count;
    const bool down = downSteps <= count / 2;
    for (int i = 0, steps = down ? downSteps : count - downSteps; i < steps; ++i) press(down ? vk::Down : vk::Up);
    ASSERT_EQ(highlighted(), name);
  }

  void maxOut()
  {
    press(vk::Up);
    ASSERT_EQ(highlighted(), "Max Out & Random Look");
    press(vk::Select);
    press(vk::Down);
  }

  // Another car of the preset, with the player sitting in it.
  void changeCar(const sim::Vehicle& car)
  {
    const int handle = game().spawn(car);
    game().enterVehicle(handle);
    waitFrames(1);
  }
};

} // namespace setups_test
