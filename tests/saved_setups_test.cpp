// Saved setups ([extras] saved_setups=1): the 26th main menu row, the ten
// slots of TorvaneSetups.ini, saving a car and putting it back, and a file
// that never loses what a player keeps in it.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/file_store.h"
#include "saved_setups_fixture.h"
#include "sim/game/vehicle_json.h"
#include "tuning/setups_file.h"

namespace {

using namespace setups_test;

// Every value of the car a setup holds, as the vehicle's JSON names them.
nlohmann::json setupFieldsOf(const sim::Vehicle& vehicle)
{
  nlohmann::json fields = nlohmann::json::parse(sim::vehicleToJson(vehicle).dump());
  for (const char* notHeld : {"handle", "preset", "modKit", "modCounts", "liveryCount", "damaged", "model",
                              "customTires", "plateType"})
    fields.erase(notHeld);
  fields["mods"].erase("14");  // no menu reaches it
  return fields;
}

// A car with something other than the default in every field a setup holds.
sim::Vehicle everythingChanged(sim::Vehicle v)
{
  const int mods[][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}, {4, 4}, {5, -1}, {6, 2}, {7, 1}, {8, 0},
                         {9, 1}, {10, 0}, {11, 3}, {12, 2}, {13, 1}, {15, 2}, {16, 4}, {23, 17}};
  for (const auto& [type, variant] : mods) v.mods[type] = variant;
  v.toggles[18] = true;
  v.toggles[20] = true;
  v.toggles[22] = true;
  v.wheelCategory = 4;
  v.windowTint = 2;
  v.livery = 3;
  v.plateStyle = 7;
  v.plateText = "AB 12 C";
  v.primaryColor = {12, 200, 99};
  v.secondaryColor = {255, 0, 128};
  v.pearlescent = 41;
  v.secondExtra = 9;
  v.smokeColor = {1, 2, 3};
  v.tyresCanBurst = false;
  v.underglow = {true, false, true, true};
  v.underglowColor = {0, 255, 17};
  return v;
}

// Sets or clears the file system's immutable flag on a folder: nothing in it
// can then be created, renamed or removed, not even by root. False where the
// file system has no such flag.
bool setImmutable(const fs::path& folder, bool on)
{
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  close(fd);
  return done;
}


// Without [extras] saved_setups on, the main menu is the standard one: 25
// rows, and every draw, sound and native call is what the plug-in makes
// without the section at all.
TEST_F(SavedSetupsTest, OffLeavesEveryFrameAsItWas)
{
  // A walk through the main menu, both ends of it and a sub-menu; what the
  // game saw, frame by frame.
  auto walk = [&](const std::string& config) {
    writeConfig(config);
    start();
    forgetCalls();
    std::ostringstream frames;
    auto record = [&] { recordFrame(frames); };
    openMenu();
    record();
    for (std::uint32_t key : {vk::Up, vk::Up, vk::Down, vk::Down, vk::Down}) {
      press(key);
      record();
    }
    press(vk::Up);
    press(vk::Up);
    press(vk::Select);  // "Max Out & Random Look"
    record();
    press(vk::Back);
    waitMs(500);
    record();
    return trace_.str() + frames.str();
  };
  const std::string shipped = readFile(fs::path(TORVANE_SOURCE_DIR) / "TorvaneConfig.ini");
  const std::string withoutSection = walk(shipped);
  EXPECT_NE(withoutSection.find("25/25"), std::string::npos);
  EXPECT_EQ(withoutSection.find("Saved Setups"), std::string::npos);
  for (const std::string& off : {shipped + "[extras]\n", shipped + "[extras]\nsaved_setups=0\n",
                                 shipped + "[extras]\nsaved_setups=no\n", shipped + "[other]\nsaved_setups=1\n"})
    EXPECT_EQ(walk(off), withoutSection) << off;
  EXPECT_FALSE(fs::exists(setupsPath()));

  const std::string on = walk(shipped + "[extras]\nsaved_setups=1\n");
  EXPECT_NE(on.find("26/26"), std::string::npos);
  EXPECT_NE(on, withoutSection);
}

