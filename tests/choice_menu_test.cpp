// What every choice menu promises: the highlighted option is previewed, the
// committed one is never lost. Back restores it, leaving the vehicle
// restores it on that vehicle, select then back keeps the new one.
#include <functional>

#include "menu_walk.h"

namespace {

struct ChoiceMenuCase {
  const char* row;    // the main menu row that opens it
  const char* title;
  std::function<int(const sim::Vehicle&)> value;
  int entry;          // the value on the "default" vehicle
  int oneDown;        // the option one row down from it
  int twoDown;
};

const ChoiceMenuCase kChoiceMenus[] = {
    {"Spoiler", "Spoiler", [](const sim::Vehicle& v) { return v.mods[0]; }, -1, 0, 1},
    {"Suspension", "Suspension", [](const sim::Vehicle& v) { return v.mods[15]; }, -1, 0, 1},
    {"Windows", "Window Tint", [](const sim::Vehicle& v) { return v.windowTint; }, 0, 3, 2},
    {"Turbo", "Turbo", [](const sim::Vehicle& v) { return v.toggles[18] ? 1 : 0; }, 0, 1, 0},
    {"Livery", "Livery", [](const sim::Vehicle& v) { return v.livery; }, 0, 1, 2},
};

void PrintTo(const ChoiceMenuCase& c, std::ostream* os) { *os << c.row; }

class ChoiceMenuTest : public MenuTest, public ::testing::WithParamInterface<ChoiceMenuCase> {
 protected:
  int value() { return GetParam().value(vehicle()); }
  void open() {
    start();
    openSub(GetParam().row);
    ASSERT_EQ(title(), GetParam().title);
    takeSounds();
  }
  // The menu has gone, with the reason on screen.
  void expectClosedByLeaving() {
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(status(), "Not in vehicle.");
    EXPECT_FALSE(game().player.inVehicle);
  }
};

// ## Moving previews; back puts the committed option back and returns to the
// main menu on the same row.
TEST_P(ChoiceMenuTest, BackRestoresTheCommittedOption) {
  open();
  const ChoiceMenuCase& c = GetParam();
  EXPECT_EQ(value(), c.entry);
  press(vk::Down);
  EXPECT_EQ(value(), c.oneDown);
  press(vk::Down);
  EXPECT_EQ(value(), c.twoDown);
  press(vk::Back);
  EXPECT_EQ(value(), c.entry);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "NAV_UP_DOWN", "NAV_UP_DOWN"}));
  EXPECT_EQ(title(), "Torvane v0.8");
  EXPECT_EQ(highlighted(), c.row);
}

// ## Select keeps the highlighted option and stays; back then keeps it too,
// and so does opening the menu again.
TEST_P(ChoiceMenuTest, SelectThenBackKeepsTheNewOption) {
  open();
  const ChoiceMenuCase& c = GetParam();
  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(title(), c.title) << "select stays in the menu";
  press(vk::Down);
  press(vk::Back);
  EXPECT_EQ(value(), c.oneDown);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "SELECT", "NAV_UP_DOWN", "NAV_UP_DOWN"}));

  press(vk::Select);
  ASSERT_EQ(title(), c.title);
  EXPECT_EQ(highlighted().find(" [SELECTED]") != std::string::npos, true) << "the cursor starts on the fitted option";
}

// ## Leaving the vehicle while previewing puts the committed option back on
// the vehicle left, then closes every menu.
TEST_P(ChoiceMenuTest, LeavingRestoresTheCommittedOptionOnThatVehicle) {
  open();
  const ChoiceMenuCase& c = GetParam();
  const int left = vehicle().handle;
  press(vk::Down);
  press(vk::Down);
  takeSounds();
  session().leave();
  waitFrames(1);
  expectClosedByLeaving();
  EXPECT_EQ(game().vehicle(left)->handle, left);
  EXPECT_EQ(c.value(*game().vehicle(left)), c.entry);
  EXPECT_TRUE(takeSounds().empty());
}

// ## After a select, leaving keeps the selected option, not the entry one.
TEST_P(ChoiceMenuTest, LeavingAfterSelectKeepsTheSelectedOption) {
  open();
  press(vk::Down);
  press(vk::Select);
  press(vk::Down);
  session().leave();
  waitFrames(1);
  expectClosedByLeaving();
  EXPECT_EQ(value(), GetParam().oneDown);
}

// ## Leaving during the very first pass, before any key was read.
TEST_P(ChoiceMenuTest, LeavingOnTheFirstPass) {
  start();
  openMenu();
  goTo(GetParam().row);
  session().tap(vk::Select);  // read in the frame it goes down; the menu opens there
  ASSERT_EQ(title(), GetParam().title);
  session().leave();
  waitMs(200);
  expectClosedByLeaving();
  EXPECT_EQ(value(), GetParam().entry);
}

// ## A release of the menu key inside the menu is a back: it closes only this
// menu, and restores.
TEST_P(ChoiceMenuTest, MenuKeyClosesOnlyThisMenu) {
  open();
  press(vk::Down);
  press(vk::Menu);
  EXPECT_EQ(value(), GetParam().entry);
  EXPECT_EQ(title(), "Torvane v0.8");
  waitMs(500);
  EXPECT_EQ(title(), "Torvane v0.8");
}

INSTANTIATE_TEST_SUITE_P(EveryChoiceMenu, ChoiceMenuTest, ::testing::ValuesIn(kChoiceMenus),
                         [](const ::testing::TestParamInfo<ChoiceMenuCase>& info) { return std::string(info.param.row); });

} // namespace
