// The livery menu: numbered liveries from "Livery 1", the fitted one marked,
// the count read once at entry, and vehicles with more liveries than rows.
#include "menu_walk.h"

namespace {

class LiveryTest : public MenuTest {};

// ## Four liveries with livery 2 fitted: four rows, the cursor on Livery 3;
// wrap-around both ways sets what it lands on.
TEST_F(LiveryTest, OpensOnTheFittedLiveryAndWraps) {
  start("default", TORVANE_PLUGIN_PATH, [](sim::SessionOptions& o) { o.presets["default"].livery = 2; });
  openSub("Livery");
  ASSERT_EQ(highlighted(), "Livery 3 [SELECTED]");  // the rows on entry: choice_menu_test
  press(vk::Down);
  EXPECT_EQ(vehicle().livery, 3);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Livery 1");
  EXPECT_EQ(vehicle().livery, 0);
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Livery 4");
  EXPECT_EQ(vehicle().livery, 3);
  press(vk::Select);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Livery 1", "Livery 2", "Livery 3", "Livery 4 [SELECTED]"}));
}

// ## The rows are counted once, when the menu opens.
TEST_F(LiveryTest, CountIsReadOnceAtEntry) {
  start();
  openSub("Livery");
  vehicle().liveryCount = 6;
  press(vk::Up);
  EXPECT_EQ(texts().size(), 4u);
  EXPECT_EQ(vehicle().livery, 3);
  press(vk::Back);
  press(vk::Select);
  EXPECT_EQ(texts().size(), 6u);
}

// ## More liveries than rows, fitted beyond them ("tuner": 14, livery 12):
// ten rows, none marked, the cursor on the last row without setting it, and
// the fitted livery kept until the player picks another; select takes the
// highlighted row.
TEST_F(LiveryTest, LiveriesBeyondTheTenRows) {
  start("tuner");
  openSub("Livery");
  std::vector<std::string> tenRows;
  for (int i = 1; i <= 10; ++i) tenRows.push_back("Livery " + std::to_string(i));
  EXPECT_EQ(texts(), tenRows);
  EXPECT_EQ(highlighted(), "Livery 10");
  EXPECT_EQ(vehicle().livery, 12);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Livery 1");
  EXPECT_EQ(vehicle().livery, 0);
  press(vk::Up);
  EXPECT_EQ(vehicle().livery, 9);
  press(vk::Back);
  EXPECT_EQ(vehicle().livery, 12);

  press(vk::Select);
  press(vk::Select);
  EXPECT_EQ(vehicle().livery, 9);
  EXPECT_EQ(highlighted(), "Livery 10 [SELECTED]");
  press(vk::Back);
  EXPECT_EQ(vehicle().livery, 9);
}

} // namespace