// ## The 26th row: after "Max Out & Random Look", counted N/26, opening a
// list of ten slots marked empty, each with Apply and Delete dimmed.
TEST_F(SavedSetupsTest, RowAndEmptySlots)
{
  startSetups();
  openMenu();
  EXPECT_EQ(titles().at(1), "1/26");
  press(vk::Up);
  EXPECT_EQ(titles().at(1), "26/26");
  EXPECT_EQ(texts().back(), "Saved Setups");
  EXPECT_EQ(texts().at(texts().size() - 2), "Max Out & Random Look");
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Armor");
  press(vk::Up);
  takeSounds();
  press(vk::Select);
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"SELECT"});
  EXPECT_EQ(title(), "Saved Setups");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Setup 1 (empty)", "Setup 2 (empty)", "Setup 3 (empty)",
                                                "Setup 4 (empty)", "Setup 5 (empty)", "Setup 6 (empty)",
                                                "Setup 7 (empty)", "Setup 8 (empty)", "Setup 9 (empty)",
                                                "Setup 10 (empty)"}));
  enterSlot(4);
  std::vector<bool> enabled;
  for (const Row& row : rows())
    if (!row.title) enabled.push_back(row.enabled);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Save Current Car", "Apply to This Car", "Delete"}));
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, false}));
  // A dimmed row does nothing: no sound, no change, no file.
  const nlohmann::json before = setupFieldsOf(vehicle());
  takeSounds();
  runSlotRow(kApply);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "NAV_UP_DOWN"}));
  EXPECT_EQ(setupFieldsOf(vehicle()), before);
  EXPECT_FALSE(fs::exists(setupsPath()));
}

// A car changed in several menus, saved to setup 1, changed
// again by Max Out and given setup 1 back is the saved car, field by field;
// the next choice menu reads the car afresh.
struct RoundTripCase {
  const char* name;
  const char* preset;
  const char* model;      // the car's model, null: the preset's
  const char* listed;     // the slot's caption once saved
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }

class SavedSetupsRoundTrip : public SavedSetupsTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(SavedSetupsRoundTrip, SaveMaxOutApplyGivesTheSavedCar)
{
  const RoundTripCase& c = GetParam();
  startSetups(c.preset, [&](sim::Vehicle& v) {
    v = everythingChanged(v);
    if (c.model) v.model = c.model;
  });
  // Changed in a menu too: the spoiler.
  openMenu();
  goToRow("Spoiler");
  press(vk::Select);
  press(vk::Down);
  press(vk::Select);
  press(vk::Back);
  press(vk::Back);
  waitMs(600);
  const sim::Vehicle savedCar = vehicle();
  const nlohmann::json saved = setupFieldsOf(savedCar);

  openSavedSetups();
  enterSlot(1);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  backToMainMenu();
  maxOut();
  ASSERT_NE(setupFieldsOf(vehicle()), saved) << "Max Out changed nothing";
  // Changed outside the menus as well, so that every field differs.
  sim::Vehicle& v = vehicle();
  for (const ModType& mod : modTypes) v.mods[mod.type] = savedCar.mods[mod.type] == 0 ? 1 : 0;
  for (int type : {18, 20, 22}) v.toggles[type] = !savedCar.toggles[type];
  v.wheelCategory = savedCar.wheelCategory + 1;
  v.windowTint = savedCar.windowTint + 1;
  v.livery = (savedCar.livery + 1) % v.liveryCount;
  v.plateStyle = savedCar.plateStyle + 1;
  v.plateText = "OTHER";
  v.primaryColor = savedCar.primaryColor;
  v.secondaryColor = savedCar.secondaryColor;
  v.smokeColor = savedCar.smokeColor;
  v.underglowColor = savedCar.underglowColor;
  for (sim::Rgb* colour : {&v.primaryColor, &v.secondaryColor, &v.smokeColor, &v.underglowColor})
    for (int& component : *colour) ++component;
  v.pearlescent = savedCar.pearlescent + 1;
  v.secondExtra = savedCar.secondExtra + 1;
  v.tyresCanBurst = !savedCar.tyresCanBurst;
  for (std::size_t side = 0; side < 4; ++side) v.underglow[side] = !savedCar.underglow[side];
  const nlohmann::json changed = setupFieldsOf(v);
  for (const auto& [key, value] : saved.items()) {
    if (key == "mods") {
      for (const auto& [type, variant] : value.items()) EXPECT_NE(changed[key][type], variant) << "mod " << type;
    } else if (key == "toggles" || key == "underglow") {
      for (const auto& [n, on] : value.items()) EXPECT_NE(changed[key][n], on) << key << " " << n;
    } else {
      EXPECT_NE(changed[key], value) << key;
    }
  }

