// The workshop ([extras] workshop=1): More Parts, Vehicle Extras, the game's
// named colours in Paint and the xenon colour in Lights. Expected names come
// from the simulated game's lists of the game's colours, never from the
// plug-in's.
#include <algorithm>
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

std::string bindings() { return sim::bindingsIni(sim::defaultBindings()); }

// The main menu's rows with the workshop: the standard 25, then its two.
std::vector<std::string> workshopRowNames()
{
  std::vector<std::string> names = mainRowNames();
  names.push_back("More Parts");
  names.push_back("Vehicle Extras");
  return names;
}

std::string paletteName(int index) { return sim::paintColourNames().at(static_cast<std::size_t>(index)); }

class WorkshopTest : public TuningTest {
 protected:
  void startWorkshop(const std::string& preset = "showroom", const std::string& moreExtras = "",
                     const std::function<void(sim::Vehicle&)>& edit = {})
  {
    writeConfig(bindings() + "[extras]\nworkshop=1\n" + moreExtras);
    start(preset, TORVANE_PLUGIN_PATH, [&](sim::SessionOptions& options) {
      if (edit) edit(options.presets.at(preset));
    });
  }

  // From the open main menu, to the row by the shorter way, and into it.
  void openRow(const std::string& name)
  {
    const std::vector<std::string> names = workshopRowNames();
    const int count = static_cast<int>(names.size());
    const int target = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    openMenu();
    const int downSteps = (target - counterRow() + count) % count;
    const bool down = downSteps <= count / 2;
    for (int i = 0, steps = down ? downSteps : count - downSteps; i < steps; ++i) press(down ? vk::Down : vk::Up);
    ASSERT_EQ(highlighted(), name);
    press(vk::Select);
  }

  // In a list whose cursor is on its first row: to the row by its caption.
  void selectListRow(const std::string& caption)
  {
    const std::vector<std::string> rows = texts();
    const auto found = std::find(rows.begin(), rows.end(), caption);
    ASSERT_NE(found, rows.end()) << caption;
    selectRow(static_cast<int>(found - rows.begin()));
  }

  std::string counter()
  {
    const std::vector<std::string> t = titles();
    return t.size() < 2 ? "" : t[1];
  }
};

// ## The rows join the menus only with workshop=1: the main menu grows to
// 27 with "More Parts" and "Vehicle Extras" after "Max Out & Random Look"
// and before "Saved Setups", Paint to nine rows, Lights to three.
TEST_F(WorkshopTest, RowsJoinTheMenus)
{
  startWorkshop("default", "saved_setups=1\n");
  openMenu();
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Saved Setups");
  EXPECT_EQ(counter(), "28/28");
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Vehicle Extras");
  press(vk::Up);
  EXPECT_EQ(highlighted(), "More Parts");
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Max Out & Random Look");
  press(vk::Back);
  waitMs(600);

  openRow("Paint");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Custom Primary", "Custom Secondary", "Custom Extra", "Primary Color",
                                               "Secondary Color", "Pearlescent Color", "Wheel Color",
                                               "Interior Color", "Dashboard Color"}));
  press(vk::Back);
  press(vk::Back);
  waitMs(600);
  openRow("Lights");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Headlights", "Underglow", "Xenon Color"}));
}

// More Parts lists the slots the car offers, horns, seats and
// hydraulics here, and the Horns menu previews, keeps and puts back a horn
// as every slot menu does.
TEST_F(WorkshopTest, MorePartsOpensTheSlotMenu)
{
  startWorkshop();
  openRow("More Parts");
  EXPECT_EQ(title(), "More Parts");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Horns", "Seats", "Hydraulics"}));
  press(vk::Select);
  EXPECT_EQ(title(), "Horns");
  EXPECT_EQ(highlighted(), "Horns 0 [SELECTED]");
  EXPECT_EQ(texts().size(), 7u) << "the stock horn and six";
  press(vk::Down);
  press(vk::Down);
  EXPECT_EQ(vehicle().mods[14], 1) << "previewed";
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[14], -1) << "put back";
  EXPECT_EQ(title(), "More Parts");

  press(vk::Down);
  press(vk::Select);  // Seats, the second fitted
  EXPECT_EQ(highlighted(), "Seats 2 [SELECTED]");
  press(vk::Down);
  press(vk::Select);
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[32], 2) << "kept";
}

