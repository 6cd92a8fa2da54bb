// The plain list menus behind the main menu (Wheels, Paint, Edit Plate,
// Lights), and leaving the vehicle at every depth of their sub-trees.
#include <ostream>
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

struct ListMenuCase {
  const char* mainRow;
  const char* title;
  std::vector<std::string> items;
  std::vector<std::string> childTitles;  // the title of the menu each row opens
};

void PrintTo(const ListMenuCase& c, std::ostream* out) { *out << c.mainRow; }

const std::vector<ListMenuCase> kLists = {
    {"Wheels", "Wheels", {"Style", "Accessories"}, {"Wheel Type", "Wheel Accessories"}},
    {"Paint", "Paint", {"Custom Primary", "Custom Secondary", "Custom Extra"}, {"Primary", "Secondary", "Extra"}},
    {"Plate", "Edit Plate", {"Plate Style", "Plate Text"}, {"Plate Style", "Edit Plate"}},
    {"Lights", "Lights", {"Headlights", "Underglow"}, {"Headlights", "Underglow"}},
};

class ListMenuTest : public TuningTest, public ::testing::WithParamInterface<ListMenuCase> {
 protected:
  const ListMenuCase& c() { return GetParam(); }
  int last() { return static_cast<int>(c().items.size()) - 1; }
};

// ## Every opening starts on the first row; up and down wrap.
TEST_P(ListMenuTest, OpensOnFirstRowAndWraps)
{
  startWith();
  openSub(c().mainRow);
  ASSERT_EQ(title(), c().title);
  EXPECT_EQ(texts(), c().items);
  EXPECT_EQ(highlighted(), c().items.front());

  takeSounds();
  press(vk::Up);
  EXPECT_EQ(highlighted(), c().items.back());
  press(vk::Down);
  EXPECT_EQ(highlighted(), c().items.front());
  for (int i = 0; i < last(); ++i) press(vk::Down);
  EXPECT_EQ(highlighted(), c().items.back());
  EXPECT_EQ(takeSounds(), std::vector<std::string>(2 + last(), "NAV_UP_DOWN"));

  // Left on the last row and opened again: back on the first.
  press(vk::Back);
  EXPECT_EQ(title(), "Torvane v0.8");
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"NAV_UP_DOWN"});
  press(vk::Select);
  EXPECT_EQ(title(), c().title);
  EXPECT_EQ(highlighted(), c().items.front());
}

// ## Each row opens its menu; coming back keeps the cursor on that row.
TEST_P(ListMenuTest, RowsOpenTheirMenusAndKeepTheCursor)
{
  startWith();
  openSub(c().mainRow);
  for (int row = 0; row <= last(); ++row) {
    SCOPED_TRACE(c().items[row]);
    takeSounds();
    press(vk::Select);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SELECT"});
    EXPECT_EQ(title(), c().childTitles[row]);
    // The plate editor shares its parent's title but has no item rows.
    if (c().childTitles[row] == c().title) {
      EXPECT_TRUE(highlighted().empty());
    }
    press(vk::Back);
    ASSERT_EQ(title(), c().title);
    EXPECT_EQ(highlighted(), c().items[row]);
    press(vk::Down);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListMenuTest, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListMenuCase>& info) { return info.param.mainRow; });

struct DepthCase {
  const char* name;
  const char* mainRow;
  std::vector<int> rows;
  const char* title;
};

void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

const std::vector<DepthCase> kDepths = {
    {"Wheels", "Wheels", {}, "Wheels"},
    {"WheelType", "Wheels", {0}, "Wheel Type"},
    {"WheelAccessories", "Wheels", {1}, "Wheel Accessories"},
    {"SmokeColor", "Wheels", {1, 1}, "Smoke Color"},
    {"Paint", "Paint", {}, "Paint"},
    {"Primary", "Paint", {0}, "Primary"},
    {"Secondary", "Paint", {1}, "Secondary"},
    {"Extra", "Paint", {2}, "Extra"},
    {"Plate", "Plate", {}, "Edit Plate"},
    {"PlateStyle", "Plate", {0}, "Plate Style"},
    {"PlateText", "Plate", {1}, "Edit Plate"},
    {"Lights", "Lights", {}, "Lights"},
    {"Headlights", "Lights", {0}, "Headlights"},
    {"Underglow", "Lights", {1}, "Underglow"},
    {"UnderglowColor", "Lights", {1, 4}, "Underglow Color"},
};

class LeaveVehicleTest : public TuningTest, public ::testing::WithParamInterface<DepthCase> {};

// ## Leaving the vehicle closes the whole stack at once, silently, with the
// status text; a new vehicle then opens the main menu again as usual.
TEST_P(LeaveVehicleTest, ClosesEveryMenuAtOnce)
{
  const DepthCase& c = GetParam();
  startWith();
  openPath(c.mainRow, c.rows);
  ASSERT_EQ(title(), c.title);
  takeSounds();

  session().leave();
  waitFrames(2);
  EXPECT_TRUE(rows().empty()) << "a menu is still drawn";
  EXPECT_EQ(status(), std::optional<std::string>("Not in vehicle."));
  EXPECT_TRUE(takeSounds().empty());
  waitMs(500);
  EXPECT_TRUE(rows().empty());

  session().enter("default");
  openMenu();
  EXPECT_EQ(title(), "Torvane v0.8");
}

INSTANTIATE_TEST_SUITE_P(Depths, LeaveVehicleTest, ::testing::ValuesIn(kDepths),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

} // namespace