  press(vk::Select);
  EXPECT_EQ(texts().at(0), c.listed);
  enterSlot(1);
  runSlotRow(kApply);
  EXPECT_EQ(status(), "Applied setup 1.");
  EXPECT_EQ(setupFieldsOf(vehicle()), saved);

  backToMainMenu();
  goToRow("Spoiler");
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Spoiler " + std::to_string(saved["mods"]["0"].get<int>() + 1) + " [SELECTED]");
}

const RoundTripCase kRoundTrips[] = {
    {"Default", "default", nullptr, "Setup 1 - Sultan"},
    {"Tuner", "tuner", "elegy2", "Setup 1 - Elegy RH8"},
    {"ShortLabel", "default", "dominator", "Setup 1 - Dominator"},
    // A model whose label has no text in the game's language: the label.
    {"LabelWithoutText", "default", "prototipo", "Setup 1 - PROTOTIPO"},
    // A name longer than the row, in Russian: cut by letter as part names are.
    {"LongCyrillicName", "default", "kuruma", "Setup 1 - Курума...ванная"},
};
INSTANTIATE_TEST_SUITE_P(Presets, SavedSetupsRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// ## With [extras] workshop the setup keeps and brings back what its menus
// reach: More Parts' slots, the palette colours and which body layer shows
// its custom colour, interior and dashboard, the xenon colour and extras.
TEST_F(SavedSetupsTest, WorkshopValuesComeBack)
{
  writeConfig(kConfigWithSetups + "workshop=1\n");
  const auto workshopFields = [](const sim::Vehicle& v) {
    return std::make_tuple(v.mods, v.primaryPaint, v.secondaryPaint, v.primaryCustom, v.secondaryCustom,
                           v.interiorColor, v.dashboardColor, v.xenonColor, v.extraOn);
  };
  start("showroom", TORVANE_PLUGIN_PATH, [](sim::SessionOptions& options) {
    sim::Vehicle& v = options.presets.at("showroom");
    v.mods[14] = 2;
    v.mods[38] = 3;
    v.primaryPaint = 12;
    v.primaryCustom = false;
    v.secondaryPaint = 120;
    v.interiorColor = 7;
    v.dashboardColor = 9;
    v.xenonColor = 5;
    v.extraOn[1] = false;
    v.extraOn[4] = true;
  });
  const auto saved = workshopFields(vehicle());
  openMenu();
  press(vk::Up);
  ASSERT_EQ(highlighted(), "Saved Setups") << "the last row, after the workshop's";
  press(vk::Select);
  enterSlot(1);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  const std::string file = readFile(setupsPath());
  for (const char* line : {"horns=2", "hydraulics=3", "primary_paint=12", "primary_custom=0", "secondary_custom=1",
                           "interior_color=7", "dashboard_color=9", "xenon_color=5", "extra_1=0", "extra_4=1"})
    EXPECT_NE(file.find(line), std::string::npos) << line;

  sim::Vehicle& v = vehicle();
  v.mods[14] = 0;
  v.mods[38] = -1;
  v.primaryPaint = 13;
  v.primaryCustom = true;
  v.secondaryPaint = 0;
  v.interiorColor = v.dashboardColor = 0;
  v.xenonColor = sim::kStockXenonColor;
  v.extraOn[1] = true;
  v.extraOn[4] = false;
  backToMainMenu();
  press(vk::Select);
  enterSlot(1);
  runSlotRow(kApply);
  EXPECT_EQ(status(), "Applied setup 1.");
  EXPECT_TRUE(workshopFields(vehicle()) == saved);
}

// ## A hand-written file: odd case and spacing, comments, CR LF, a key of a
// newer version; applied, the car shows every value of it.
TEST_F(SavedSetupsTest, HandWrittenFileApplies)
{
  const std::string file =
      "; my setups\r\n"
      "[SETUP2]\r\n"
      "Model = \"Banshee\"\r\n"
      "armor=4\r\nbrakes=2\r\nfront_bumper=-1\r\nrear_bumper=1\r\nchassis=0\r\nengine=3\r\nexhaust=2 ; loud\r\n"
      "fender_left=1\r\nfender_right=0\r\ngrille=2\r\nhood=3\r\nroof=1\r\nskirt=0\r\nspoiler=1\r\n"
      "suspension=3\r\ntransmission=2\r\nwheel_design=11\r\n"
      "turbo=1\r\nxenon_lights=0\r\ntire_smoke=1\r\nwheel_category=2\r\nwindow_tint=3\r\nlivery=1\r\n"
      "plate_style=4\r\nplate_text=\"  HI 5  \"\r\n"
      "primary_color=10, 20 ,30\r\nsecondary_color=40,50,60\r\npearlescent=70\r\nsecond_extra=-1\r\n"
      "tire_smoke_color=255,0,0\r\nbulletproof_tires=1\r\n"
      "underglow_front=1\r\nunderglow_back=0\r\nunderglow_left=0\r\nunderglow_right=1\r\n"
      "underglow_color=0,0,255\r\n"
      "horn=3\r\n";
  startSetups();
  writeFile(setupsPath(), file);
  openSavedSetups();
  EXPECT_EQ(texts().at(1), "Setup 2 - Banshee");
  enterSlot(2);
  runSlotRow(kApply);
  EXPECT_EQ(status(), "Applied setup 2.");
  const sim::Vehicle& v = vehicle();
  const int expected[][2] = {{16, 4}, {12, 2}, {1, -1}, {2, 1}, {5, 0}, {11, 3}, {4, 2}, {8, 1}, {9, 0},
                             {6, 2},  {7, 3},  {10, 1}, {3, 0}, {0, 1}, {15, 3}, {13, 2}, {23, 11}};
  for (const auto& [type, variant] : expected) EXPECT_EQ(v.mods[type], variant) << "type " << type;
  EXPECT_TRUE(v.toggles[18]);
  EXPECT_FALSE(v.toggles[22]);
  EXPECT_TRUE(v.toggles[20]);
  EXPECT_EQ(v.wheelCategory, 2);
  EXPECT_EQ(v.windowTint, 3);
  EXPECT_EQ(v.livery, 1);
  EXPECT_EQ(v.plateStyle, 4);
  EXPECT_EQ(v.plateText, "  HI 5  ");
  EXPECT_EQ(v.primaryColor, (sim::Rgb{10, 20, 30}));
  EXPECT_EQ(v.secondaryColor, (sim::Rgb{40, 50, 60}));
  EXPECT_EQ(v.pearlescent, 70);
  EXPECT_EQ(v.secondExtra, -1);
  EXPECT_EQ(v.smokeColor, (sim::Rgb{255, 0, 0}));
  EXPECT_FALSE(v.tyresCanBurst);
  EXPECT_EQ(v.underglow, (std::array<bool, 4>{false, true, true, false}));  // left, right, front, back
  EXPECT_EQ(v.underglowColor, (sim::Rgb{0, 0, 255}));
  EXPECT_EQ(readFile(setupsPath()), file) << "applying wrote the file";
}

// ## A car without some of the saved parts: those are skipped and counted,
// the car keeps its own, and everything else is applied.
TEST_F(SavedSetupsTest, ApplyingToACarThatLacksParts)
{
  startSetups("default", [](sim::Vehicle& v) {
    v.mods[0] = 2;    // a spoiler
    v.mods[16] = 4;   // the last armor
    v.livery = 3;
    v.plateStyle = 11;
    v.primaryColor = {9, 8, 7};
  });
  openSavedSetups();
  enterSlot(1);
  runSlotRow(kSave);

  sim::Vehicle bare = sim::builtInPresets().at("bare");  // no spoiler, one livery
  bare.modCounts[16] = 2;                              // armor 0 and 1 only
  bare.mods[16] = 1;
  changeCar(bare);
  runSlotRow(kApply);
  EXPECT_EQ(status(), "Applied setup 1 (3 parts not on this car).");
  EXPECT_EQ(vehicle().mods[0], -1);
  EXPECT_EQ(vehicle().mods[16], 1);
  EXPECT_EQ(vehicle().livery, 0);
  EXPECT_EQ(vehicle().plateStyle, 11);
  EXPECT_EQ(vehicle().primaryColor, (sim::Rgb{9, 8, 7}));

  // With fewer plate styles in the game, the style is missing too.
  sim::Vehicle bareAgain = bare;
  changeCar(bareAgain);
  game().plateStyleCount = 5;
  runSlotRow(kApply);
  EXPECT_EQ(status(), "Applied setup 1 (4 parts not on this car).");
  sim::Vehicle one = bare;
  one.modCounts[16] = 5;
  one.liveryCount = 4;
  one.modCounts[0] = 3;
  changeCar(one);
  runSlotRow(kApply);
  EXPECT_EQ(status(), "Applied setup 1 (1 part not on this car).");
}

// ## Foreign sections, comments, a newer version's keys and another slot's
// typo stay byte for byte through saves and a delete.
TEST_F(SavedSetupsTest, ForeignLinesKeptByteForByte)
{
  startSetups();
  const std::string head = "; kept: a comment\n[notes]\nfavourite = setup 3\n\n";
  const std::string slot1 = "[setup1]\nmodel=\"Old\"\nspoiler=banana\n";
  const std::string tail =
      "; a comment before setup 2 belongs to it\n\n[setup2]\nmodel=\"Typo\"\narmr=3\n"
      "[setup12]\nwhatever\n   indented junk \x01\x02\n";
  writeFile(setupsPath(), head + slot1 + tail);
  openSavedSetups();
  EXPECT_EQ(texts().at(0), "Setup 1 (unreadable)");
  EXPECT_EQ(texts().at(1), "Setup 2 (unreadable)");
  // Into slot 1: the reason names the file and the line.
  enterSlot(1);
  EXPECT_EQ(status(), "Setup 1 is unreadable: TorvaneSetups.ini line 7: spoiler takes a whole number, not \"banana\".");
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  std::string bytes = readFile(setupsPath());
  ASSERT_EQ(bytes.substr(0, head.size()), head);
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  const std::string written = bytes.substr(head.size(), bytes.size() - head.size() - tail.size());
  EXPECT_EQ(readSetups(written)[0].state, SlotState::saved);
  EXPECT_EQ(written.rfind("[setup1]\n", 0), 0u) << written;

  // A new slot goes at the end, after a blank line; slot 2's typo stays.
  press(vk::Back);
  enterSlot(3);
  runSlotRow(kSave);
  const std::string afterThird = readFile(setupsPath());
  ASSERT_EQ(afterThird.substr(0, bytes.size()), bytes);
  EXPECT_EQ(afterThird.substr(bytes.size(), 10), "\n[setup3]\n");

  // Deleting slot 1 takes out its section and nothing else.
  press(vk::Back);
  press(vk::Up);
  press(vk::Up);
  press(vk::Select);
  runSlotRow(kDelete);
  EXPECT_EQ(status(), "Setup 1 deleted.");
  EXPECT_EQ(readFile(setupsPath()), head + afterThird.substr(head.size() + written.size()));
  EXPECT_EQ(texts(), (std::vector<std::string>{"Save Current Car", "Apply to This Car", "Delete"}));
  press(vk::Back);
  EXPECT_EQ(texts().at(0), "Setup 1 (empty)");
  EXPECT_EQ(texts().at(2), "Setup 3 - Sultan");
}

// ## A slot that cannot be read is shown, never applied, never deleted; only
// an explicit save replaces it.
TEST_F(SavedSetupsTest, UnreadableSlotsAreNeverAppliedOrDeleted)
{
  struct Case {
    const char* section;
    const char* reason;
  };
  const std::string valid = setupSection(0, ::Setup{}, "\n").substr(std::string("[setup1]\n").size());
  auto without = [&](const std::string& key) {
    std::string text = valid;
    const std::size_t at = text.find(key + "=");
    return text.erase(at, text.find('\n', at) + 1 - at);
  };
  // Each case's last line is the faulty one, unless it says otherwise.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[setup1]\n" + without("hood"), "line 1: the section lacks hood"},
      {"[setup1]\n" + without("turbo") + "turbo=2\n", "turbo takes 0 or 1, not \"2\""},
      {"[setup1]\n" + valid + "armor=1\n", "armor is given twice"},
      {"[setup1]\n" + without("armor") + "armor=99999999999\n", "armor takes a whole number, not \"99999999999\""},
      {"[setup1]\n" + without("plate_text") + "plate_text=\"NINE CHAR\"\n", "plate_text holds more than 8 characters"},
      {"[setup1]\n" + without("primary_color") + "primary_color=1,2\n",
       "primary_color takes three numbers such as 255,0,0, not \"1,2\""},
      {"[setup1]\n" + without("model") + "model=Banshee\n", "model takes a name in quotes, such as \"Sultan\", not \"Banshee\""},
      {"[setup1]\n" + valid + "not a key\n", "expected key=value, not \"not a key\""},
      {"[setup1]\n" + valid + "[Setup1]\n", "[setup1] appears twice"},
  };
  for (auto [file, reason] : cases) {
    if (reason.rfind("line ", 0) != 0)
      reason = "line " + std::to_string(std::count(file.begin(), file.end(), '\n')) + ": " + reason;
    SCOPED_TRACE(reason);
    startSetups("default", [](sim::Vehicle& v) { v.mods[0] = 1; });
    writeFile(setupsPath(), file);
    openSavedSetups();
    EXPECT_EQ(texts().at(0), "Setup 1 (unreadable)");
    enterSlot(1);
    EXPECT_EQ(status(), "Setup 1 is unreadable: TorvaneSetups.ini " + reason + ".");
    std::vector<bool> enabled;
    for (const Row& row : rows())
      if (!row.title) enabled.push_back(row.enabled);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false}));
    runSlotRow(kApply);
    runSlotRow(kDelete);
    EXPECT_EQ(vehicle().mods[0], 1);
    EXPECT_EQ(readFile(setupsPath()), file);
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Saved to setup 1.");
    EXPECT_EQ(readSetups(readFile(setupsPath()))[0].state, SlotState::saved);
  }
}