// ## With part_names the slot is called as the car's kit calls it, and its
// variants by the game's names; all_parts lists every variant.
TEST_F(WorkshopTest, MorePartsTakesTheGamesNames)
{
  startWorkshop("showroom", "part_names=1\nall_parts=1\n");
  openRow("More Parts");
  const sim::Vehicle& car = vehicle();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Horns", "Seats", car.slotNames.at(38)}));
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Stock [SELECTED]");
  press(vk::Down);
  EXPECT_EQ(highlighted(), *car.modNames.at(14).at(0));
  press(vk::Back);
  press(vk::Up);
  press(vk::Select);
  EXPECT_EQ(title(), car.slotNames.at(38));
}

// ## A car that offers none of the slots, or has no extras, shows one
// dimmed row that select leaves alone.
TEST_F(WorkshopTest, NothingToListIsOneDimmedRow)
{
  struct Case {
    const char* row;
    const char* none;
  };
  for (const Case c : {Case{"More Parts", "Nothing more for this car"}, Case{"Vehicle Extras", "No extras on this car"}}) {
    startWorkshop("default");
    openRow(c.row);
    const std::vector<Row> shown = rows();
    ASSERT_EQ(texts(), std::vector<std::string>{c.none}) << c.row;
    EXPECT_FALSE(shown.back().enabled) << c.row;
    takeSounds();
    press(vk::Select);
    EXPECT_TRUE(takeSounds().empty()) << c.row;
    EXPECT_EQ(title(), c.row);
  }
}

// Vehicle Extras switches an extra off and on; only the
// extras the car has are listed.
TEST_F(WorkshopTest, VehicleExtrasSwitch)
{
  startWorkshop();
  openRow("Vehicle Extras");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Extra 1 [ON]", "Extra 4 [OFF]"}));
  press(vk::Select);
  EXPECT_FALSE(vehicle().extraOn[1]);
  EXPECT_EQ(highlighted(), "Extra 1 [OFF]");
  press(vk::Select);
  EXPECT_TRUE(vehicle().extraOn[1]);
  press(vk::Down);
  press(vk::Select);
  EXPECT_TRUE(vehicle().extraOn[4]);
  EXPECT_EQ(highlighted(), "Extra 4 [ON]");
  press(vk::Back);
  EXPECT_TRUE(vehicle().extraOn[4]) << "a switch is no preview";
}

// For every named colour: the menu lists the game's whole
// palette by name in a window of ten with a counter, opens on the car's
// colour, previews the next on move, puts the old one back on back and
// keeps it on select.
struct LayerCase {
  const char* row;
  int sim::Vehicle::*index;
};

TEST_F(WorkshopTest, NamedColoursPreviewKeepAndPutBack)
{
  const LayerCase cases[] = {
      {"Primary Color", &sim::Vehicle::primaryPaint},    {"Secondary Color", &sim::Vehicle::secondaryPaint},
      {"Pearlescent Color", &sim::Vehicle::pearlescent}, {"Wheel Color", &sim::Vehicle::secondExtra},
      {"Interior Color", &sim::Vehicle::interiorColor},  {"Dashboard Color", &sim::Vehicle::dashboardColor},
  };
  const int palette = static_cast<int>(sim::paintColourNames().size());
  // Chrome: its name and the next one's fit a row with the mark uncut.
  constexpr int kFitted = 120;
  for (const LayerCase& c : cases) {
    startWorkshop("default", "", [&](sim::Vehicle& v) {
      v.*c.index = kFitted;
      v.primaryCustom = v.secondaryCustom = false;
    });
    openRow("Paint");
    selectListRow(c.row);
    EXPECT_EQ(title(), c.row);
    EXPECT_EQ(highlighted(), paletteName(kFitted) + " [SELECTED]") << c.row;
    EXPECT_EQ(counter(), std::to_string(kFitted + 1) + "/" + std::to_string(palette)) << c.row;
    ASSERT_EQ(texts().size(), 10u);
    EXPECT_EQ(texts().front(), paletteName(kFitted - 4)) << "the cursor fifth in the window";
    press(vk::Up);
    EXPECT_EQ(vehicle().*c.index, kFitted - 1) << c.row << " previewed";
    press(vk::Back);
    EXPECT_EQ(vehicle().*c.index, kFitted) << c.row << " put back";
    press(vk::Select);
    press(vk::Down);
    press(vk::Select);
    EXPECT_EQ(highlighted(), paletteName(kFitted + 1) + " [SELECTED]") << c.row;
    press(vk::Back);
    EXPECT_EQ(vehicle().*c.index, kFitted + 1) << c.row << " kept";
  }
}

