// The game's text in the stand-in's records: whatever bytes the game hands
// over, every record (dump, pretty print, native trace, web feed, picture)
// is made without an internal error; well-formed UTF-8 is kept as it is and
// a byte of no UTF-8 character is shown as \xNN.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menu_walk.h"
#include "sim/picture/screenshot.h"
#include "sim/scripthost/script_host.h"
#include "sim/tool/pretty.h"
#include "sim/tool/web/feed.h"

namespace {

// The drawn texts of a dump's frame.
std::vector<std::string> textsOf(const nlohmann::json& record)
{
  std::vector<std::string> texts;
  for (const nlohmann::json& draw : record.at("draws"))
    if (draw.at("kind") == "text") texts.push_back(draw.at("text").get<std::string>());
  return texts;
}

bool has(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// ## A spoiler named with a broken byte and one in Japanese, drawn as rows
// of the Spoiler menu with part_names: each record shows the broken byte
// escaped and the Japanese as it is.
TEST_F(MenuTest, BrokenTextIsRecordedEscaped)
{
  std::ofstream(configPath(), std::ios::app) << "\n[extras]\npart_names=1\n";
  start("default", TORVANE_PLUGIN_PATH, [](sim::SessionOptions& options) {
    sim::Vehicle& car = options.presets.at("default");
    car.modCounts[0] = 2;
    car.mods[0] = 0;
    car.modNames[0] = {"Ж\xD0 Wing", "カーボンウイング"};
  });
  openSub("Spoiler");
  ASSERT_EQ(highlighted(), "Ж\xD0 Wing [SELECTED]") << "the game's bytes reach the screen untouched";
  const std::string escaped = "Ж\\xD0 Wing [SELECTED]";

  std::ostringstream trace;
  session().host().setTrace(&trace);
  waitFrames(1);
  session().host().setTrace(nullptr);
  bool traced = false;
  std::istringstream lines(trace.str());
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json call;
    ASSERT_NO_THROW(call = nlohmann::json::parse(line)) << line;
    for (const nlohmann::json& arg : call.at("args")) traced |= arg == escaped;
  }
  EXPECT_TRUE(traced) << "the caption's native call, escaped";

  sim::FrameFeed feed;
  nlohmann::json message;
  ASSERT_NO_THROW(message = nlohmann::json::parse(feed.next(session(), {}, "")));
  EXPECT_TRUE(has(textsOf(message), escaped));
  EXPECT_TRUE(has(textsOf(message), "カーボンウイング"));

  const nlohmann::ordered_json record = session().dump();
  std::string line;
  ASSERT_NO_THROW(line = record.dump());
  const std::vector<std::string> dumped = textsOf(nlohmann::json::parse(line));
  EXPECT_TRUE(has(dumped, escaped));
  EXPECT_TRUE(has(dumped, "カーボンウイング"));
  EXPECT_TRUE(has(record.at("vehicle").at("modNames").at("0").get<std::vector<std::string>>(), "Ж\\xD0 Wing"));

  std::ostringstream pretty;
  sim::ScreenPrinter printer(pretty);
  printer.dump(record);
  EXPECT_NE(pretty.str().find("> " + escaped), std::string::npos) << pretty.str();

  const sim::Image picture = sim::renderScreen(game().lastFrame(), 1280, 720);
  EXPECT_EQ(picture.width, 1280);
}

} // namespace