// ## A save stopped between writing the new file and renaming it over the
// old one leaves the old file, and the next save goes through.
TEST_F(SavedSetupsTest, InterruptedSaveLeavesTheOldFile)
{
  startSetups();
  openSavedSetups();
  enterSlot(2);
  runSlotRow(kSave);
  const std::string old = readFile(setupsPath());

  // The staged half of a save, as a process stopped before the rename
  // leaves it: the new bytes beside the file, the file untouched.
  std::string reason;
  const std::string halfDone = withSlot(old, 0, nullptr) + "[setup5]\ntorn";
  ASSERT_TRUE(writeStagedFile((gameDir() / "TorvaneSetups.ini").string().c_str(), halfDone, reason)) << reason;
  EXPECT_EQ(readFile(setupsPath()), old);
  EXPECT_TRUE(fs::exists(gameDir() / "TorvaneSetups.ini.tmp"));

  press(vk::Back);
  press(vk::Back);
  press(vk::Select);
  EXPECT_EQ(texts().at(1), "Setup 2 - Sultan");
  EXPECT_EQ(texts().at(4), "Setup 5 (empty)");
  enterSlot(5);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 5.");
  const SetupSlots slots = readSetups(readFile(setupsPath()));
  EXPECT_EQ(slots[1].state, SlotState::saved);
  EXPECT_EQ(slots[4].state, SlotState::saved);
  EXPECT_FALSE(fs::exists(gameDir() / "TorvaneSetups.ini.tmp"));
}

