// Steady-state frames allocate nothing: for each menu, a player walks to it
// from a freshly loaded plug-in, lets a second settle (display list storage,
// the sound names), then keeps it open for another second, idle or with a
// key held, while every heap allocation is counted, the plug-in's own apart
// from the stand-in's.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "menu_walk.h"
#include "sim/counting/allocations.h"

namespace {

struct SteadyMenu {
  const char* name;
  const char* mainRow;      // the main menu row to open; null: stay in the main menu
  std::vector<int> rows;    // then, in each sub-menu, the row to select
  int upPresses;            // then presses of up
  std::uint32_t heldKey;    // held through the counted frames; 0: idle
  const char* title;        // the menu's title, to show the walk got there
};

const SteadyMenu kSteadyMenus[] = {
    {"MainMenuIdle", nullptr, {}, 0, 0, "Torvane v0.8"},
    // Up from the first row shows the last eight, "Max Out & Random Look"
    // among them: the longest caption of the main menu.
    {"MainMenuMaxOutInView", nullptr, {}, 1, 0, "Torvane v0.8"},
    {"MainMenuScrolling", nullptr, {}, 0, vk::Down, "Torvane v0.8"},
    {"ModSlotMenuPreviewing", "Spoiler", {}, 0, vk::Down, "Spoiler"},
    {"PaintListIdle", "Paint", {}, 0, 0, "Paint"},
    {"PaintListScrolling", "Paint", {}, 0, vk::Down, "Paint"},
    {"PrimaryColourHeld", "Paint", {0}, 0, vk::Right, "Primary"},
    {"SecondaryColourIdle", "Paint", {1}, 0, 0, "Secondary"},
    {"ExtraColoursHeld", "Paint", {2}, 0, vk::Left, "Extra"},
    {"PlateEditorStepping", "Plate", {1}, 0, vk::Up, "Edit Plate"},
};

void PrintTo(const SteadyMenu& menu, std::ostream* out) { *out << menu.name; }

class FrameAllocationTest : public MenuTest, public ::testing::WithParamInterface<SteadyMenu> {
 protected:
  void walkTo(const SteadyMenu& menu) {
    openMenu();
    if (menu.mainRow != nullptr) {
      goTo(menu.mainRow);
      press(vk::Select);
    }
    for (int row : menu.rows) {
      for (int i = 0; i < row; ++i) press(vk::Down);
      press(vk::Select);
    }
    for (int i = 0; i < menu.upPresses; ++i) press(vk::Up);
  }

  // A second of frames, idle or with the key held; what was allocated meanwhile.
  sim::AllocationCounts countSecond(std::uint32_t heldKey) {
    const sim::AllocationCounts before = sim::allocationCounts();
    if (heldKey != 0)
      hold(heldKey, 1000);
    else
      waitMs(1000);
    const sim::AllocationCounts after = sim::allocationCounts();
    return {after.plugin - before.plugin, after.standIn - before.standIn};
  }
};

} // namespace

// ## Each menu's frames, idle and with a key held, allocate nothing in the
// plug-in and nothing in the stand-in.
TEST_P(FrameAllocationTest, SteadyFramesAllocateNothing)
{
  const SteadyMenu& menu = GetParam();
  start();
  walkTo(menu);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(title(), menu.title) << "the walk did not reach the menu";
  if (menu.upPresses > 0) {
    ASSERT_EQ(texts().back(), "Max Out & Random Look");
  }

  countSecond(menu.heldKey);
  const sim::AllocationCounts counted = countSecond(menu.heldKey);

  EXPECT_EQ(title(), menu.title) << "the menu closed while counting";
  EXPECT_EQ(counted.plugin, 0u) << "plug-in allocations in 60 frames";
  EXPECT_EQ(counted.standIn, 0u) << "stand-in allocations in 60 frames";
}

INSTANTIATE_TEST_SUITE_P(Menus, FrameAllocationTest, ::testing::ValuesIn(kSteadyMenus),
                         [](const ::testing::TestParamInfo<SteadyMenu>& info) { return std::string(info.param.name); });

// ## With saved setups on: the main menu showing its 26th row, the list of
// slots (saved, unreadable and empty ones) and a slot menu, idle and with a
// key held, allocate nothing. Reading the file on entry may.
TEST_F(MenuTest, SavedSetupsFramesAllocateNothing)
{
  writeConfig(sim::bindingsIni(sim::defaultBindings()) + "[extras]\nsaved_setups=1\n");
  std::ofstream(gameDir() / "TorvaneSetups.ini") << "[setup2]\nmodel=\"x\"\n[setup3]\nspoiler=1\n";
  start();
  openMenu();
  press(vk::Up);
  ASSERT_EQ(highlighted(), "Saved Setups");
  auto steady = [&](const std::string& title, std::uint32_t heldKey) {
    ASSERT_EQ(this->title(), title);
    // A second to settle (display list storage, sound names), a second counted.
    heldKey != 0 ? hold(heldKey, 1000) : waitMs(1000);
    const sim::AllocationCounts before = sim::allocationCounts();
    heldKey != 0 ? hold(heldKey, 1000) : waitMs(1000);
    const sim::AllocationCounts after = sim::allocationCounts();
    EXPECT_EQ(after.plugin - before.plugin, 0u) << title;
    EXPECT_EQ(after.standIn - before.standIn, 0u) << title;
  };
  steady("Torvane v0.8", 0);
  press(vk::Select);
  steady("Saved Setups", 0);
  steady("Saved Setups", vk::Down);
  waitMs(200);  // the window after the last step, so the select is read
  press(vk::Select);
  ASSERT_EQ(title().rfind("Setup ", 0), 0u) << title();
  steady(title(), 0);
  steady(title(), vk::Up);
}

