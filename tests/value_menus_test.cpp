// The value-adjuster menus, one table of cases: Wheel Type, Smoke Color, the
// primary and secondary custom colours, Extra and Underglow Color. Each is
// reached from the main menu as a player would, stepped with left and right,
// and read back from what is drawn, heard and written to the vehicle.
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

struct ValueMenuCase {
  const char* name;
  const char* mainRow;
  std::vector<int> path;  // item rows selected from the main menu's sub-menu on
  const char* parentTitle;
  const char* title;
  std::vector<const char*> labels;
  // The vehicle's number behind each row.
  std::function<int&(sim::Vehicle&, int row)> field;
  std::vector<int> initial;  // the number each row starts from
  // The native that writes each row, and the argument that carries it.
  std::vector<const char*> setters;
  std::vector<int> argOfRow;
  int framesPerStep;  // the repeat delay in whole 60 fps frames
};

void PrintTo(const ValueMenuCase& c, std::ostream* out) { *out << c.name; }

// Every number a value menu could touch, so that a step can be checked to
// change its own number only.
std::map<std::string, int> tunedNumbers(const sim::Vehicle& v)
{
  std::map<std::string, int> n{{"wheelCategory", v.wheelCategory},
                               {"wheelDesign", v.mods[23]},
                               {"pearlescent", v.pearlescent},
                               {"secondExtra", v.secondExtra}};
  const std::array<std::pair<const char*, const sim::Rgb*>, 4> colours{
      {{"primary", &v.primaryColor}, {"secondary", &v.secondaryColor}, {"smoke", &v.smokeColor},
       {"underglow", &v.underglowColor}}};
  for (const auto& [name, rgb] : colours)
    for (int k = 0; k < 3; ++k) n[std::string(name) + std::to_string(k)] = (*rgb)[k];
  return n;
}

// Frames per step at 60 fps, where frames last 16 or 17 ms: a pass ends on
// the first frame at or past the delay, so 120 ms take 8 frames (7 are at
// most 117 ms), 50 ms exactly 3 and 25 ms 2.
const std::vector<ValueMenuCase> kCases = {
    {"WheelType", "Wheels", {0}, "Wheels", "Wheel Type", {"Style", "Type"},
     [](sim::Vehicle& v, int row) -> int& { return row == 0 ? v.wheelCategory : v.mods[23]; }, {0, 0},
     {hash::setWheelCategory, hash::setMod}, {1, 2}, 8},
    {"SmokeColor", "Wheels", {1, 1}, "Wheel Accessories", "Smoke Color", {"RED", "GREEN", "BLUE"},
     [](sim::Vehicle& v, int row) -> int& { return v.smokeColor[row]; }, {0, 255, 40},
     {hash::setSmokeColor, hash::setSmokeColor, hash::setSmokeColor}, {1, 2, 3}, 3},
    {"Primary", "Paint", {0}, "Paint", "Primary", {"RED", "GREEN", "BLUE"},
     [](sim::Vehicle& v, int row) -> int& { return v.primaryColor[row]; }, {0, 255, 40},
     {hash::setPrimaryColor, hash::setPrimaryColor, hash::setPrimaryColor}, {1, 2, 3}, 2},
    {"Secondary", "Paint", {1}, "Paint", "Secondary", {"RED", "GREEN", "BLUE"},
     [](sim::Vehicle& v, int row) -> int& { return v.secondaryColor[row]; }, {0, 255, 40},
     {hash::setSecondaryColor, hash::setSecondaryColor, hash::setSecondaryColor}, {1, 2, 3}, 2},
    {"Extra", "Paint", {2}, "Paint", "Extra", {"Pearlescent", "OPT2"},
     [](sim::Vehicle& v, int row) -> int& { return row == 0 ? v.pearlescent : v.secondExtra; }, {0, 111},
     {hash::setExtraColors, hash::setExtraColors}, {1, 2}, 2},
    {"UnderglowColor", "Lights", {1, 4}, "Underglow", "Underglow Color", {"RED", "GREEN", "BLUE"},
     [](sim::Vehicle& v, int row) -> int& { return v.underglowColor[row]; }, {0, 255, 40},
     {hash::setUnderglowColor, hash::setUnderglowColor, hash::setUnderglowColor}, {1, 2, 3}, 3},
};

class ValueMenuTest : public TuningTest, public ::testing::WithParamInterface<ValueMenuCase> {
 protected:
  const ValueMenuCase& c() { return GetParam(); }
  int rowCount() { return static_cast<int>(c().labels.size()); }
  int number(int row) { return c().field(vehicle(), row); }

  // Distinct numbers everywhere else, the case's starting numbers in its rows.
  void openCase()
  {
    startWith([&](sim::Vehicle& v) {
      v.wheelCategory = 3;
      v.mods[23] = 6;
      v.primaryColor = {11, 12, 13};
      v.secondaryColor = {21, 22, 23};
      v.smokeColor = {31, 32, 33};
      v.underglowColor = {41, 42, 43};
      v.pearlescent = 51;
      v.secondExtra = 52;
      for (int row = 0; row < static_cast<int>(c().initial.size()); ++row) c().field(v, row) = c().initial[row];
    });
    openPath(c().mainRow, c().path);
    ASSERT_EQ(title(), c().title);
    forgetCalls();
  }

  std::vector<std::string> expectedTexts()
  {
    std::vector<std::string> expected;
    for (int row = 0; row < rowCount(); ++row) expected.push_back(valueText(c().labels[row], number(row)));
    return expected;
  }