// ## A write that cannot be made changes nothing on disk, says why, and the
// menu goes on: the name taken by a folder, a folder that cannot be written.
TEST_F(SavedSetupsTest, FailingWriteChangesNothingAndSaysWhy)
{
  startSetups();
  fs::create_directory(setupsPath());
  const std::vector<std::string> before = namesIn(gameDir());
  openSavedSetups();
  EXPECT_EQ(status(), "TorvaneSetups.ini cannot be read: it is a folder.");
  enterSlot(1);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini cannot be read: it is a folder.");
  EXPECT_EQ(namesIn(gameDir()), before);
  EXPECT_TRUE(fs::is_directory(setupsPath()));
  EXPECT_TRUE(fs::is_empty(setupsPath()));

  // The temporary file's name taken by a folder: the rename never happens.
  // The folder gone and a file in its place: the slot shown is no longer
  // the file's, so the first save shows the file afresh.
  fs::remove(setupsPath());
  writeFile(setupsPath(), "; mine\n");
  fs::create_directory(gameDir() / "TorvaneSetups.ini.tmp");
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini has changed; it is shown afresh.");
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini.tmp is a folder in the way.");
  EXPECT_EQ(readFile(setupsPath()), "; mine\n");
  fs::remove(gameDir() / "TorvaneSetups.ini.tmp");

  // A folder that cannot be written: its permission bits stop anyone but
  // root; for root, the file system's immutable flag does.
  const std::vector<std::string> mine = namesIn(gameDir());
  fs::permissions(gameDir(), fs::perms::owner_read | fs::perms::owner_exec);
  std::string reason = "Permission denied";
  bool immutable = false;
  if (access(gameDir().c_str(), W_OK) == 0) {
    immutable = setImmutable(gameDir(), true);
    reason = "Operation not permitted";
  }
  if (access(gameDir().c_str(), W_OK) != 0 || immutable) {
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Could not save setup 1: " + reason + ".");
    EXPECT_EQ(readFile(setupsPath()), "; mine\n");
    EXPECT_EQ(namesIn(gameDir()), mine);
  } else {
    // Root on a file system without the flag: nothing here can refuse a write.
    std::cout << "note: " << gameDir() << " cannot be made unwritable here; that case is not checked\n";
  }
  if (immutable) setImmutable(gameDir(), false);
  fs::permissions(gameDir(), fs::perms::owner_all);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  EXPECT_EQ(readFile(setupsPath()).rfind("; mine\n\n[setup1]\n", 0), 0u);
}

