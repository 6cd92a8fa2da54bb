// The car the player sits in: a mission or another script may move the
// player into another car while a menu waits out its window. Whatever the
// player does next lands on the car they sit in, never on the one left, and
// a part chosen is one the car wears.
#include <string>

#include <nlohmann/json.hpp>

#include "sim/game/vehicle_json.h"
#include "tuning_fixture.h"

namespace {

class CarSwapTest : public TuningTest {
 protected:
  // Moves the player into a new car of the preset and presses the key in the
  // same moment: the menu's pass took the old car, and reads the key next.
  int swapAndPress(const std::string& preset, std::uint32_t key)
  {
    session().enter(preset);
    const int handle = game().player.vehicle;
    press(key);
    return handle;
  }

  nlohmann::ordered_json carJson(int handle) { return sim::vehicleToJson(*game().vehicle(handle)); }
};

// ## A swap under the Spoiler menu: the press is dropped, the menu shows the
// ## new car, and the variant the player then keeps is on the new car.
TEST_F(CarSwapTest, TheModSlotMenuFollowsTheNewCar)
{
  start();
  const int oldCar = game().player.vehicle;
  openSub("Spoiler");
  press(vk::Down);  // the old car previews variant 0
  const auto oldCarThen = carJson(oldCar);

  const int newCar = swapAndPress("default", vk::Down);
  EXPECT_EQ(carJson(oldCar), oldCarThen) << "a move reached the car left";
  EXPECT_EQ(game().vehicle(newCar)->mods[0], -1) << "a move chosen on the old car's rows reached the new car";
  EXPECT_TRUE(game().vehicle(newCar)->modKit) << "the new car was not prepared";
  EXPECT_EQ(title(), "Spoiler");
  EXPECT_EQ(highlighted(), "Spoiler 0 [SELECTED]");  // the new car's own part

  press(vk::Down);
  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Spoiler 2 [SELECTED]");
  EXPECT_EQ(game().vehicle(newCar)->mods[0], 1);
  press(vk::Back);
  EXPECT_EQ(game().vehicle(newCar)->mods[0], 1);
  EXPECT_EQ(carJson(oldCar), oldCarThen);
}

// ## Back from a choice menu just after a swap: the menu closes and touches
// ## neither car; the car left keeps what it showed.
TEST_F(CarSwapTest, BackAfterASwapWritesToNoCar)
{
  start();
  const int oldCar = game().player.vehicle;
  openSub("Livery");
  press(vk::Down);
  const auto oldCarThen = carJson(oldCar);
  const int newCar = swapAndPress("default", vk::Back);
  EXPECT_EQ(title(), "Torvane v0.8");
  EXPECT_EQ(carJson(oldCar), oldCarThen);
  EXPECT_EQ(game().vehicle(newCar)->livery, sim::builtInPresets().at("default").livery);
}

// ## The main menu's rows act on the car the player sits in when the select
// ## is read: that car is prepared first, and the car left is not touched.
TEST_F(CarSwapTest, MainMenuRowsActOnTheNewCar)
{
  struct Case {
    const char* row;
    void (*check)(const sim::Vehicle& newCar, const sim::Vehicle& preset);
  };
  const Case cases[] = {
      {"Repair Vehicle", [](const sim::Vehicle& car, const sim::Vehicle&) { EXPECT_FALSE(car.damaged); }},
      {"Max Out & Random Look",
       [](const sim::Vehicle& car, const sim::Vehicle& preset) {
         EXPECT_EQ(car.mods[11], preset.modCounts[11] - 1) << "the engine is not maxed";
         EXPECT_TRUE(car.toggles[18]) << "no turbo";
       }},
      {"Spoiler", [](const sim::Vehicle& car, const sim::Vehicle&) { EXPECT_TRUE(car.modKit); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    startWith([](sim::Vehicle& v) { v.damaged = true; });
    const int oldCar = game().player.vehicle;
    openMenu();
    goTo(c.row);
    const auto oldCarThen = carJson(oldCar);
    const int newCar = swapAndPress("default", vk::Select);
    EXPECT_EQ(carJson(oldCar), oldCarThen);
    c.check(*game().vehicle(newCar), sim::builtInPresets().at("default"));
  }
}

// ## A value step counts from the value its pass read: after a swap it is
// ## dropped, and the next step counts from the new car's value.
TEST_F(CarSwapTest, AValueStepAfterASwapIsDropped)
{
  startWith([](sim::Vehicle& v) { v.primaryColor = {10, 20, 30}; });
  const int oldCar = game().player.vehicle;
  openPath("Paint", {0});
  ASSERT_EQ(title(), "Primary");
  const auto oldCarThen = carJson(oldCar);
  const int newCar = swapAndPress("stock", vk::Right);
  EXPECT_EQ(carJson(oldCar), oldCarThen);
  const sim::Rgb stock = sim::builtInPresets().at("stock").primaryColor;
  EXPECT_EQ(game().vehicle(newCar)->primaryColor, stock);
  press(vk::Right);
  EXPECT_EQ(game().vehicle(newCar)->primaryColor, (sim::Rgb{stock[0] + 1, stock[1], stock[2]}));
  EXPECT_EQ(texts().at(0), valueText("RED", stock[0] + 1));
}

} // namespace
