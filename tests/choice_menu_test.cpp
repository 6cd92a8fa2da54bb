// What every choice menu promises: it opens on the fitted option, marked;
// the highlighted option is previewed while the mark stays; the committed
// one is never lost. Back restores it, leaving the vehicle restores it on
// that vehicle, select then back keeps the new one, and select on the
// option already on the car writes nothing. One table of the six choice
// menus (a mod slot stands for all sixteen, two of them here).
#include <functional>

#include "tuning_fixture.h"

namespace {

const std::string kMark = " [SELECTED]";

struct ChoiceMenuCase {
  const char* name;     // the case's name
  const char* row;      // the main menu row that opens it, or the list menu that does
  const char* subRow;   // in that list menu, the row that opens it; null when the main row does
  const char* parent;   // the title back returns to
  const char* title;
  std::function<int(const sim::Vehicle&)> value;
  int entry;            // the value on the "default" car
  int oneDown;          // the option one row down from it
  int twoDown;
  int last;             // the option of the last row, where up from the first wraps
  std::vector<std::string> rows;  // drawn on the "default" car, the entry row first
  const char* setter;   // the native that writes an option, as the trace spells it
  // Its arguments when it writes the option to the car.
  std::function<nlohmann::json(int vehicle, int option)> written;
  // A car with another option fitted, the rows drawn on it, and that option.
  std::function<void(sim::SessionOptions&)> fitOther;
  std::vector<std::string> fittedRows;
  int fitted;
};

std::vector<std::string> numbered(const std::string& prefix, int first, int count, int marked)
{
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(prefix + std::to_string(first + i) + (i == marked ? kMark : ""));
  return rows;
}

const ChoiceMenuCase kChoiceMenus[] = {
    {"Spoiler", "Spoiler", nullptr, "Torvane v0.8", "Spoiler", [](const sim::Vehicle& v) { return v.mods[0]; },
     -1, 0, 1, 2, numbered("Spoiler ", 0, 4, 0), hash::setMod,
     [](int car, int option) { return nlohmann::json{car, 0, option, 1}; },
     [](sim::SessionOptions& o) { o.presets["default"].mods[0] = 1; }, numbered("Spoiler ", 0, 4, 2), 1},
    {"Suspension", "Suspension", nullptr, "Torvane v0.8", "Suspension",
     [](const sim::Vehicle& v) { return v.mods[15]; }, -1, 0, 1, 3, numbered("Suspension ", 0, 5, 0), hash::setMod,
     [](int car, int option) { return nlohmann::json{car, 15, option, 1}; },
     [](sim::SessionOptions& o) { o.presets["default"].mods[15] = 3; }, numbered("Suspension ", 0, 5, 4), 3},
    {"Windows", "Windows", nullptr, "Torvane v0.8", "Window Tint", [](const sim::Vehicle& v) { return v.windowTint; },
     0, 3, 2, 1, {"None [SELECTED]", "Light Smoke", "Dark Smoke", "Limo"}, hash::setWindowTint,
     [](int car, int option) { return nlohmann::json{car, option}; },
     [](sim::SessionOptions& o) { o.presets["default"].windowTint = 1; },
     {"None", "Light Smoke", "Dark Smoke", "Limo [SELECTED]"}, 1},
    {"Turbo", "Turbo", nullptr, "Torvane v0.8", "Turbo", [](const sim::Vehicle& v) { return v.toggles[18] ? 1 : 0; },
     0, 1, 0, 1, {"None [SELECTED]", "Turbo Tuning"}, hash::toggleMod,
     [](int car, int option) { return nlohmann::json{car, 18, option}; },
     [](sim::SessionOptions& o) { o.presets["default"].toggles[18] = true; }, {"None", "Turbo Tuning [SELECTED]"}, 1},
    {"Livery", "Livery", nullptr, "Torvane v0.8", "Livery", [](const sim::Vehicle& v) { return v.livery; }, 0, 1, 2,
     3, numbered("Livery ", 1, 4, 0), hash::setLivery, [](int car, int option) { return nlohmann::json{car, option}; },
     [](sim::SessionOptions& o) { o.presets["default"].livery = 2; }, numbered("Livery ", 1, 4, 2), 2},
    // Thirteen styles, ten rows: up from the first wraps to the tenth.
    {"PlateStyle", "Plate", "Plate Style", "Edit Plate", "Plate Style",
     [](const sim::Vehicle& v) { return v.plateStyle; }, 0, 1, 2, 9, numbered("Plate ", 1, 10, 0),
     hash::setPlateStyle, [](int car, int option) { return nlohmann::json{car, option}; },
     [](sim::SessionOptions& o) {
       o.presets["default"].plateStyle = 2;
       o.plateStyles = 6;
     },
     numbered("Plate ", 1, 6, 2), 2},
    {"Headlights", "Lights", "Headlights", "Lights", "Headlights",
     [](const sim::Vehicle& v) { return v.toggles[22] ? 1 : 0; }, 0, 1, 0, 1, {"Stock Lights [SELECTED]", "Xenon Lights"},
     hash::toggleMod, [](int car, int option) { return nlohmann::json{car, 22, option}; },
     [](sim::SessionOptions& o) { o.presets["default"].toggles[22] = true; },
     {"Stock Lights", "Xenon Lights [SELECTED]"}, 1},
};

void PrintTo(const ChoiceMenuCase& c, std::ostream* os) { *os << c.name; }

// The rows with the mark moved from the first row to row `marked`.
std::vector<std::string> markedAt(std::vector<std::string> rows, std::size_t marked)
{
  rows[0] = rows[0].substr(0, rows[0].size() - kMark.size());
  rows[marked] += kMark;
  return rows;
}

class ChoiceMenuTest : public TuningTest, public ::testing::WithParamInterface<ChoiceMenuCase> {
 protected:
  const ChoiceMenuCase& c() { return GetParam(); }
  int value() { return c().value(vehicle()); }
  // The main menu open, on the row that leads to the choice menu; in its list
  // menu, when it has one, on the row that opens it.
  void reachRow() {
    openMenu();
    goTo(c().row);
    if (c().subRow == nullptr) return;
    press(vk::Select);
    while (highlighted() != c().subRow) press(vk::Down);
  }
  // A fresh plug-in on the "default" car, or on one changed by tweak, with
  // the choice menu open; the calls and sounds of the way there forgotten.
  void open(const std::function<void(sim::SessionOptions&)>& tweak = {}) {
    start("default", TORVANE_PLUGIN_PATH, tweak);
    reachRow();
    press(vk::Select);
    ASSERT_EQ(title(), c().title);
    forgetCalls();
    takeSounds();
  }
  // The menu has gone, with the reason on screen.
  void expectClosedByLeaving() {
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(status(), "Not in vehicle.");
    EXPECT_FALSE(game().player.inVehicle);
  }
  void expectBackInTheParent() {
    EXPECT_EQ(title(), c().parent);
    EXPECT_EQ(highlighted(), c().subRow ? c().subRow : c().row);
  }
};

// ## The fitted option's row is highlighted and marked on entry, on the
// default car and on one with another option fitted; select there writes
// nothing, since the option is on the car already, and back leaves it.
TEST_P(ChoiceMenuTest, OpensOnTheFittedOption) {
  open();
  EXPECT_EQ(texts(), c().rows);
  EXPECT_EQ(highlighted(), c().rows[0]);

  open(c().fitOther);
  EXPECT_EQ(value(), c().fitted);
  EXPECT_EQ(texts(), c().fittedRows);
  EXPECT_NE(highlighted().find(kMark), std::string::npos) << "the cursor starts on the fitted option";
  press(vk::Select);
  EXPECT_TRUE(calls(c().setter).empty());
  EXPECT_EQ(texts(), c().fittedRows);
  EXPECT_NE(highlighted().find(kMark), std::string::npos);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"SELECT"});
  press(vk::Back);
  EXPECT_EQ(value(), c().fitted);

  // Moving from it and back puts it back too.
  open(c().fitOther);
  press(vk::Down);
  EXPECT_NE(value(), c().fitted);
  press(vk::Back);
  EXPECT_EQ(value(), c().fitted);
}

