// torvane-sim chaos as a developer runs it: against a plug-in with a planted
// fault it must find the fault, cut it down and write a replay that shows it;
// against the real plug-in the same replay and a bounded run find nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "sim/drive/temp_folder.h"
#include "support/run_sim.h"

namespace {

namespace fs = std::filesystem;

using support::Outcome;

class ChaosTest : public ::testing::Test {
 protected:
  // torvane-sim chaos with these arguments; its output and its notes in one text.
  Outcome chaos(std::vector<std::string> args) const
  {
    args.insert(args.begin(), {TORVANE_SIM_PATH, "chaos"});
    Outcome outcome = support::runSim(args, {dir_});
    outcome.out += outcome.err;
    return outcome;
  }

  sim::TempFolder folder_{"torvane-chaos-test"};
  const fs::path dir_ = folder_.path();
};

// What the player does in a replay: its commands but comments, waits and
// "dump".
int actionCount(const fs::path& replay)
{
  std::ifstream in(replay);
  int count = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line != "dump" && line.rfind("wait ", 0) != 0) ++count;
  return count;
}

// A run against a plug-in with a planted fault: it fails with the check's
// message, and the replay it wrote is returned (empty when there is none).
fs::path foundFault(const Outcome& found, const std::string& message, const fs::path& dir)
{
  EXPECT_EQ(found.status, 1) << found.out;
  EXPECT_NE(found.out.find(message), std::string::npos) << found.out;
  std::smatch seed;
  if (!std::regex_search(found.out, seed, std::regex("seed ([0-9]+): fault"))) return {};
  const fs::path replay = dir / ("chaos-" + seed[1].str()) / "replay.tvs";
  return fs::exists(replay) ? replay : fs::path();
}

// ## Choice menus that forget the committed option on back (the planted
// ## fault, a build-time switch of the shared choice mechanic) are found,
// ## cut down to a handful of commands, and replayed: it fails again on the
// ## faulty plug-in and passes on the real one.
TEST_F(ChaosTest, FindsAForgottenRestoreAndWritesAReplayThatShowsIt)
{
  const Outcome found = chaos({"--seed", "1", "--frames", "2000000", "--plugin", FORGETFUL_PLUGIN_PATH, "--out", dir_.string()});
  const fs::path replay = foundFault(found, "restore: the ", dir_);
  ASSERT_FALSE(replay.empty()) << found.out;
  // Open the menu, reach a choice menu, open it, move, back: a few actions at most.
  EXPECT_LE(actionCount(replay), 8) << found.out;

  const Outcome again = chaos({"--replay", replay.string(), "--plugin", FORGETFUL_PLUGIN_PATH});
  EXPECT_EQ(again.status, 1) << again.out;
  EXPECT_NE(again.out.find("restore: the "), std::string::npos) << again.out;

  const Outcome real = chaos({"--replay", replay.string(), "--plugin", TORVANE_PLUGIN_PATH});
  EXPECT_EQ(real.status, 0) << real.out;
  EXPECT_NE(real.out.find("no fault"), std::string::npos) << real.out;
}

// ## A plug-in whose Save Settings writes only the first key changed (a
// ## planted fault) is found by loading a saved file back; the replay
// ## passes on the real plug-in.
TEST_F(ChaosTest, FindsASaveThatLoadsBackOtherwise)
{
  const Outcome found = chaos({"--seed", "1", "--frames", "2000000", "--plugin", CARELESS_PLUGIN_PATH, "--out", dir_.string()});
  const fs::path replay = foundFault(found, "settings: the saved file loads back", dir_);
  ASSERT_FALSE(replay.empty()) << found.out;
  const Outcome real = chaos({"--replay", replay.string(), "--plugin", TORVANE_PLUGIN_PATH});
  EXPECT_EQ(real.status, 0) << real.out;
}

// ## A bounded run of the real plug-in: many setups, choices checked, no fault.
TEST_F(ChaosTest, FindsNothingWrongWithThePlugIn)
{
  const Outcome run = chaos({"--seed", "1000", "--frames", "600000", "--plugin", TORVANE_PLUGIN_PATH, "--out", dir_.string()});
  EXPECT_EQ(run.status, 0) << run.out;
  std::smatch checked;
  ASSERT_TRUE(std::regex_search(run.out, checked, std::regex("([0-9]+) choice restores checked, [0-9]+ settings saved \\([0-9]+ loaded back\\), no fault"))) << run.out;
  // A run that never left a choice menu would have proved nothing.
  EXPECT_GT(std::stoi(checked[1].str()), 3) << run.out;
  std::smatch saved;
  ASSERT_TRUE(std::regex_search(run.out, saved, std::regex("([0-9]+) settings saved \\(([0-9]+) loaded back\\)"))) << run.out;
  EXPECT_GT(std::stoi(saved[2].str()), 0) << "no saved settings were loaded back: " << run.out;
}

// ## Sessions with saved setups on save, apply and delete setups among
// everything else, and every check still holds.
TEST_F(ChaosTest, SavedSetupsSessionsHoldEveryCheck)
{
  const Outcome run = chaos({"--seed", "2000", "--frames", "300000", "--saved-setups", "--plugin", TORVANE_PLUGIN_PATH, "--out",
                            dir_.string()});
  EXPECT_EQ(run.status, 0) << run.out;
  std::smatch counts;
  ASSERT_TRUE(std::regex_search(
      run.out, counts, std::regex("([0-9]+) choice restores checked, ([0-9]+) sessions wrote TorvaneSetups.ini, [0-9]+ settings saved \\([0-9]+ loaded back\\), no fault")))
      << run.out;
  EXPECT_GT(std::stoi(counts[1].str()), 3) << run.out;
  // Sessions that never reached the slots would have proved nothing of them.
  EXPECT_GT(std::stoi(counts[2].str()), 0) << run.out;
}

// ## Sessions with the pad on press its buttons among the keys, with the
// game's keys blocked and other open combinations at random, and every
// check still holds.
TEST_F(ChaosTest, PadSessionsHoldEveryCheck)
{
  const Outcome run =
      chaos({"--seed", "3000", "--frames", "300000", "--pad", "--plugin", TORVANE_PLUGIN_PATH, "--out", dir_.string()});
  EXPECT_EQ(run.status, 0) << run.out;
  std::smatch checked;
  ASSERT_TRUE(std::regex_search(run.out, checked, std::regex("([0-9]+) choice restores checked, [0-9]+ settings saved \\([0-9]+ loaded back\\), no fault"))) << run.out;
  EXPECT_GT(std::stoi(checked[1].str()), 3) << run.out;
}

// ## A marked row whose caption is cut ("Skirt...83642 [SELECTED]", "Front
// Bu... 12 [SELECTED]") is read as the variant it stands for, or as unknown,
// never as another: this seed once reported a restore fault that was none.
TEST_F(ChaosTest, CutCaptionsAreReadAsTheirVariant)
{
  const Outcome run = chaos({"--seed", "430194", "--frames", "7500", "--saved-setups", "--pad", "--plugin",
                             TORVANE_PLUGIN_PATH, "--out", dir_.string()});
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST_F(ChaosTest, RefusesAFileThatIsNoReplay)
{
  std::ofstream(dir_ / "plain.tvs") << "tap F4\n";
  const Outcome bad = chaos({"--replay", (dir_ / "plain.tvs").string()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("plain.tvs:1: no \"# chaos-setup:\" line"), std::string::npos) << bad.out;
}

} // namespace