// ## The count sees the plug-in's own allocations and tells them from the
// stand-in's: the plate editor builds its character table on entry, and the
// native calls it makes meanwhile are the stand-in's.
TEST_F(MenuTest, AllocationCountTellsThePluginFromTheStandIn)
{
  start();
  openSub("Plate");
  press(vk::Down);
  const sim::AllocationCounts before = sim::allocationCounts();
  press(vk::Select);
  const sim::AllocationCounts after = sim::allocationCounts();
  ASSERT_EQ(title(), "Edit Plate");
  EXPECT_GT(after.plugin - before.plugin, 0u) << "the editor's table was not counted as the plug-in's";
}

// ## With the extras of long lists and other screens on: a long list of
// named spoilers, moved, scaled and corrected for a 21:9 display, idle and
// scrolling through its names, allocates nothing frame to frame.
TEST_F(MenuTest, PartsExtrasFramesAllocateNothing)
{
  writeConfig(sim::bindingsIni(sim::defaultBindings()) +
              "[extras]\nall_parts=1\npart_names=1\nmenu_x=100\nmenu_scale=120\nwide_screen=1\n");
  start("showroom", TORVANE_PLUGIN_PATH, [](sim::SessionOptions& o) { o.displayWidth = 2560; });
  openSub("Spoiler");
  ASSERT_EQ(title(), "Spoiler");
  for (std::uint32_t key : {0u, vk::Down}) {
    // A second to settle (display list storage, sound names), a second counted.
    key != 0 ? hold(key, 1000) : waitMs(1000);
    const sim::AllocationCounts before = sim::allocationCounts();
    key != 0 ? hold(key, 1000) : waitMs(1000);
    const sim::AllocationCounts after = sim::allocationCounts();
    EXPECT_EQ(title(), "Spoiler");
    EXPECT_EQ(after.plugin - before.plugin, 0u) << "key " << key;
    EXPECT_EQ(after.standIn - before.standIn, 0u) << "key " << key;
  }
}

// ## With the pad on and the game's keys blocked: a colour held on the
// D-pad, and the main menu idle, read the pad and disable controls every
// frame without allocating.
TEST_F(MenuTest, ControllerFramesAllocateNothing)
{
  writeConfig(sim::bindingsIni(sim::defaultBindings()) + "[extras]\ncontroller=1\nblock_game_keys=1\n");
  start();
  openSub("Paint");
  press(vk::Select);
  ASSERT_EQ(title(), "Primary");
  auto steadySecond = [&](bool held) {
    if (held) session().padDown(sim::PadButton::dpadRight);
    waitMs(1000);
    session().padUp(sim::PadButton::dpadRight);
  };
  for (bool held : {false, true}) {
    // A second to settle (display list storage, sound names), a second counted.
    steadySecond(held);
    const sim::AllocationCounts before = sim::allocationCounts();
    steadySecond(held);
    const sim::AllocationCounts after = sim::allocationCounts();
    EXPECT_EQ(title(), "Primary");
    EXPECT_FALSE(game().lastFrameDisabledControls().none()) << "the pad's controls were not disabled";
    EXPECT_EQ(after.plugin - before.plugin, 0u) << "held " << held;
    EXPECT_EQ(after.standIn - before.standIn, 0u) << "held " << held;
  }
}

// ## With the workshop on: More Parts and Vehicle Extras, a list of the
// game's named colours and the xenon colours, each from a freshly loaded
// plug-in, idle and with down held (a preview every step in the colour
// lists), allocate nothing frame to frame.
TEST_F(MenuTest, WorkshopFramesAllocateNothing)
{
  struct WorkshopMenu {
    const char* title;
    int mainSteps;          // from the main menu's first row: down, or up when negative
    std::vector<int> rows;  // then, in each sub-menu, the row to select
  };
  const WorkshopMenu menus[] = {
      {"More Parts", -2, {}},
      {"Vehicle Extras", -1, {}},
      {"Primary Color", 13, {3}},  // Paint, then its fourth row
      {"Xenon Color", 11, {2}},    // Lights, then its third row
  };
  for (const WorkshopMenu& menu : menus) {
    writeConfig(sim::bindingsIni(sim::defaultBindings()) + "[extras]\nworkshop=1\n");
    start("showroom");
    openMenu();
    for (int i = 0; i < (menu.mainSteps < 0 ? -menu.mainSteps : menu.mainSteps); ++i)
      press(menu.mainSteps < 0 ? vk::Up : vk::Down);
    press(vk::Select);
    for (int row : menu.rows) {
      for (int i = 0; i < row; ++i) press(vk::Down);
      press(vk::Select);
    }
    ASSERT_EQ(title(), menu.title);
    for (std::uint32_t key : {0u, vk::Down}) {
      // A second to settle (display list storage, sound names), a second counted.
      key != 0 ? hold(key, 1000) : waitMs(1000);
      const sim::AllocationCounts before = sim::allocationCounts();
      key != 0 ? hold(key, 1000) : waitMs(1000);
      const sim::AllocationCounts after = sim::allocationCounts();
      EXPECT_EQ(title(), menu.title);
      EXPECT_EQ(after.plugin - before.plugin, 0u) << menu.title << ", key " << key;
      EXPECT_EQ(after.standIn - before.standIn, 0u) << menu.title << ", key " << key;
    }
  }
}