// ## A move previews the option of the new row, and only the highlight
// moves: the mark stays on the committed row. Up from the first row wraps
// to the last.
TEST_P(ChoiceMenuTest, MovingPreviewsWhileTheMarkStays) {
  open();
  const int car = vehicle().handle;
  press(vk::Down);
  EXPECT_EQ(value(), c().oneDown);
  EXPECT_EQ(lastArgs(c().setter), c().written(car, c().oneDown));
  EXPECT_EQ(texts(), c().rows) << "the mark stays until select";
  EXPECT_EQ(highlighted(), c().rows[1]);
  press(vk::Up);
  EXPECT_EQ(value(), c().entry);
  EXPECT_EQ(lastArgs(c().setter), c().written(car, c().entry));
  EXPECT_EQ(highlighted(), c().rows[0]);
  press(vk::Up);
  EXPECT_EQ(value(), c().last) << "up wraps to the last row";
  EXPECT_EQ(lastArgs(c().setter), c().written(car, c().last));
  EXPECT_EQ(highlighted(), c().rows.back());
  EXPECT_EQ(takeSounds(), std::vector<std::string>(3, "NAV_UP_DOWN"));
}

// ## Moving previews; back puts the committed option back and returns to
// the parent menu on the same row.
TEST_P(ChoiceMenuTest, BackRestoresTheCommittedOption) {
  open();
  EXPECT_EQ(value(), c().entry);
  press(vk::Down);
  EXPECT_EQ(value(), c().oneDown);
  press(vk::Down);
  EXPECT_EQ(value(), c().twoDown);
  press(vk::Back);
  EXPECT_EQ(value(), c().entry);
  EXPECT_EQ(lastArgs(c().setter), c().written(vehicle().handle, c().entry));
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "NAV_UP_DOWN", "NAV_UP_DOWN"}));
  expectBackInTheParent();
}

