// Settings ([extras] settings=1): the keys rebound by pressing them, the
// menu moved and sized as it steps, every extra turned on and off, and
// TorvaneConfig.ini saved with only the lines of the keys changed.
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kF5 = 0x74, kEscape = 0x1B, kEnter = 0x0D, kBackspace = 0x08;

std::string readFile(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The text with its first `from` made `to`; the test fails without one.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The shipped TorvaneConfig.ini with settings=1 turned on.
std::string shippedWithSettings()
{
  return replaced(readFile(fs::path(TORVANE_SOURCE_DIR) / "TorvaneConfig.ini"), "\n;settings=1", "\nsettings=1");
}

class SettingsTest : public TuningTest {
 protected:
  void startWith(const std::string& config)
  {
    writeConfig(config);
    start();
  }

  // The main menu opened with that key, up to Settings, its last row, and
  // into it.
  void openSettings(std::uint32_t menuKey = vk::Menu, std::uint32_t select = vk::Select)
  {
    tap(menuKey);
    for (int frame = 0; frame < 60 && title().empty(); ++frame) waitFrames(1);
    ASSERT_FALSE(title().empty()) << "the menu did not open";
    waitMs(200);
    if (highlighted() != "Settings") press(vk::Up);
    ASSERT_EQ(highlighted(), "Settings");
    press(select);
    ASSERT_EQ(title(), "Settings");
  }

  // In the Settings menu, down to the row whose caption starts so.
  void goTo(const std::string& start)
  {
    for (int i = 0; i < 12 && highlighted().rfind(start, 0) != 0; ++i) press(vk::Down);
    ASSERT_EQ(highlighted().rfind(start, 0), 0u) << highlighted();
  }

  // Keys: select the row, press the key, and let it go.
  void bind(const std::string& row, std::uint32_t key, std::uint32_t select = vk::Select)
  {
    goTo(row);
    press(select);
    EXPECT_EQ(highlighted(), row + "  press a key");
    press(key);
  }

  float menuLeft() { return rows().at(0).leftPx; }
};

// The menu key rebound to F5 and the menu moved 100 px right
// from Settings, saved; the next load opens on F5 at the new place, and
// TorvaneConfig.ini differs from the shipped file in those two lines only,
// every comment kept.
TEST_F(SettingsTest, RebindMoveSaveAndTheNextLoadKeepsThem)
{
  const std::string shipped = shippedWithSettings();
  startWith(shipped);
  openMenu();
  press(vk::Up);
  EXPECT_EQ(titles().at(1), "26/26");
  EXPECT_EQ(highlighted(), "Settings");
  press(vk::Select);
  EXPECT_EQ(title(), "Settings");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Keys", "Menu Position     < 20 >", "Menu Size         < 100 >",
                                                "Wide Screen       < Off >", "All Parts         < Off >",
                                                "Part Names        < Off >", "Saved Setups      < Off >", "Workshop          < Off >",
                                                "Game Pad          < Off >", "Block Game Keys   < Off >",
                                                "Log               < Off >", "Save Settings"}));
  press(vk::Select);
  EXPECT_EQ(title(), "Keys");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Menu Key  F4", "Select Key  Numpad 5", "Up Key  Numpad 8",
                                                "Down Key  Numpad 2", "Left Key  Numpad 4", "Right Key  Numpad 6",
                                                "Back Key  Numpad 0"}));
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Menu Key  press a key");
  EXPECT_EQ(status(), "Press the new Menu Key; Escape keeps F4.");
  press(kF5);
  EXPECT_EQ(highlighted(), "Menu Key  F5");
  EXPECT_EQ(status(), "Menu Key is now F5.");
  EXPECT_EQ(title(), "Keys") << "letting F5 go closed nothing";
  press(vk::Back);
  EXPECT_EQ(title(), "Settings");

  goTo("Menu Position");
  EXPECT_NEAR(menuLeft(), 20.0f, 0.01f);
  for (int i = 0; i < 10; ++i) press(vk::Right);
  EXPECT_EQ(highlighted(), "Menu Position     < 120 >");
  EXPECT_NEAR(menuLeft(), 120.0f, 0.01f) << "the menu moves as it steps";
  goTo("Save Settings");
  press(vk::Select);
  EXPECT_EQ(status(), "Settings saved.");
  const std::string expected = replaced(replaced(shipped, "\nmenu_key=115\n", "\nmenu_key=116\n"),
                                        "\n;menu_x=20\n", "\nmenu_x=120\n");
  EXPECT_EQ(readFile(configPath()), expected);

  // F4 closes no menu now: F5 does.
  tap(vk::F4);
  waitMs(300);
  EXPECT_EQ(title(), "Settings");
  tap(kF5);
  waitMs(800);
  EXPECT_EQ(title(), "Torvane v" TORVANE_VERSION);
  tap(kF5);
  waitMs(1000);
  EXPECT_EQ(title(), "");

  start();
  tap(vk::F4);
  waitMs(500);
  EXPECT_EQ(title(), "") << "F4 opens nothing";
  openSettings(kF5);
  EXPECT_NEAR(menuLeft(), 120.0f, 0.01f);
  EXPECT_EQ(texts().at(1), "Menu Position     < 120 >");
  press(vk::Select);
  EXPECT_EQ(texts().at(0), "Menu Key  F5");
}