  // One tap of left or right on the row under the cursor: the write carries
  // the number read from the vehicle plus or minus one in its own slot and
  // the others as read, and nothing else the menus tune changes.
  void stepAndCheck(std::uint32_t key, int row)
  {
    sim::Vehicle before = vehicle();
    std::vector<int> read;
    for (int r = 0; r < rowCount(); ++r) read.push_back(number(r));
    forgetCalls();
    takeSounds();
    press(key);
    const std::vector<TracedCall> writes = calls(c().setters[row]);
    ASSERT_EQ(writes.size(), 1u);
    const int delta = key == vk::Right ? 1 : -1;
    EXPECT_EQ(writes[0].args[c().argOfRow[row]], read[row] + delta);
    for (int r = 0; r < rowCount(); ++r) {
      if (r == row || c().setters[r] != c().setters[row]) continue;
      EXPECT_EQ(writes[0].args[c().argOfRow[r]], read[r]) << "the other slots go out as read";
    }
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"NAV_UP_DOWN"});
    sim::Vehicle others = vehicle();
    c().field(others, row) = c().field(before, row);
    EXPECT_EQ(tunedNumbers(others), tunedNumbers(before)) << "a step touched another row, layer or menu";
    // Whatever the game kept is what the menu shows next.
    EXPECT_EQ(texts(), expectedTexts());
  }
};

// ## Opening shows the vehicle's numbers with the first row highlighted.
TEST_P(ValueMenuTest, OpensOnFirstRowShowingTheVehicle)
{
  openCase();
  EXPECT_EQ(texts(), expectedTexts());
  EXPECT_EQ(highlighted(), expectedTexts()[0]);
}

// ## Left and right step the highlighted row by one, without bound.
TEST_P(ValueMenuTest, StepsEachRowBothWaysWithoutBound)
{
  openCase();
  for (int row = 0; row < rowCount(); ++row) {
    SCOPED_TRACE(c().labels[row]);
    if (row > 0) press(vk::Down);
    ASSERT_EQ(highlighted(), expectedTexts()[row]);
    takeSounds();
    // From 0 down past it and from 255 up past it: no clamp, no wrap.
    for (std::uint32_t key : {vk::Right, vk::Left, vk::Left, vk::Left}) stepAndCheck(key, row);
  }
}

// ## Left and right held together: right wins.
TEST_P(ValueMenuTest, RightWinsOverLeft)
{
  openCase();
  const int read = number(0);
  forgetCalls();
  session().down(vk::Left);
  session().down(vk::Right);
  waitFrames(1);
  session().up(vk::Left);
  session().up(vk::Right);
  waitFrames(1);
  const std::vector<TracedCall> writes = calls(c().setters[0]);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].args[c().argOfRow[0]], read + 1);
}

// ## A held key steps once per pass, at the menu's own repeat delay.
TEST_P(ValueMenuTest, HeldKeyRepeatsAtTheMenusDelay)
{
  openCase();
  forgetCalls();
  session().down(vk::Right);
  waitFrames(60);
  session().up(vk::Right);
  const std::vector<TracedCall> writes = calls(c().setters[0]);
  ASSERT_GE(writes.size(), 60u / c().framesPerStep - 1);
  for (std::size_t i = 1; i < writes.size(); ++i)
    EXPECT_EQ(writes[i].frame - writes[i - 1].frame, static_cast<std::uint64_t>(c().framesPerStep)) << "step " << i;
}

// ## Back while left or right is held: the steps go on; back acts on the
// first pass with neither held, plays "SELECT" and restores nothing.
TEST_P(ValueMenuTest, BackWaitsForLeftAndRightToBeReleased)
{
  openCase();
  const int read = number(0);
  takeSounds();
  session().down(vk::Left);
  session().down(vk::Back);
  waitFrames(20);
  EXPECT_EQ(title(), c().title);
  EXPECT_GE(calls(c().setters[0]).size(), 3u);
  session().up(vk::Left);
  // The pass of the last step still runs for its repeat delay.
  waitFrames(c().framesPerStep + 1);
  session().up(vk::Back);
  waitFrames(2);
  EXPECT_EQ(title(), c().parentTitle);
  std::vector<std::string> sounds = takeSounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "SELECT");
  EXPECT_NE(number(0), read) << "back restored the value";
}

// ## Up and down wrap over the rows and change nothing; select does nothing;
// every opening starts on the first row.
TEST_P(ValueMenuTest, UpDownWrapAndSelectDoesNothing)
{
  openCase();
  const std::map<std::string, int> before = tunedNumbers(vehicle());
  takeSounds();
  press(vk::Up);
  EXPECT_EQ(highlighted(), expectedTexts().back());
  press(vk::Down);
  EXPECT_EQ(highlighted(), expectedTexts().front());
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "NAV_UP_DOWN"}));
  press(vk::Select);
  EXPECT_EQ(title(), c().title);
  EXPECT_EQ(highlighted(), expectedTexts().front());
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_EQ(tunedNumbers(vehicle()), before);

  // Left on the last row and opened again: back on the first.
  press(vk::Up);
  press(vk::Back);
  ASSERT_EQ(title(), c().parentTitle);
  press(vk::Select);
  ASSERT_EQ(title(), c().title);
  EXPECT_EQ(highlighted(), expectedTexts().front());
}

INSTANTIATE_TEST_SUITE_P(Menus, ValueMenuTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ValueMenuCase>& info) { return info.param.name; });

} // namespace
