// Walking the main menu as a player does: to a row by its caption, into the
// menu behind it, and reading the row values back from the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fixture.h"

// The generator the plug-in seeds with the tick count at its script's start:
// the C library's rand, rebuilt here so tests check draws without the
// plug-in's own code.
struct ReferenceRand {
  std::uint32_t state;
  int next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7fff);
  }
};

constexpr int kMainRows = 25;

// The main menu's rows, in display order.
inline const std::vector<std::string>& mainRowNames() {
  static const std::vector<std::string> names = {
      "Armor", "Brakes", "Front Bumper", "Rear Bumper", "Chassis", "Engine", "Exhaust",
      "Fender L", "Fender R", "Grille", "Hood", "Lights", "Livery", "Paint", "Plate",
      "Roof", "Skirt", "Spoiler", "Suspension", "Transmission", "Turbo", "Wheels", "Windows",
      "Repair Vehicle", "Max Out & Random Look"};
  return names;
}

inline int mainRowOf(const std::string& name) {
  const auto& names = mainRowNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  ADD_FAILURE() << "no main menu row " << name;
  return 0;
}

class MenuTest : public PluginTest {
 protected:
  // The cursor row of the main menu, read from its counter ("N/25").
  int counterRow() {
    std::vector<std::string> t = titles();
    if (t.size() < 2) return -1;
    return std::stoi(t[1].substr(0, t[1].find('/'))) - 1;
  }

  // From the open main menu, moves the cursor to the row by the shorter way.
  void goTo(const std::string& name) {
    const int target = mainRowOf(name);
    int row = counterRow();
    ASSERT_GE(row, 0) << "the main menu is not drawn";
    const int downSteps = (target - row + kMainRows) % kMainRows;
    const bool down = downSteps <= kMainRows / 2;
    for (int i = 0, steps = down ? downSteps : kMainRows - downSteps; i < steps; ++i)
      press(down ? vk::Down : vk::Up);
    ASSERT_EQ(highlighted(), name);
  }

  // Opens the main menu, goes to the row and selects it; returns when the
  // sub-menu reads keys.
  void openSub(const std::string& name) {
    openMenu();
    goTo(name);
    press(vk::Select);
  }

  // The caption of the first title row; empty when no menu is drawn.
  std::string title() {
    std::vector<std::string> t = titles();
    return t.empty() ? "" : t[0];
  }
};
