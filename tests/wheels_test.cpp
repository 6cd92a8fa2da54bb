// Wheel Accessories (bulletproof tyres) and the Smoke Color menu's switching
// on of tyre smoke; the value stepping itself is in value_menus_test.
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

class WheelsTest : public TuningTest {
 protected:
  void openAccessories(bool tyresCanBurst = true, bool tyreSmoke = false)
  {
    startWith([&](sim::Vehicle& v) {
      v.tyresCanBurst = tyresCanBurst;
      v.toggles[20] = tyreSmoke;
      v.smokeColor = {10, 20, 30};
    });
    openPath("Wheels", {1});
    ASSERT_EQ(title(), "Wheel Accessories");
    forgetCalls();
    takeSounds();
  }
};

// ## Select toggles bulletproof tyres; the caption follows the vehicle.
TEST_F(WheelsTest, SelectTogglesBulletproofTyres)
{
  openAccessories();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Bulletproof Tires [OFF]", "Tire Smoke Color"}));
  EXPECT_EQ(highlighted(), "Bulletproof Tires [OFF]");

  press(vk::Select);
  EXPECT_FALSE(vehicle().tyresCanBurst);
  EXPECT_EQ(highlighted(), "Bulletproof Tires [ON]");
  press(vk::Select);
  EXPECT_TRUE(vehicle().tyresCanBurst);
  EXPECT_EQ(highlighted(), "Bulletproof Tires [OFF]");

  const std::vector<TracedCall> writes = calls(hash::setTyresCanBurst);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].args[1], 0);
  EXPECT_EQ(writes[1].args[1], 1);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"SELECT", "SELECT"}));
}

// ## A vehicle that already has bulletproof tyres opens showing [ON].
TEST_F(WheelsTest, ShowsBulletproofTyresAsTheVehicleHasThem)
{
  openAccessories(false);
  EXPECT_EQ(highlighted(), "Bulletproof Tires [ON]");
}

// ## Select held on the row toggles once per pass, every 150 ms.
TEST_F(WheelsTest, HeldSelectTogglesEveryPass)
{
  openAccessories();
  session().down(vk::Select);
  waitFrames(45);
  session().up(vk::Select);
  const std::vector<TracedCall> writes = calls(hash::setTyresCanBurst);
  ASSERT_GE(writes.size(), 4u);
  for (std::size_t i = 1; i < writes.size(); ++i) {
    EXPECT_EQ(writes[i].frame - writes[i - 1].frame, 9u) << "150 ms are 9 frames at 60 fps";
    EXPECT_NE(writes[i].args[1], writes[i - 1].args[1]);
  }
}

// ## Moving the cursor changes nothing on the vehicle.
TEST_F(WheelsTest, MovingChangesNothing)
{
  openAccessories();
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Tire Smoke Color");
  press(vk::Down);
  press(vk::Up);
  EXPECT_TRUE(calls(hash::setTyresCanBurst).empty());
  EXPECT_TRUE(calls(hash::toggleMod).empty());
  EXPECT_TRUE(vehicle().tyresCanBurst);
}

// ## Opening Smoke Color switches tyre smoke on, once, and leaving at once
// keeps it on with the colour untouched.
TEST_F(WheelsTest, SmokeColorSwitchesTyreSmokeOn)
{
  openAccessories(true, false);
  selectRow(1);
  ASSERT_EQ(title(), "Smoke Color");
  EXPECT_TRUE(vehicle().toggles[20]);
  press(vk::Back);
  EXPECT_EQ(title(), "Wheel Accessories");
  EXPECT_TRUE(vehicle().toggles[20]);
  EXPECT_EQ(vehicle().smokeColor, (sim::Rgb{10, 20, 30}));
  const std::vector<TracedCall> toggles = calls(hash::toggleMod);
  ASSERT_EQ(toggles.size(), 1u);
  EXPECT_EQ(toggles[0].args[1], 20);
  EXPECT_EQ(toggles[0].args[2], 1);
  EXPECT_TRUE(calls(hash::setSmokeColor).empty());
}

// ## With tyre smoke already on, the menu switches nothing.
TEST_F(WheelsTest, SmokeColorLeavesTyreSmokeThatIsOn)
{
  openAccessories(true, true);
  selectRow(1);
  ASSERT_EQ(title(), "Smoke Color");
  press(vk::Back);
  EXPECT_TRUE(calls(hash::toggleMod).empty());
  EXPECT_TRUE(vehicle().toggles[20]);
}

// ## A step past the largest category wraps round instead of overflowing.
TEST_F(WheelsTest, CategoryStepsPastTheIntegerRange)
{
  startWith([](sim::Vehicle& v) { v.wheelCategory = 2147483647; });
  openPath("Wheels", {0});
  ASSERT_EQ(title(), "Wheel Type");
  press(vk::Right);
  EXPECT_EQ(vehicle().wheelCategory, -2147483647 - 1);
  EXPECT_EQ(highlighted(), valueText("Style", -2147483647 - 1));
}

} // namespace