// ## A key bound to another action is refused, naming it; Escape keeps the
// key; a key bound works at once, as select does here.
TEST_F(SettingsTest, KeysRefusedKeptAndBoundAtOnce)
{
  startWith(shippedWithSettings());
  openSettings();
  press(vk::Select);
  bind("Select Key", vk::Num8);
  EXPECT_EQ(status(), "Numpad 8 is already the Up Key; Select Key stays Numpad 5.");
  EXPECT_EQ(highlighted(), "Select Key  Numpad 5");
  press(vk::Select);
  press(kEscape);
  EXPECT_EQ(status(), "Select Key stays Numpad 5.");
  EXPECT_EQ(highlighted(), "Select Key  Numpad 5");
  EXPECT_EQ(title(), "Keys");
  // The key already bound to the row itself is no change.
  press(vk::Select);
  press(vk::Num5);
  EXPECT_EQ(highlighted(), "Select Key  Numpad 5");

  press(vk::Select);
  press(kEnter);
  EXPECT_EQ(status(), "Select Key is now Enter.");
  EXPECT_EQ(highlighted(), "Select Key  Enter");
  // Numpad 5 selects nothing now; Enter does.
  bind("Back Key", kBackspace, kEnter);
  EXPECT_EQ(highlighted(), "Back Key  Backspace");
  press(vk::Num0);
  EXPECT_EQ(title(), "Keys") << "Numpad 0 no longer goes back";
  press(kBackspace);
  EXPECT_EQ(title(), "Settings");
  press(vk::Num5);
  EXPECT_EQ(title(), "Settings");
  press(kEnter);
  EXPECT_EQ(title(), "Keys");
}

// ## Size steps of 5 % and position steps of 10 px, each within its range;
// the switches turn over on left, right and select, and act at once: Saved
// Setups comes into the main menu, before Settings, which stays the last row.
TEST_F(SettingsTest, ValuesStepWithinTheirRangesAndSwitchesActAtOnce)
{
  startWith(shippedWithSettings());
  openSettings();
  goTo("Menu Size");
  for (int i = 0; i < 12; ++i) press(vk::Right);
  EXPECT_EQ(highlighted(), "Menu Size         < 150 >");
  press(vk::Up);
  for (int i = 0; i < 100; ++i) press(vk::Right);
  EXPECT_EQ(highlighted(), "Menu Position     < 875 >") << "1280 - 270 x 150 %";
  press(vk::Down);
  for (int i = 0; i < 30; ++i) press(vk::Left);
  EXPECT_EQ(highlighted(), "Menu Size         < 50 >");
  EXPECT_EQ(texts().at(1), "Menu Position     < 875 >");

  goTo("Saved Setups");
  press(vk::Right);
  EXPECT_EQ(highlighted(), "Saved Setups      < On >");
  press(vk::Back);
  EXPECT_EQ(titles().at(1), "27/27");
  EXPECT_EQ(highlighted(), "Settings");
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Saved Setups");
  press(vk::Down);
  press(vk::Select);
  goTo("Saved Setups");
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Saved Setups      < Off >");
  press(vk::Back);
  EXPECT_EQ(titles().at(1), "26/26");
  EXPECT_EQ(highlighted(), "Settings");
}