// ## Hostile files: too large to read, binary bytes, endless lines and
// thousands of sections; read within bounds, never written over.
TEST_F(SavedSetupsTest, HostileFiles)
{
  startSetups();
  const std::string valid = setupSection(2, ::Setup{}, "\n");
  std::string many;
  for (int i = 0; i < 5000; ++i) many += "[s" + std::to_string(i) + "]\nk=v\n";
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  const std::string endless(200000, 'x');
  const std::pair<std::string, const char*> files[] = {
      {many + valid, "Setup 3 - "},
      {binary + "\n" + valid, "Setup 3 - "},
      {endless + "\n" + valid, "Setup 3 - "},
      {valid + "[x]\n" + endless, "Setup 3 - "},
      {valid + endless, "Setup 3 (unreadable)"},
  };
  for (const auto& [file, caption] : files) {
    writeFile(setupsPath(), file);
    openSavedSetups();
    EXPECT_EQ(texts().at(2), caption) << file.size();
    press(vk::Back);
    press(vk::Back);
    waitMs(500);
  }

  std::string huge = valid + std::string(kSetupsFileLimit, ';');
  writeFile(setupsPath(), huge);
  openSavedSetups();
  EXPECT_EQ(status(), "TorvaneSetups.ini is larger than 256 KB and is not read.");
  EXPECT_EQ(texts().at(2), "Setup 3 (unreadable)");
  enterSlot(1);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini is larger than 256 KB and is not read.");
  EXPECT_EQ(readFile(setupsPath()), huge);
}

} // namespace
