// The mod-slot menu: numbered variants with the stock part first, the fitted
// one marked, preview on move, wrap-around over the listed rows, and the
// vehicles whose variants do not fit in its ten rows.
#include <climits>

#include "menu_walk.h"

namespace {

class ModSlotMenuTest : public MenuTest {};

// ## Every slot row of the main menu opens its own type under its own name.
TEST_F(ModSlotMenuTest, EverySlotRowOpensItsType) {
  const std::map<std::string, int> slotTypes = {
      {"Armor", 16}, {"Brakes", 12}, {"Front Bumper", 1}, {"Rear Bumper", 2}, {"Chassis", 5}, {"Engine", 11},
      {"Exhaust", 4}, {"Fender L", 8}, {"Fender R", 9}, {"Grille", 6}, {"Hood", 7}, {"Roof", 10},
      {"Skirt", 3}, {"Spoiler", 0}, {"Suspension", 15}, {"Transmission", 13}};
  start();
  openMenu();
  for (const std::string& name : mainRowNames()) {
    auto slot = slotTypes.find(name);
    if (slot != slotTypes.end()) {
      SCOPED_TRACE(name);
      const sim::Vehicle before = vehicle();
      const int type = slot->second;
      press(vk::Select);
      EXPECT_EQ(title(), name);
      std::vector<std::string> expected;
      for (int i = 0; i <= before.modCounts[type]; ++i)
        expected.push_back(name + " " + std::to_string(i) + (i == 0 ? " [SELECTED]" : ""));
      EXPECT_EQ(texts(), expected);
      press(vk::Down);
      sim::Vehicle changed = before;
      changed.mods[type] = 0;
      EXPECT_EQ(vehicle().mods, changed.mods) << "only the slot's own type moves";
      press(vk::Back);
      EXPECT_EQ(vehicle().mods, before.mods);
      EXPECT_EQ(title(), "Torvane v0.8");
    }
    press(vk::Down);
  }
}

// ## Opening "Spoiler" with the stock spoiler on a vehicle with three: four
// rows in the standard places, the stock one highlighted and marked.
TEST_F(ModSlotMenuTest, OpensOnTheFittedVariant) {
  start();
  openSub("Spoiler");
  std::vector<Row> drawn = rows();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].text, "Spoiler");
  EXPECT_TRUE(drawn[0].title);
  EXPECT_NEAR(drawn[0].topPx, 18.0f, 0.01f);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Spoiler 0 [SELECTED]", "Spoiler 1", "Spoiler 2", "Spoiler 3"}));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(drawn[i].topPx, static_cast<float>(63.0 + 37.83 * (i - 1)), 0.01f);
    EXPECT_NEAR(drawn[i].leftPx, 20.0f, 0.01f);
    EXPECT_EQ(drawn[i].highlighted, i == 1);
  }
}

// ## Up on the stock row wraps to the last variant; down from there wraps to
// the stock part; each fits what it lands on.
TEST_F(ModSlotMenuTest, WrapsAroundTheListedRows) {
  start();
  openSub("Spoiler");
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Spoiler 3");
  EXPECT_EQ(vehicle().mods[0], 2);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Spoiler 0 [SELECTED]");
  EXPECT_EQ(vehicle().mods[0], -1);

  // A slot with a single variant: two rows, and the cursor flips between them.
  start("default", TORVANE_PLUGIN_PATH, [](sim::SessionOptions& o) { o.presets["default"].modCounts[0] = 1; });
  openSub("Spoiler");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Spoiler 0 [SELECTED]", "Spoiler 1"}));
  press(vk::Up);
  EXPECT_EQ(vehicle().mods[0], 0);
  press(vk::Up);
  EXPECT_EQ(vehicle().mods[0], -1);
}

// ## More variants than rows, fitted beyond them ("tuner": twelve spoilers,
// variant 10 fitted): the ten rows are drawn, none is marked, the cursor
// starts on the last row, nearest to the fitted variant, and the fitted
// variant stays until the player picks another.
TEST_F(ModSlotMenuTest, VariantsBeyondTheTenRows) {
  start("tuner");
  openSub("Spoiler");
  std::vector<std::string> tenRows;
  for (int i = 0; i < 10; ++i) tenRows.push_back("Spoiler " + std::to_string(i));
  EXPECT_EQ(texts(), tenRows);
  EXPECT_EQ(highlighted(), "Spoiler 9");
  EXPECT_EQ(vehicle().mods[0], 10) << "opening changes nothing";
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[0], 10);

  // The cursor wraps over the ten rows only.
  press(vk::Select);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Spoiler 0");
  EXPECT_EQ(vehicle().mods[0], -1);
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Spoiler 9");
  EXPECT_EQ(vehicle().mods[0], 8);
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[0], 10) << "back puts the fitted variant back";

  // Select without moving takes the highlighted row, and fits it.
  press(vk::Select);
  press(vk::Select);
  EXPECT_EQ(vehicle().mods[0], 8);
  EXPECT_EQ(highlighted(), "Spoiler 9 [SELECTED]");
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[0], 8);
}

// ## A fitted variant the vehicle does not list (above its own count, or
// below stock) starts the cursor on the nearest listed row; nothing is
// marked. Leaving puts back the variant read, which the game, out of range,
// fits as the stock part.
TEST_F(ModSlotMenuTest, FittedVariantWithoutARow) {
  struct Case {
    int fitted;
    const char* cursor;
  };
  const Case cases[] = {{5, "Spoiler 3"}, {-3, "Spoiler 0"}, {INT_MAX, "Spoiler 3"}, {INT_MIN, "Spoiler 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fitted);
    start("default", TORVANE_PLUGIN_PATH, [&](sim::SessionOptions& o) { o.presets["default"].mods[0] = c.fitted; });
    openSub("Spoiler");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Spoiler 0", "Spoiler 1", "Spoiler 2", "Spoiler 3"}));
    EXPECT_EQ(highlighted(), c.cursor);
    session().leave();
    waitFrames(1);
    EXPECT_EQ(vehicle().mods[0], -1);
  }
}

} // namespace