// ## Save Settings changes only the lines of the keys it sets: a value in
// place (the key as written, the spaces and an inline comment kept), a
// commented-out line turned into the key's, a missing key added to its
// section; the byte-order mark, CR LF, comments and other sections stay.
TEST_F(SettingsTest, SaveChangesOnlyTheLinesOfTheKeysItSets)
{
  const std::string mine =
      "\xEF\xBB\xBF; my keys\r\n"
      "[CONFIG]\r\n"
      "Menu_Key = 0x73   ; my F4\r\n"
      "select_key=101\r\n"
      "\r\n"
      "; the extras\r\n"
      "[extras]\r\n"
      "settings = YES\r\n"
      "#all_parts=1\r\n"
      "[other]\r\n"
      "menu_x=5\r\n";
  startWith(mine);
  openSettings();
  press(vk::Select);
  bind("Menu Key", kF5);
  bind("Back Key", kBackspace);
  press(kBackspace);
  EXPECT_EQ(title(), "Settings");
  goTo("Menu Size");
  press(vk::Right);
  goTo("All Parts");
  press(vk::Select);
  goTo("Save Settings");
  press(vk::Select);
  EXPECT_EQ(status(), "Settings saved.");
  EXPECT_EQ(readFile(configPath()),
            "\xEF\xBB\xBF; my keys\r\n"
            "[CONFIG]\r\n"
            "Menu_Key = 116   ; my F4\r\n"
            "select_key=101\r\n"
            "back_key=8\r\n"
            "\r\n"
            "; the extras\r\n"
            "[extras]\r\n"
            "settings = YES\r\n"
            "all_parts=1\r\n"
            "menu_scale=105\r\n"
            "[other]\r\n"
            "menu_x=5\r\n");
  // Saved again, nothing has changed since: not a byte moves.
  const std::string saved = readFile(configPath());
  press(vk::Select);
  EXPECT_EQ(status(), "Settings saved.");
  EXPECT_EQ(readFile(configPath()), saved);
}

