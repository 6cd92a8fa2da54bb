// The static page's switches: the on/off lines of [extras] as the plug-in
// takes them, and a switch written as Save Settings writes a key.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sim/drive/extras_switches.h"

namespace {

std::string shippedConfig()
{
  std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/TorvaneConfig.ini", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> shown(const std::string& config)
{
  std::vector<std::string> switches;
  for (const sim::ExtraSwitchLine& line : sim::extrasSwitches(config))
    switches.push_back(line.name + (line.on ? "=on" : "=off"));
  return switches;
}

// ## The shipped file shows a switch per on/off extra, each off and named
// ## by the comment above it; the page reads a file as the plug-in does.
TEST(ExtrasSwitchesTest, ShowTheLinesThePlugInTakes)
{
  const std::vector<sim::ExtraSwitchLine> shipped = sim::extrasSwitches(shippedConfig());
  ASSERT_FALSE(shipped.empty());
  for (const sim::ExtraSwitchLine& line : shipped) {
    EXPECT_FALSE(line.on) << line.name;
    EXPECT_NE(line.about.find(line.name + "=1"), std::string::npos) << line.name << ": " << line.about;
  }

  struct Case {
    const char* config;
    std::vector<std::string> switches;
  };
  const Case cases[] = {
      // inih takes the name between the brackets as it stands.
      {"[ extras ]\nall_parts=1\n", {}},
      {"[EXTRAS]\nAll_Parts = Yes ; remark\r\n", {"all_parts=on"}},
      // The first set line counts; a commented-out one only until a set one.
      {"[extras]\n;log=1\nlog=0\nlog=1\n", {"log=off"}},
      {"[extras]\n;wide_screen=1\nmenu_x=40\ncontroller_open=LB+Y\n", {"wide_screen=off"}},
      {"[config]\nall_parts=1\n[extras]\n  ;settings=1\nsettings=maybe\n", {"settings=off"}},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.config), c.switches) << c.config;
}

// ## A switch turned on or off changes its one line, as Save Settings
// ## would; every other byte stays.
TEST(ExtrasSwitchesTest, SwitchWritesItsLineAlone)
{
  const std::string shipped = shippedConfig();
  const std::string on = sim::withExtraSwitched(shipped, "log", true);
  std::string expected = shipped;
  expected.replace(expected.find("\n;log=1"), 7, "\nlog=1");
  EXPECT_EQ(on, expected);
  EXPECT_EQ(shown(on), shown(expected));
  const std::string off = sim::withExtraSwitched(on, "log", false);
  expected.replace(expected.find("\nlog=1"), 6, "\nlog=0");
  EXPECT_EQ(off, expected);
  EXPECT_EQ(sim::withExtraSwitched("[extras]\r\nall_parts=1\r\n", "all_parts", false), "[extras]\r\nall_parts=0\r\n");
}

} // namespace
