// Underglow (a light per side). Headlights, a choice menu, is in the table
// of choice_menu_test; the Underglow Color menu's stepping is in
// value_menus_test.
#include <array>
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

class UnderglowTest : public TuningTest {
 protected:
  void openUnderglow(std::array<bool, 4> sides)
  {
    startWith([&](sim::Vehicle& v) {
      v.underglow = sides;
      v.underglowColor = {1, 2, 3};
    });
    openPath("Lights", {1});
    ASSERT_EQ(title(), "Underglow");
    forgetCalls();
    takeSounds();
  }
};

// ## Each side shows its own state; "Color" carries no suffix.
TEST_F(UnderglowTest, ShowsEachSide)
{
  // Sides: 0 left, 1 right, 2 front, 3 back; the rows go front, back, left, right.
  openUnderglow({false, false, true, false});
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"Front [ON]", "Back [OFF]", "Left [OFF]", "Right [OFF]", "Color"}));
  EXPECT_EQ(highlighted(), "Front [ON]");
  openUnderglow({true, true, false, true});
  EXPECT_EQ(texts(), (std::vector<std::string>{"Front [OFF]", "Back [ON]", "Left [ON]", "Right [ON]", "Color"}));
}

// ## Select switches the row's own side, from the state the vehicle reports.
TEST_F(UnderglowTest, SelectSwitchesTheRowsSide)
{
  const int sideOfRow[] = {2, 3, 0, 1};
  openUnderglow({false, false, false, false});
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    forgetCalls();
    press(vk::Select);
    std::array<bool, 4> expected{};
    for (int r = 0; r <= row; ++r) expected[sideOfRow[r]] = true;
    EXPECT_EQ(vehicle().underglow, expected);
    EXPECT_EQ(calls(hash::setUnderglow).at(0).args, (nlohmann::json{vehicle().handle, sideOfRow[row], 1}));
    EXPECT_NE(highlighted().find("[ON]"), std::string::npos);
    press(vk::Down);
  }
  // "Left" again: it is on now, so select switches it off.
  for (int i = 0; i < 3; ++i) press(vk::Down);
  ASSERT_EQ(highlighted(), "Left [ON]");
  forgetCalls();
  press(vk::Select);
  EXPECT_EQ(calls(hash::setUnderglow).at(0).args, (nlohmann::json{vehicle().handle, 0, 0}));
  EXPECT_EQ(highlighted(), "Left [OFF]");
  EXPECT_EQ(vehicle().underglow, (std::array<bool, 4>{false, true, true, true}));
}

// ## Up from "Front" wraps to "Color", down back to "Front"; moving and
// back change nothing, and back plays "SELECT".
TEST_F(UnderglowTest, WrapsAndBackChangesNothing)
{
  openUnderglow({true, false, false, false});
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Color");
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Front [OFF]");
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "NAV_UP_DOWN"}));
  press(vk::Back);
  EXPECT_EQ(title(), "Lights");
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"SELECT"});
  EXPECT_TRUE(calls(hash::setUnderglow).empty());
  EXPECT_EQ(vehicle().underglow, (std::array<bool, 4>{true, false, false, false}));
}

// ## "Color" opens the colour menu on "RED", which switches no light on.
TEST_F(UnderglowTest, ColorMenuSwitchesNoLight)
{
  openUnderglow({false, false, false, false});
  press(vk::Up);
  press(vk::Select);
  ASSERT_EQ(title(), "Underglow Color");
  EXPECT_EQ(highlighted(), valueText("RED", 1));
  press(vk::Right);
  EXPECT_EQ(vehicle().underglowColor, (sim::Rgb{2, 2, 3}));
  press(vk::Back);
  EXPECT_EQ(title(), "Underglow");
  EXPECT_EQ(highlighted(), "Color");
  EXPECT_TRUE(calls(hash::setUnderglow).empty());
  EXPECT_EQ(vehicle().underglow, (std::array<bool, 4>{}));
}

} // namespace