// ## The same safe file store as the setups: a read-only file is refused
// and stays; a link in the temporary file's place is never written through;
// a file gone since load is written whole, so the next load has it all.
TEST_F(SettingsTest, SavedThroughTheSafeFileStore)
{
  startWith(shippedWithSettings() + "log=1\n");
  openSettings();
  goTo("Wide Screen");
  press(vk::Right);
  const std::string before = readFile(configPath());
  chmod(configPath().c_str(), 0444);
  goTo("Save Settings");
  press(vk::Select);
  EXPECT_EQ(status(), "Could not save settings: TorvaneConfig.ini is read-only.");
  EXPECT_EQ(readFile(configPath()), before);
  const std::string log = readFile(gameDir() / "Torvane.log");
  EXPECT_NE(log.find("Could not save settings: TorvaneConfig.ini is read-only.\r\n"), std::string::npos) << log;
  chmod(configPath().c_str(), 0644);

  writeFile(gameDir() / "TorvaneSetups.ini", "; mine\n");
  fs::create_symlink("TorvaneSetups.ini", gameDir() / "TorvaneConfig.ini.tmp");
  press(vk::Select);
  EXPECT_EQ(status(), "Settings saved.");
  EXPECT_EQ(readFile(gameDir() / "TorvaneSetups.ini"), "; mine\n");
  EXPECT_NE(readFile(configPath()).find("\nwide_screen=1\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::symlink_status(gameDir() / "TorvaneConfig.ini.tmp")));

  fs::remove(configPath());
  press(vk::Select);
  EXPECT_EQ(status(), "Settings saved.");
  start();
  EXPECT_EQ(status(), std::nullopt);
  openSettings();
  EXPECT_EQ(texts().at(3), "Wide Screen       < On >");
  EXPECT_EQ(texts().at(10), "Log               < On >");
}

// ## A position the file holds out of range is shown clamped; a new size
// ## saved takes the position along as shown, so the file loads back to it.
TEST_F(SettingsTest, ANewSizeSavesThePositionShown)
{
  startWith(shippedWithSettings() + "menu_x=99999\n");
  openSettings();
  EXPECT_EQ(texts().at(1), "Menu Position     < 1010 >");
  goTo("Menu Size");
  press(vk::Left);
  EXPECT_EQ(highlighted(), "Menu Size         < 95 >");
  EXPECT_EQ(texts().at(1), "Menu Position     < 1010 >");
  goTo("Save Settings");
  press(vk::Select);
  ASSERT_EQ(status(), "Settings saved.");
  start();
  openSettings();
  EXPECT_EQ(texts().at(1), "Menu Position     < 1010 >");
  EXPECT_EQ(texts().at(2), "Menu Size         < 95 >");
}

// ## Game Pad turned on in Settings opens the menu on the file's
// controller_open at once, as a load with controller=1 would; a value that
// names no buttons says so and leaves the standard combination.
TEST_F(SettingsTest, GamePadTurnedOnTakesTheFilesCombination)
{
  auto opensWith = [&](const std::vector<sim::PadButton>& buttons) {
    padPressTogether(buttons);
    const bool opened = !title().empty();
    if (opened) press(vk::Menu);
    waitMs(600);
    return opened;
  };
  auto turnPadOn = [&] {
    openSettings();
    goTo("Game Pad");
    press(vk::Right);
    ASSERT_EQ(highlighted(), "Game Pad          < On >");
  };

  startWith(shippedWithSettings() + "controller_open=LB+Y\n");
  turnPadOn();
  press(vk::Back);
  press(vk::Back);
  waitMs(600);
  ASSERT_EQ(title(), "");
  EXPECT_FALSE(opensWith({sim::PadButton::RB, sim::PadButton::dpadRight}));
  EXPECT_TRUE(opensWith({sim::PadButton::LB, sim::PadButton::Y}));

  startWith(shippedWithSettings() + "controller_open=RB+\n");
  turnPadOn();
  EXPECT_EQ(status(), "controller_open: no such buttons; RB+DPAD_RIGHT opens the menu.");
  press(vk::Back);
  press(vk::Back);
  waitMs(600);
  EXPECT_TRUE(opensWith({sim::PadButton::RB, sim::PadButton::dpadRight}));
}

// ## Save Settings writes through a symbolic link in TorvaneConfig.ini's
// place, as editors do: the file it names changes and keeps its mode, and
// the link stays a link.
TEST_F(SettingsTest, SaveWritesThroughALink)
{
  writeFile(gameDir() / "mine.ini", shippedWithSettings());
  chmod((gameDir() / "mine.ini").c_str(), 0640);
  removeConfig();
  fs::create_symlink("mine.ini", configPath());
  start();
  openSettings();
  goTo("Wide Screen");
  press(vk::Right);
  goTo("Save Settings");
  press(vk::Select);
  EXPECT_EQ(status(), "Settings saved.");
  EXPECT_TRUE(fs::is_symlink(configPath()));
  EXPECT_EQ(fs::read_symlink(configPath()), "mine.ini");
  EXPECT_NE(readFile(gameDir() / "mine.ini").find("\nwide_screen=1\n"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat((gameDir() / "mine.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_FALSE(fs::exists(gameDir() / "mine.ini.tmp"));
}

} // namespace
