// Torvane.log ([extras] log=1): what the plug-in read and did not understand,
// each error of the files it writes, start and unload; bounded in size, and
// never written without the key.
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/log.h"
#include "saved_setups_fixture.h"

namespace {

using namespace setups_test;

class LogTest : public SavedSetupsTest {
 protected:
  fs::path logPath() const { return gameDir() / "Torvane.log"; }

  // The log's lines without their tick stamps; each must end in CR LF.
  std::vector<std::string> logLines()
  {
    std::vector<std::string> lines;
    const std::string bytes = readFile(logPath());
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      EXPECT_NE(end, std::string::npos) << "a line without CR LF";
      if (end == std::string::npos) break;
      const std::string line = bytes.substr(at, end - at);
      const std::size_t stamp = line.find(" ms: ");
      lines.push_back(stamp == std::string::npos ? line : line.substr(stamp + 5));
      at = end + 2;
    }
    return lines;
  }

  // In the open list of slots: into slot 1, whose problem is said, and back.
  void visitSlotOne()
  {
    press(vk::Select);
    press(vk::Back);
  }
};

const std::string kUnreadable = "; mine\n[setup1]\nmodel=\"x\"\n";
const std::string kUnreadableReason =
    "Setup 1 is unreadable: TorvaneSetups.ini line 2: the section lacks armor.";

// ## Without log=1 no Torvane.log is ever written, whatever goes wrong.
TEST_F(LogTest, NeverWrittenWithoutTheKey)
{
  for (const std::string extras : {"", "log=0\n", "log=no\n", "log=2\n"}) {
    SCOPED_TRACE(extras);
    writeConfig(kConfigWithSetups + "all_parts=maybe\n" + extras);
    writeFile(setupsPath(), kUnreadable);
    start();
    openSavedSetups();
    visitSlotOne();
    chmod(setupsPath().c_str(), 0444);
    enterSlot(1);
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini is read-only.");
    chmod(setupsPath().c_str(), 0644);
    start();  // unloads the plug-in and loads it again
    EXPECT_FALSE(fs::exists(logPath()));
  }
}

// ## With log=1: the start and version, the configuration read and what was
// not understood, each file error as the status text said it, and the
// unload; the next start adds to the same file.
TEST_F(LogTest, SaysWhatHappened)
{
  const std::string config = kConfigWithSetups + "all_parts=maybe\nlog=1\n";
  writeConfig(config + "not a key line\n");
  const std::string badLine = "TorvaneConfig.ini line " + std::to_string(std::count(config.begin(), config.end(), '\n') + 1) +
                              " (the first such) is no section, key or comment, and is passed over";
  writeFile(setupsPath(), kUnreadable);
  start();
  openSavedSetups();
  visitSlotOne();
  chmod(setupsPath().c_str(), 0444);
  enterSlot(1);
  runSlotRow(kSave);
  start();
  const std::string version = std::string("Torvane ") + TORVANE_VERSION + " started";
  const std::string read =
      "TorvaneConfig.ini read: menu_key=115 select_key=101 up_key=104 down_key=98 left_key=100 right_key=102 "
      "back_key=96 all_parts=0 part_names=0 wide_screen=0 saved_setups=1 workshop=0 controller=0 block_game_keys=0 log=1 settings=0 "
      "menu_x=20 menu_scale=100";
  const std::vector<std::string> expected = {
      version,
      read,
      badLine,
      "TorvaneConfig.ini: all_parts=maybe is not understood and stays off (write 1 or 0).",
      kUnreadableReason,
      kUnreadableReason,
      "Could not save setup 1: TorvaneSetups.ini is read-only.",
      "Torvane unloaded",
      version,
      read,
      badLine,
      "TorvaneConfig.ini: all_parts=maybe is not understood and stays off (write 1 or 0).",
  };
  EXPECT_EQ(logLines(), expected);
  chmod(setupsPath().c_str(), 0644);
}

// ## Bounded: a log past 60 KB at start is begun afresh; a run stops adding
// at 64 KB, with one line that says so.
TEST_F(LogTest, BoundedInSize)
{
  writeConfig(kConfigWithSetups + "log=1\n");
  writeFile(logPath(), std::string(kLogRestart + 1, 'x') + "\r\n");
  start();
  EXPECT_EQ(logLines().at(0), std::string("Torvane ") + TORVANE_VERSION + " started");

  // Room left for the unload line the run started above adds.
  const std::string old(kLogRestart - 200, 'o');
  writeFile(logPath(), old + "\r\n");
  writeFile(setupsPath(), kUnreadable);
  start();
  openSavedSetups();
  for (int i = 0; i < 60; ++i) visitSlotOne();
  const std::string bytes = readFile(logPath());
  EXPECT_EQ(bytes.rfind(old + "\r\n", 0), 0u) << "kept below the restart size";
  EXPECT_LE(bytes.size(), kLogLimit + 200);
  const std::vector<std::string> lines = logLines();
  EXPECT_EQ(lines.back(), "Torvane.log is full: nothing more is written until the game starts its scripts again");
  for (int i = 0; i < 3; ++i) visitSlotOne();
  EXPECT_EQ(readFile(logPath()), bytes) << "nothing after the full line";
}

} // namespace
