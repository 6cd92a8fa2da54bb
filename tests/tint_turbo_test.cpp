// The window tint and turbo menus: fixed labelled rows, the fitted one
// marked, the tint rows in their own order, and a tint no row names.
#include "menu_walk.h"

namespace {

class TintTurboTest : public MenuTest {
 protected:
  void startWithTint(int tint) {
    start("default", TORVANE_PLUGIN_PATH, [=](sim::SessionOptions& o) { o.presets["default"].windowTint = tint; });
  }
};

// ## The cursor and the mark start on the row of the fitted tint.
TEST_F(TintTurboTest, TintMenuOpensOnTheFittedTint) {
  struct Case {
    int tint;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, {"None [SELECTED]", "Light Smoke", "Dark Smoke", "Limo"}},
      {3, {"None", "Light Smoke [SELECTED]", "Dark Smoke", "Limo"}},
      {2, {"None", "Light Smoke", "Dark Smoke [SELECTED]", "Limo"}},
      {1, {"None", "Light Smoke", "Dark Smoke", "Limo [SELECTED]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tint);
    startWithTint(c.tint);
    openSub("Windows");
    EXPECT_EQ(title(), "Window Tint");
    EXPECT_EQ(texts(), c.rows);
    EXPECT_NE(highlighted().find("[SELECTED]"), std::string::npos);
    // Select without moving keeps it; back leaves it.
    press(vk::Select);
    press(vk::Back);
    EXPECT_EQ(vehicle().windowTint, c.tint);
  }
}

// ## Each row applies its own tint number, and the cursor wraps both ways.
TEST_F(TintTurboTest, TintRowsApplyTheirNumbers) {
  startWithTint(1);
  openSub("Windows");
  struct Step {
    std::uint32_t key;
    const char* row;
    int tint;
  };
  const Step steps[] = {
      {vk::Down, "None", 0},  // wraps from Limo
      {vk::Down, "Light Smoke", 3},
      {vk::Down, "Dark Smoke", 2},
      {vk::Up, "Light Smoke", 3},
      {vk::Up, "None", 0},
      {vk::Up, "Limo [SELECTED]", 1},  // wraps from None
  };
  for (const Step& step : steps) {
    press(step.key);
    EXPECT_EQ(highlighted(), step.row);
    EXPECT_EQ(vehicle().windowTint, step.tint);
  }
  press(vk::Up);  // to Dark Smoke, then back: the entry tint again
  EXPECT_EQ(vehicle().windowTint, 2);
  press(vk::Back);
  EXPECT_EQ(vehicle().windowTint, 1);
}

// ## A tint no row names ("tuner": 5): no row is marked, the cursor starts
// on "None" without applying it, and the tint survives back and leaving.
// Select takes the highlighted row and applies it.
TEST_F(TintTurboTest, TintWithoutARow) {
  start("tuner");
  openSub("Windows");
  EXPECT_EQ(texts(), (std::vector<std::string>{"None", "Light Smoke", "Dark Smoke", "Limo"}));
  EXPECT_EQ(highlighted(), "None");
  EXPECT_EQ(vehicle().windowTint, 5);
  press(vk::Down);
  EXPECT_EQ(vehicle().windowTint, 3);
  press(vk::Back);
  EXPECT_EQ(vehicle().windowTint, 5);

  press(vk::Select);
  press(vk::Up);
  session().leave();
  waitFrames(1);
  EXPECT_EQ(vehicle().windowTint, 5);

  session().enter();
  openSub("Windows");
  press(vk::Select);
  EXPECT_EQ(vehicle().windowTint, 0);
  EXPECT_EQ(highlighted(), "None [SELECTED]");
  press(vk::Back);
  EXPECT_EQ(vehicle().windowTint, 0);
}

// ## Turbo: the fitted state is marked; down fits the turbo at once, back
// removes it again; up from "None" wraps to "Turbo Tuning".
TEST_F(TintTurboTest, TurboMenu) {
  start();
  openSub("Turbo");
  EXPECT_EQ(title(), "Turbo");
  EXPECT_EQ(texts(), (std::vector<std::string>{"None [SELECTED]", "Turbo Tuning"}));
  EXPECT_EQ(highlighted(), "None [SELECTED]");
  press(vk::Down);
  EXPECT_TRUE(vehicle().toggles[18]);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "None [SELECTED]");
  EXPECT_FALSE(vehicle().toggles[18]);
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Turbo Tuning");
  EXPECT_TRUE(vehicle().toggles[18]);
  press(vk::Back);
  EXPECT_FALSE(vehicle().toggles[18]);

  // A vehicle with the turbo fitted opens on "Turbo Tuning".
  start("tuner");
  openSub("Turbo");
  ASSERT_EQ(highlighted(), "Turbo Tuning [SELECTED]");  // the rows on entry: choice_menu_test
  press(vk::Up);
  EXPECT_FALSE(vehicle().toggles[18]);
  press(vk::Select);
  press(vk::Back);
  EXPECT_FALSE(vehicle().toggles[18]);
}

} // namespace