// ## Select keeps the highlighted option and stays, the mark moving to it;
// a move then leaves the mark there; back then keeps it too, and so does
// opening the menu again.
TEST_P(ChoiceMenuTest, SelectThenBackKeepsTheNewOption) {
  open();
  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(title(), c().title) << "select stays in the menu";
  EXPECT_EQ(highlighted(), c().rows[1] + kMark);
  press(vk::Down);
  EXPECT_EQ(texts(), markedAt(c().rows, 1));
  press(vk::Back);
  EXPECT_EQ(value(), c().oneDown);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "SELECT", "NAV_UP_DOWN", "NAV_UP_DOWN"}));

  press(vk::Select);
  ASSERT_EQ(title(), c().title);
  EXPECT_EQ(highlighted(), c().rows[1] + kMark) << "the cursor starts on the fitted option";
}

// ## Leaving the vehicle while previewing puts the committed option back on
// the vehicle left, then closes every menu.
TEST_P(ChoiceMenuTest, LeavingRestoresTheCommittedOptionOnThatVehicle) {
  open();
  const int left = vehicle().handle;
  press(vk::Down);
  press(vk::Down);
  takeSounds();
  session().leave();
  waitFrames(1);
  expectClosedByLeaving();
  EXPECT_EQ(game().vehicle(left)->handle, left);
  EXPECT_EQ(c().value(*game().vehicle(left)), c().entry);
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
  EXPECT_EQ(value(), c().oneDown);
}

// ## Leaving during the very first pass, before any key was read.
TEST_P(ChoiceMenuTest, LeavingOnTheFirstPass) {
  start();
  reachRow();
  session().tap(vk::Select);  // read in the frame it goes down; the menu opens there
  ASSERT_EQ(title(), c().title);
  session().leave();
  waitMs(200);
  expectClosedByLeaving();
  EXPECT_EQ(value(), c().entry);
}

// ## A release of the menu key inside the menu is a back: it closes only this
// menu, and restores.
TEST_P(ChoiceMenuTest, MenuKeyClosesOnlyThisMenu) {
  open();
  press(vk::Down);
  press(vk::Menu);
  EXPECT_EQ(value(), c().entry);
  expectBackInTheParent();
  waitMs(500);
  EXPECT_EQ(title(), c().parent);
}

// ## A mission moves the player into another car while select is held:
// the pass that sees the swap drops the press, and it stays dropped until
// the key is let go. Nothing is kept on the new car, no select sound plays,
// and the next press acts as usual.
TEST_P(ChoiceMenuTest, SelectHeldAcrossACarSwapKeepsNothing) {
  open();
  press(vk::Down);
  takeSounds();
  session().enter("default");
  const int newCar = vehicle().handle;
  forgetCalls();
  session().down(vk::Select);
  waitMs(400);
  session().up(vk::Select);
  waitMs(200);
  EXPECT_TRUE(takeSounds().empty()) << "the held select acted";
  for (const TracedCall& call : calls(c().setter)) EXPECT_NE(call.args.at(0), newCar) << call.args;
  EXPECT_EQ(value(), c().entry);
  EXPECT_EQ(texts(), c().rows) << "the new car's own option, marked";

  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(value(), c().oneDown) << "a new press acts";
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "SELECT"}));
}

INSTANTIATE_TEST_SUITE_P(EveryChoiceMenu, ChoiceMenuTest, ::testing::ValuesIn(kChoiceMenus),
                         [](const ::testing::TestParamInfo<ChoiceMenuCase>& info) { return std::string(info.param.name); });

} // namespace