// On a car in custom colours, Primary Color previews
// "Metallic Black" (the custom colour lifted, as the game needs for a
// palette colour to show) and back puts the custom colour back; a kept
// palette colour leaves the layer without its custom colour.
TEST_F(WorkshopTest, PaletteColourLiftsTheCustomColour)
{
  startWorkshop("default", "", [](sim::Vehicle& v) { v.primaryPaint = 5; });
  const sim::Rgb custom = vehicle().primaryColor;
  ASSERT_TRUE(vehicle().primaryCustom);
  openRow("Paint");
  selectListRow("Primary Color");
  EXPECT_EQ(highlighted(), paletteName(0)) << "a custom colour is no palette row: none is marked";
  press(vk::Down);
  press(vk::Up);
  EXPECT_EQ(highlighted(), paletteName(0));
  EXPECT_EQ(paletteName(0), "Metallic Black");
  EXPECT_EQ(vehicle().primaryPaint, 0);
  EXPECT_FALSE(vehicle().primaryCustom) << "previewed";
  EXPECT_TRUE(vehicle().secondaryCustom) << "the other layer keeps its own";
  press(vk::Back);
  EXPECT_TRUE(vehicle().primaryCustom) << "put back";
  EXPECT_EQ(vehicle().primaryColor, custom);
  EXPECT_EQ(vehicle().primaryPaint, 5);

  press(vk::Select);
  press(vk::Select);  // the highlighted row, fitted as it is kept
  EXPECT_EQ(highlighted(), paletteName(0) + " [SELECTED]");
  press(vk::Back);
  EXPECT_FALSE(vehicle().primaryCustom) << "kept";
  EXPECT_EQ(vehicle().primaryPaint, 0);
}

// Lights > Xenon Color fits "Electric Blue", switching xenon
// on; back from a preview puts back both the colour and the switch; "Stock"
// leaves the switch as it was.
TEST_F(WorkshopTest, XenonColour)
{
  startWorkshop("default");
  openRow("Lights");
  selectListRow("Xenon Color");
  std::vector<std::string> expected = {"Stock [SELECTED]"};
  for (const char* name : sim::xenonColourNames()) expected.push_back(name);
  expected.resize(10);
  EXPECT_EQ(texts(), expected);
  EXPECT_EQ(counter(), "1/" + std::to_string(sim::xenonColourNames().size() + 1));

  for (int i = 0; i < 3; ++i) press(vk::Down);
  EXPECT_EQ(highlighted(), "Electric Blue");
  EXPECT_EQ(vehicle().xenonColor, 2);
  EXPECT_TRUE(vehicle().toggles[22]) << "a colour shows only on xenon lights";
  press(vk::Back);
  EXPECT_EQ(vehicle().xenonColor, sim::kStockXenonColor);
  EXPECT_FALSE(vehicle().toggles[22]) << "put back";

  press(vk::Select);
  for (int i = 0; i < 3; ++i) press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Electric Blue [SELECTED]");
  for (int i = 0; i < 3; ++i) press(vk::Up);
  EXPECT_EQ(vehicle().xenonColor, sim::kStockXenonColor);
  EXPECT_TRUE(vehicle().toggles[22]) << "Stock leaves the switch";
  press(vk::Back);
  EXPECT_EQ(vehicle().xenonColor, 2) << "kept";
  EXPECT_TRUE(vehicle().toggles[22]);
}

// ## Leaving the car with a colour previewed puts the kept one back on it.
TEST_F(WorkshopTest, LeavingTheCarPutsTheColourBack)
{
  startWorkshop("showroom");
  openRow("Lights");
  selectListRow("Xenon Color");
  EXPECT_EQ(highlighted(), std::string(sim::xenonColourNames().at(2)) + " [SELECTED]");
  press(vk::Down);
  EXPECT_EQ(vehicle().xenonColor, 3);
  game().leaveVehicle();
  waitMs(300);
  EXPECT_EQ(vehicle().xenonColor, 2);
  EXPECT_FALSE(vehicle().toggles[22]);
  EXPECT_EQ(status(), "Not in vehicle.");
}

} // namespace
