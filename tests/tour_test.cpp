// The shipped tour script: torvane-sim run reaches every menu from the main
// menu, and what each menu did is on the vehicle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/game/game.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The caption of the first title row of a dump; empty when no menu is drawn.
std::string titleOf(const json& dump)
{
  const json& draws = dump.at("draws");
  for (std::size_t i = 0; i + 1 < draws.size(); ++i)
    if (draws[i].at("kind") == "text" && draws[i + 1].at("kind") == "rect" &&
        draws[i + 1].at("color") == json({0, 0, 0, 255}))
      return draws[i].at("text").get<std::string>();
  return "";
}

// ## Every menu is reached in turn, and the steps taken in them stay.
TEST(TourTest, ReachesEveryMenu)
{
  std::string pattern = (fs::temp_directory_path() / "torvane-tour-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path gameDir = pattern;
  fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "TorvaneConfig.ini", gameDir / "TorvaneConfig.ini");
  const std::string command = std::string("'") + TORVANE_SIM_PATH + "' run --game-dir '" + gameDir.string() + "' '" +
                              (fs::path(TORVANE_SOURCE_DIR) / "scenarios" / "tour.tvs").string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[65536];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  fs::remove_all(gameDir);
  ASSERT_EQ(status, 0) << out;

  std::vector<json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) dumps.push_back(json::parse(line));
  std::vector<std::string> titles;
  for (const json& dump : dumps) titles.push_back(titleOf(dump));
  const std::vector<std::string> expected = {
      "Torvane v0.8", "Armor",      "Lights",    "Headlights", "Underglow", "Underglow Color",
      "Livery",       "Paint",      "Primary",   "Secondary",  "Extra",     "Edit Plate",
      "Plate Style",  "Edit Plate", "Turbo",     "Wheels",     "Wheel Type", "Wheel Accessories",
      "Smoke Color",  "Window Tint", "Torvane v0.8", ""};
  ASSERT_EQ(titles, expected);

  // Before Max Out & Random Look changes the look at random.
  const json& car = dumps.at(19).at("vehicle");
  EXPECT_EQ(car.at("toggles").at("22"), true) << "xenon kept";
  EXPECT_EQ(car.at("underglow").at("2"), true) << "front underglow";
  EXPECT_EQ(car.at("underglowColor"), json({254, 255, 255}));
  EXPECT_EQ(car.at("primaryColor"), json({201, 30, 30}));
  EXPECT_EQ(car.at("secondaryColor"), json({19, 20, 20}));
  EXPECT_EQ(car.at("pearlescent"), 6);
  EXPECT_EQ(car.at("plateStyle"), 1);
  EXPECT_EQ(car.at("plateText"), "AB");
  EXPECT_EQ(car.at("wheelCategory"), 1);
  EXPECT_EQ(car.at("tyresCanBurst"), false);
  EXPECT_EQ(car.at("toggles").at("20"), true) << "tyre smoke";
  EXPECT_EQ(car.at("smokeColor"), json({254, 255, 255}));

  // At the 1280x720 the game reports, every caption of every menu, the
  // 25-character value and [SELECTED] rows and the "Wheel Accessories"
  // title included, ends inside its 250-pixel band by the game's measure.
  std::size_t longest = 0;
  for (const json& dump : dumps) {
    const json& draws = dump.at("draws");
    for (std::size_t i = 0; i + 1 < draws.size(); ++i) {
      const json &text = draws[i], &band = draws[i + 1];
      if (text.at("kind") != "text" || band.at("kind") != "rect") continue;
      const std::string caption = text.at("text");
      const double width = caption.size() * double(sim::Game::kCharWidthPerScale) * text.at("scale").get<double>();
      const double bandRight = band.at("x").get<double>() + band.at("w").get<double>() / 2;
      EXPECT_LE((text.at("x").get<double>() + width) * 1280, bandRight * 1280) << '"' << caption << '"';
      longest = std::max(longest, caption.size());
    }
  }
  EXPECT_EQ(longest, 25u) << "the longest captions were not on the way";
}

} // namespace
