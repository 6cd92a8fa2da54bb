// torvane-sim run, as a user calls it: the built binary, its exit status,
// what it prints and the trace it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/drive/temp_folder.h"
#include "sim/game/controls.h"
#include "support/run_sim.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using support::lines;
using support::Outcome;
using support::readFile;

// A folder of files for one test: the game folder (with the shipped
// configuration), scripts and preset files.
class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    fs::create_directory(gameDir());
    fs::copy_file(fs::path(TORVANE_SOURCE_DIR) / "TorvaneConfig.ini", gameDir() / "TorvaneConfig.ini");
  }

  fs::path gameDir() const { return dir_ / "game"; }
  fs::path file(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // Runs "torvane-sim run --game-dir GAME" with these further arguments.
  Outcome sim(const std::vector<std::string>& args, const fs::path& input = "/dev/null") const {
    std::vector<std::string> all = {TORVANE_SIM_PATH, "run", "--game-dir", gameDir().string()};
    all.insert(all.end(), args.begin(), args.end());
    return spawn(all, input);
  }
  // Runs torvane-sim with exactly these arguments, standard input from the
  // file `input` (or nothing).
  Outcome spawn(const std::vector<std::string>& args, const fs::path& input = "/dev/null") const {
    return support::runSim(args, {dir_, {}, input});
  }

  // Runs a script and returns its dump lines, parsed; fails on any error.
  std::vector<json> dumps(const std::string& script, std::vector<std::string> options = {}) const {
    options.push_back(file("script.tvs", script).string());
    Outcome outcome = sim(options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::vector<json> result;
    for (const std::string& line : lines(outcome.out)) result.push_back(json::parse(line));
    return result;
  }

  sim::TempFolder folder_{"torvane-cli"};
  const fs::path dir_ = folder_.path();
};

// ## Every mistake a user can make is named, with file and line, before
// anything runs, and exits 2.
TEST_F(CliTest, UserErrorsNameTheirPlaceAndExitTwo) {
  const std::string goodPresets = R"({"presets": [{"name": "plain"}]})";
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::string script;
    std::string presets;  // written to presets.json and passed with --vehicles when not empty
    std::string expected; // in stderr; SCRIPT and PRESETS stand for the file paths
  };
  const std::vector<Case> cases = {
      {"unknown option", {"--nope"}, "dump\n", "", "unknown option --nope"},
      {"option without value", {"--fps="}, "dump\n", "", "--fps: expected a number"},
      {"flag with value", {"--pretty=yes"}, "dump\n", "", "--pretty takes no value"},
      {"zero fps", {"--fps", "0"}, "dump\n", "", "--fps: must be above 0"},
      {"bad resolution", {"--resolution", "1920"}, "dump\n", "", "--resolution: expected WxH"},
      {"bad display", {"--display", "0x720"}, "dump\n", "", "--display: must be above 0"},
      {"bad start tick", {"--start-tick", "-5"}, "dump\n", "", "--start-tick: expected a number"},
      {"unknown vehicle", {"--vehicle", "tank"}, "dump\n", "", "unknown preset \"tank\""},
      {"two scripts", {"other.tvs"}, "dump\n", "", "give exactly one SCRIPT"},
      {"short option", {"-v"}, "dump\n", "", "unknown option -v"},
      {"picture not named .png", {}, "dump\nscreenshot out.jpg\n", "", "SCRIPT:2: screenshot writes PNG pictures"},
      {"repeat without count", {}, "repeat tap F4\n", "", "SCRIPT:1: repeat: expected a count"},
      {"repeat zero times", {}, "repeat 0 tap F4\n", "", "SCRIPT:1: repeat: expected a count"},
      {"repeat without commands", {}, "dump\nrepeat 3\n", "", "SCRIPT:2: usage: repeat N COMMAND; COMMAND; ..."},
      {"repeat with an empty command", {}, "repeat 3 tap F4;; wait 1f\n", "", "SCRIPT:1: repeat: an empty command"},
      {"repeat ending in a semicolon", {}, "repeat 3 tap F4;\n", "", "SCRIPT:1: repeat: nothing after the last"},
      {"bad command in a repeat", {}, "dump\nrepeat 2 tap F4; wait 10\n", "", "SCRIPT:2: bad duration \"10\""},
      {"repeat in a repeat", {}, "repeat 2 repeat 2 dump\n", "", "SCRIPT:1: repeat: a repeat cannot hold another"},
      {"unknown command", {}, "dump\ntap F4\njump\n", "", "SCRIPT:3: unknown command \"jump\""},
      {"unknown key", {}, "# comment\n\ntap F25\n", "", "SCRIPT:3: unknown key \"F25\""},
      {"duration without unit", {}, "wait 10\n", "", "SCRIPT:1: bad duration \"10\""},
      {"missing argument", {}, "dump\nhold F4\n", "", "SCRIPT:2: usage: hold KEY DURATION"},
      {"extra argument", {}, "tap F4 F5\n", "", "SCRIPT:1: usage: tap KEY"},
      {"bad switch", {}, "dead yes\n", "", "SCRIPT:1: expected on or off"},
      {"unknown pad button", {}, "dump\npad tap C\n", "", "SCRIPT:2: unknown pad button \"C\" (buttons: A, B, X, Y"},
      {"pad button twice", {}, "pad down RB+RB\n", "", "SCRIPT:1: pad button RB named twice"},
      {"pad combination ending in +", {}, "pad up RB+\n", "", "SCRIPT:1: unknown pad button \"\""},
      {"unknown pad verb", {}, "pad press A\n", "", "SCRIPT:1: pad: expected tap, hold, down or up, not \"press\""},
      {"pad hold without duration", {}, "wait 1f\npad hold A\n", "", "SCRIPT:2: usage: pad tap|down|up"},
      {"pad tap with a duration", {}, "pad tap A 10f\n", "", "SCRIPT:1: usage: pad tap|down|up"},
      {"pad hold with a bad duration", {}, "pad hold A 10\n", "", "SCRIPT:1: bad duration \"10\""},
      {"pad in a repeat", {}, "repeat 2 pad tap A; pad tap Q\n", "", "SCRIPT:1: unknown pad button \"Q\""},
      {"unknown preset in script", {}, "enter tank\n", "", "SCRIPT:1: unknown vehicle preset \"tank\""},
      {"no vehicle to get back into", {"--vehicle", "none"}, "wait 1f\nenter\n", "",
       "SCRIPT:2: there is no vehicle to get back into"},
      {"preset syntax", {}, "dump\n", "{\"presets\": [\n  {\"name\": \"a\",\n   \"livery\": 2,,\n}]}", "PRESETS:3: "},
      {"preset unknown field", {}, "dump\n", "{\"presets\": [\n {\"name\": \"a\"},\n {\"name\": \"b\",\n  \"spoiler\": 2}]}",
       "PRESETS:4: preset \"b\": field \"spoiler\" is not a vehicle field"},
      {"preset wrong type", {}, "dump\n", "{\"presets\": [{\"name\": \"a\",\n  \"primaryColor\": [1, 2]}]}",
       "PRESETS:2: preset \"a\": field \"primaryColor\" must be [red, green, blue]"},
      {"preset bad mod type", {}, "dump\n", "{\"presets\": [{\"name\": \"a\",\n\n  \"mods\": {\"19\": 1}}]}",
       "PRESETS:3: preset \"a\": field \"mods.19\""},
      {"preset without name", {}, "dump\n", "{\"presets\": [{\"livery\": 1}]}", "PRESETS:1: preset 1 needs a \"name\""},
      {"preset unknown base", {}, "dump\n", "{\"presets\": [{\"name\": \"a\", \"base\": \"b\"}]}",
       "unknown base preset \"b\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path script = file("script.tvs", c.script);
    std::vector<std::string> args = c.options;
    std::string expected = c.expected;
    if (!c.presets.empty()) {
      fs::path presets = file("presets.json", c.presets);
      args.insert(args.end(), {"--vehicles", presets.string()});
      if (expected.rfind("PRESETS", 0) == 0) expected.replace(0, 7, presets.string());
    }
    if (expected.rfind("SCRIPT", 0) == 0) expected.replace(0, 6, script.string());
    args.push_back(script.string());
    Outcome outcome = sim(args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(expected), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.rfind("torvane-sim: ", 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.out, "") << "nothing runs before the whole input is checked";
  }
}

// ## A bad command line is one line and a pointer to the help, not the
// whole help burying it.
TEST_F(CliTest, UsageErrorsAreOneLineAndTheHelpHint) {
  const std::string hint = "\nTry 'torvane-sim --help'.\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{}, "torvane-sim: no command given (run, play, web, chaos)"},
      {{"fly"}, "torvane-sim: unknown command \"fly\" (run, play, web, chaos)"},
      {{"run"}, "torvane-sim: run needs a SCRIPT (a file, or - for standard input)"},
      {{"run", "-v", "x.tvs"}, "torvane-sim: unknown option -v"},
      {{"run", "--fps", "x.tvs"}, "torvane-sim: --fps: expected a number up to 1000000, not \"x.tvs\""},
      {{"play", "x.tvs"}, "torvane-sim: play takes no SCRIPT, only options"},
      {{"web", "x.tvs"}, "torvane-sim: web takes no SCRIPT, only options"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {TORVANE_SIM_PATH};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome outcome = spawn(args);
    EXPECT_EQ(outcome.status, 2) << c.err;
    EXPECT_EQ(outcome.err, c.err + hint);
    EXPECT_EQ(outcome.out, "");
  }
}

// ## A file that cannot be used is named with the system's reason, and the
// run exits 2 without output.
TEST_F(CliTest, MissingFilesAndPluginExitTwo) {
  fs::path script = file("script.tvs", "dump\n");
  const std::string absent = (dir_ / "absent").string(), folder = dir_.string();
  const struct {
    std::vector<std::string> args;
    std::string err;  // the whole first line
  } cases[] = {
      {{absent + ".tvs"}, absent + ".tvs: cannot open the script: No such file or directory"},
      {{folder}, folder + ": cannot open the script: Is a directory"},
      {{"--vehicles", absent + ".json", script.string()},
       absent + ".json: cannot open the preset file: No such file or directory"},
      {{"--vehicles", folder, script.string()}, folder + ": cannot open the preset file: Is a directory"},
      {{"--trace", absent + "/trace.jsonl", script.string()},
       "--trace: cannot write " + absent + "/trace.jsonl: No such file or directory"},
  };
  for (const auto& c : cases) {
    Outcome outcome = sim(c.args);
    EXPECT_EQ(outcome.status, 2) << c.err;
    EXPECT_EQ(outcome.err, "torvane-sim: " + c.err + "\n");
    EXPECT_EQ(outcome.out, "");
  }

  Outcome noPlugin = sim({"--plugin", (dir_ / "absent.so").string(), script.string()});
  EXPECT_EQ(noPlugin.status, 2);
  EXPECT_EQ(noPlugin.err.rfind("torvane-sim: ", 0), 0u) << noPlugin.err;
  EXPECT_NE(noPlugin.err.find("absent.so"), std::string::npos) << noPlugin.err;

  Outcome noCommand = spawn({TORVANE_SIM_PATH});
  EXPECT_EQ(noCommand.status, 2);
  Outcome help = spawn({TORVANE_SIM_PATH, "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: torvane-sim run"), std::string::npos);
  Outcome version = spawn({TORVANE_SIM_PATH, "run", "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("torvane-sim ") + TORVANE_VERSION + "\n");
}

// ## "-" reads the script from standard input; a UTF-8 byte-order mark, as
// Windows editors write it, starts a script or a preset file unseen.
TEST_F(CliTest, ScriptFromStandardInputAndByteOrderMarks) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string script = "tap F4\nwait 400ms\ntap NUMPAD2\nwait 200ms\ndump\n";
  std::vector<json> fromFile = dumps(script);
  ASSERT_EQ(fromFile.size(), 1u);
  EXPECT_EQ(fromFile[0]["draws"][2]["text"], "2/25") << "the menu opened and moved";

  Outcome piped = sim({"-"}, file("piped.tvs", script));
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(json::parse(piped.out), fromFile[0]);
  Outcome badPipe = sim({"-"}, file("bad.tvs", "dump\njump\n"));
  EXPECT_EQ(badPipe.status, 2);
  EXPECT_EQ(badPipe.err.rfind("torvane-sim: <stdin>:2: unknown command \"jump\"", 0), 0u) << badPipe.err;

  EXPECT_EQ(dumps(bom + script), fromFile);
  fs::path presets = file("presets.json", bom + R"({"presets": [{"name": "plain", "livery": 3}]})");
  std::vector<json> withPresets = dumps("dump\n", {"--vehicles", presets.string(), "--vehicle", "plain"});
  ASSERT_EQ(withPresets.size(), 1u);
  EXPECT_EQ(withPresets[0]["vehicle"]["livery"], 3);
  // The mark is no part of the first line, and lines are counted as before.
  Outcome marked = sim({file("marked.tvs", bom + "dump\njump\n").string()});
  EXPECT_NE(marked.err.find("marked.tvs:2: unknown command \"jump\""), std::string::npos) << marked.err;
}

// ## "repeat N COMMAND; COMMAND" runs exactly what the commands written out
// N times run.
TEST_F(CliTest, RepeatRunsItsCommandsNTimes) {
  std::string written = "tap F4\nwait 400ms\n";
  for (int i = 0; i < 3; ++i) written += "tap NUMPAD2\nwait 200ms\ndump\n";
  std::vector<json> expected = dumps(written);
  std::vector<json> repeated = dumps("tap F4\nwait 400ms\nrepeat 3 tap NUMPAD2 ;wait 200ms;   dump # down three rows\n");
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(repeated, expected);
  EXPECT_EQ(expected[2]["draws"][2]["text"], "4/25");
}

// ## A plug-in that breaks the host protocol fails the run with exit 1 and
// the stand-in's message, at the script line where it happened; the unknown
// hash is printed.
TEST_F(CliTest, ProtocolErrorExitsOne) {
  fs::path script = file("script.tvs", "wait 2f\ndump\nwait 5f\ndump\n");
  setenv("TORVANE_FAULT", "unknown-hash", 1);
  Outcome run = sim({"--plugin", FAULTY_PLUGIN_PATH, script.string()});
  unsetenv("TORVANE_FAULT");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("unknown native 0x0123456789ABCDEF"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("script.tvs:"), std::string::npos) << run.err;
}

// ## A dump line holds the display list, the sounds since the last dump,
// the player and the vehicle sat in or last left.
TEST_F(CliTest, DumpLinesCarryScreenSoundsPlayerAndVehicle) {
  std::vector<json> out = dumps("tap F4\nwait 400ms\ndump\nleave\nwait 100ms\ndump\n");
  ASSERT_EQ(out.size(), 2u);
  const json& open = out[0];
  for (const char* key : {"frame", "tick", "draws", "sounds", "player", "vehicle"}) EXPECT_TRUE(open.contains(key)) << key;
  EXPECT_EQ(open["tick"].get<std::uint32_t>() - 100000u, open["frame"].get<std::uint32_t>() * 1000u / 60u);

  const json& draws = open["draws"];
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[0]["kind"], "text");
  EXPECT_EQ(draws[0]["text"], "Torvane v0.8");
  for (const char* key : {"x", "y", "font", "scale", "color", "centre"}) EXPECT_TRUE(draws[0].contains(key)) << key;
  EXPECT_EQ(draws[1]["kind"], "rect");
  for (const char* key : {"x", "y", "w", "h", "color"}) EXPECT_TRUE(draws[1].contains(key)) << key;
  EXPECT_EQ(draws[1]["color"], json({0, 0, 0, 255}));

  EXPECT_EQ(open["sounds"], json({"SELECT"}));
  EXPECT_EQ(open["player"], json({{"inVehicle", true}, {"dead", false}, {"arrested", false}}));
  const json& vehicle = open["vehicle"];
  for (const char* key : {"handle", "preset", "modKit", "mods", "modCounts", "toggles", "windowTint", "wheelCategory",
                          "livery", "liveryCount", "plateStyle", "plateText", "primaryColor", "secondaryColor",
                          "pearlescent", "secondExtra", "smokeColor", "tyresCanBurst", "underglow", "underglowColor",
                          "damaged"})
    EXPECT_TRUE(vehicle.contains(key)) << key;
  EXPECT_EQ(vehicle["preset"], "default");
  EXPECT_EQ(vehicle["mods"].size(), 18u);
  EXPECT_EQ(vehicle["toggles"].size(), 3u);
  EXPECT_TRUE(vehicle["modKit"]) << "the open main menu prepared the vehicle";

  const json& left = out[1];
  EXPECT_EQ(left["sounds"], json::array()) << "sounds are reported once";
  EXPECT_FALSE(left["player"]["inVehicle"]);
  EXPECT_EQ(left["vehicle"]["handle"], vehicle["handle"]) << "the vehicle last left";
  bool statusShown = false;
  for (const json& draw : left["draws"])
    statusShown |= draw["kind"] == "text" && draw["centre"] == true && draw["text"] == "Not in vehicle.";
  EXPECT_TRUE(statusShown);
}

// ## A car whose parts the game names in Russian and Japanese: the Spoiler
// menu with every part named dumps, and prints with --pretty, without an
// internal error, its captions kept as the game's UTF-8.
TEST_F(CliTest, NamesInAnyScriptDumpAndPrint) {
  std::ofstream(gameDir() / "TorvaneConfig.ini", std::ios::app) << "\n[extras]\nall_parts=1\npart_names=1\n";
  std::string script = "tap F4\nwait 700ms\n";
  for (int i = 0; i < 8; ++i) script += "tap NUMPAD8\nwait 200ms\n";  // up from Armor to Spoiler
  script += "tap NUMPAD5\nwait 300ms\ndump\n";
  for (int i = 0; i < 4; ++i) script += "tap NUMPAD2\nwait 200ms\ndump\n";
  const std::vector<json> shown = dumps(script, {"--vehicle", "polyglot"});
  ASSERT_EQ(shown.size(), 5u);
  std::vector<std::string> texts;
  for (const json& draw : shown.back()["draws"])
    if (draw["kind"] == "text") texts.push_back(draw["text"]);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "カーボン製エンドプレート付きGTウイング1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Спойлер... Mk4 [SELECTED]"), texts.end());

  const Outcome pretty = sim({"--vehicle", "polyglot", "--pretty", (dir_ / "script.tvs").string()});
  EXPECT_EQ(pretty.status, 0) << pretty.err;
  EXPECT_NE(pretty.out.find("| > カーボン製エンドプレート付きGTウイング2"), std::string::npos) << pretty.out;
}

// ## A script drives the pad: with [extras] controller=1, "pad down RB",
// "pad tap DPAD_RIGHT", "pad up RB" opens the main menu; each dump while it
// is open lists the disabled controls, and none once it has closed.
TEST_F(CliTest, ScriptsDriveThePad) {
  std::ofstream(gameDir() / "TorvaneConfig.ini", std::ios::app) << "\n[extras]\ncontroller=1\n";
  Outcome outcome = sim({file("script.tvs",
                              "pad down RB\npad tap DPAD_RIGHT\npad up RB\nwait 300ms\ndump\n"
                              "pad hold DPAD_DOWN 5f\nwait 200ms\ndump\n"
                              "pad tap B\nwait 600ms\ndump\n")
                             .string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::istringstream lines(outcome.out);
  std::vector<nlohmann::json> dumps;
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["draws"][0]["text"], "Torvane v0.8");
  EXPECT_EQ(dumps[0]["sounds"], nlohmann::json::array({"SELECT"}));
  EXPECT_EQ(dumps[1]["sounds"], nlohmann::json::array({"NAV_UP_DOWN"}));
  for (int i : {0, 1}) {
    const nlohmann::json& disabled = dumps[static_cast<std::size_t>(i)]["disabledControls"];
    EXPECT_NE(std::find(disabled.begin(), disabled.end(), 80), disabled.end()) << "B's camera control";
    EXPECT_NE(std::find(disabled.begin(), disabled.end(), 76), disabled.end()) << "RB's handbrake";
  }
  EXPECT_EQ(dumps[2]["draws"], nlohmann::json::array());
  EXPECT_EQ(dumps[2]["disabledControls"], nlohmann::json::array());
}

// ## With controller=1 the dump of an open menu lists every control the
// public list binds to A, B, the D-pad and RB, and the dump of the frame
// D-pad right goes down in with RB held lists D-pad right's, so the press
// that opens the menu toggles no headlights.
TEST_F(CliTest, DumpsListTheControlsKeptFromTheGame) {
  std::ofstream(gameDir() / "TorvaneConfig.ini", std::ios::app) << "\n[extras]\ncontroller=1\n";
  Outcome outcome = sim({file("script.tvs", "pad down RB\nwait 1f\npad down DPAD_RIGHT\nwait 1f\ndump\n"
                                            "pad up DPAD_RIGHT\nwait 1f\npad up RB\nwait 300ms\ndump\n")
                             .string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::istringstream lines(outcome.out);
  std::vector<nlohmann::json> dumps;
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 2u);
  auto controlsOf = [](std::initializer_list<sim::PadButton> buttons) {
    nlohmann::json controls = nlohmann::json::array();
    for (const sim::DocumentedControl& control : sim::documentedControls()) {
      const std::optional<sim::PadButton> pad = sim::documentedPadButton(control.pad);
      if (pad && std::find(buttons.begin(), buttons.end(), *pad) != buttons.end()) controls.push_back(control.index);
    }
    return controls;
  };
  using B = sim::PadButton;
  EXPECT_EQ(dumps[0]["draws"], nlohmann::json::array()) << "not open yet";
  EXPECT_EQ(dumps[0]["disabledControls"], controlsOf({B::dpadRight}));
  EXPECT_EQ(dumps[1]["draws"][0]["text"], "Torvane v0.8");
  EXPECT_EQ(dumps[1]["disabledControls"],
            controlsOf({B::A, B::B, B::dpadUp, B::dpadDown, B::dpadLeft, B::dpadRight, B::RB}));
}

// ## A dump line keeps its keys in the order docs/torvane-sim.md documents, at
// every level, so that lines read alike and diff cleanly.
TEST_F(CliTest, DumpKeysComeInTheDocumentedOrder) {
  Outcome outcome = sim({file("script.tvs", "tap F4\nwait 400ms\ndump\n").string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const nlohmann::ordered_json line = nlohmann::ordered_json::parse(outcome.out);
  auto keys = [](const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(keys(line), (Names{"frame", "tick", "draws", "sounds", "disabledControlGroups", "disabledControls", "player",
                               "vehicle"}));
  EXPECT_EQ(keys(line["draws"][0]), (Names{"kind", "text", "x", "y", "font", "scale", "color", "centre", "dropShadow",
                                           "outline", "wrap"}));
  EXPECT_EQ(keys(line["draws"][1]), (Names{"kind", "x", "y", "w", "h", "color"}));
  EXPECT_EQ(keys(line["player"]), (Names{"inVehicle", "dead", "arrested"}));
  EXPECT_EQ(keys(line["vehicle"]),
            (Names{"handle", "preset", "modKit", "mods", "modCounts", "toggles", "customTires", "windowTint",
                   "wheelCategory", "livery", "liveryCount", "plateType", "plateStyle", "plateText", "primaryColor", "secondaryColor", "pearlescent",
                   "secondExtra", "smokeColor", "tyresCanBurst", "underglow", "underglowColor", "damaged"}));
  // Numbered entries by number, not as text sorts them ("10" before "2").
  EXPECT_EQ(keys(line["vehicle"]["mods"]), (Names{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                  "13", "14", "15", "16", "23"}));
}

TEST_F(CliTest, OptionsReachTheGame) {
  std::vector<json> onFoot = dumps("dump\nenter tuner\ndump\n", {"--vehicle", "none", "--start-tick", "0xFFFFFFF0"});
  ASSERT_EQ(onFoot.size(), 2u);
  EXPECT_TRUE(onFoot[0]["vehicle"].is_null());
  EXPECT_EQ(onFoot[0]["tick"], 0xFFFFFFF0u);
  EXPECT_EQ(onFoot[1]["vehicle"]["preset"], "tuner");

  fs::path presets = file("presets.json", R"({"presets": [
    {"name": "plain"},
    {"name": "striped", "base": "default", "livery": 2, "mods": {"0": 1}, "plateText": "STRIPE"}]})");
  std::vector<json> custom = dumps("dump\nenter plain\ndump\n", {"--vehicles", presets.string(), "--vehicle", "striped"});
  ASSERT_EQ(custom.size(), 2u);
  const json& striped = custom[0]["vehicle"];
  EXPECT_EQ(striped["preset"], "striped");
  EXPECT_EQ(striped["livery"], 2);
  EXPECT_EQ(striped["mods"]["0"], 1);
  EXPECT_EQ(striped["plateText"], "STRIPE");
  EXPECT_EQ(striped["modCounts"]["23"], 24) << "the rest comes from its base";
  const json& plain = custom[1]["vehicle"];
  EXPECT_EQ(plain["modCounts"]["0"], 0) << "without a base a preset starts stock";
  EXPECT_NE(plain["handle"], striped["handle"]);

  // The game reports 1280x720 unless told otherwise; the title row is 250
  // pixels wide and the first item's text 29 pixels in on any screen.
  for (const auto& [options, width] : {std::pair{std::vector<std::string>{"--fps", "30"}, 1280},
                                       std::pair{std::vector<std::string>{"--fps", "30", "--resolution", "1920x1080"}, 1920}}) {
    SCOPED_TRACE(width);
    std::vector<json> menu = dumps("tap F4\nwait 3000ms\ndump\n", options);  // slid all the way in
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0]["tick"].get<std::uint32_t>() - 100000u, menu[0]["frame"].get<std::uint32_t>() * 1000u / 30u);
    const json& draws = menu[0]["draws"];
    ASSERT_GE(draws.size(), 2u);
    EXPECT_NEAR(draws[1]["w"].get<double>(), 250.0 / width, 1e-6);
    const auto armor = std::find_if(draws.begin(), draws.end(), [](const json& d) { return d.value("text", "") == "Armor"; });
    ASSERT_NE(armor, draws.end());
    EXPECT_NEAR((*armor)["x"].get<double>(), 29.0 / width, 1e-6);
  }
}

// ## --trace writes one JSON line per native call, arguments decoded.
TEST_F(CliTest, TraceDecodesEveryNativeCall) {
  fs::path trace = dir_ / "trace.jsonl";
  dumps("tap F4\nwait 100ms\n", {"--trace", trace.string()});
  std::vector<std::string> calls = lines(readFile(trace));
  ASSERT_FALSE(calls.empty());
  bool sawSound = false, sawResolution = false, sawPlayer = false;
  for (const std::string& line : calls) {
    json call = json::parse(line);
    ASSERT_TRUE(call["frame"].is_number_unsigned()) << line;
    ASSERT_TRUE(call["args"].is_array()) << line;
    std::string native = call["native"];
    ASSERT_EQ(native.rfind("0x", 0), 0u) << line;
    for (char& c : native) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Keys in the documented order, name after native: the text, not the parsed object, keeps it.
    std::size_t at = 0;
    for (const char* key : {"\"frame\":", "\"native\":", "\"name\":", "\"args\":", "\"result\":"}) {
      std::size_t found = line.find(key);
      if (found == std::string::npos && std::string(key) == "\"result\":") continue;
      ASSERT_NE(found, std::string::npos) << key << " in " << line;
      EXPECT_GT(found, at == 0 ? 0 : at - 1) << key << " out of order in " << line;
      at = found + 1;
    }
    ASSERT_TRUE(call["name"].is_string()) << line;
    if (native == "0X67C540AA08E4A6F5") {
      sawSound = true;
      EXPECT_EQ(call["name"], "PLAY_SOUND_FRONTEND");
      EXPECT_EQ(call["args"], json({-1, "SELECT", "HUD_FRONTEND_DEFAULT_SOUNDSET", 0}));
      EXPECT_FALSE(call.contains("result")) << "a sound returns nothing";
    }
    if (native == "0X888D57E407E63624") {
      sawResolution = true;
      EXPECT_EQ(call["name"], "GET_SCREEN_RESOLUTION");
      EXPECT_EQ(call["args"], json({nullptr, nullptr})) << "out-addresses are null";
    }
    if (native == "0XD80958FC74E988A6") {
      sawPlayer = true;
      EXPECT_EQ(call["name"], "PLAYER_PED_ID");
      EXPECT_TRUE(call.contains("result"));
    }
  }
  EXPECT_TRUE(sawSound && sawResolution && sawPlayer);
}

// ## --stats ends the run with its cost on standard error: the frames run,
// their rate, and native calls and allocations per frame.
TEST_F(CliTest, StatsReportTheRunsCost) {
  struct Stats {
    long frames = -1;
    double perSecond = -1, calls = -1, allocations = -1;
  };
  auto stats = [&](const std::string& vehicle) {
    Outcome outcome = sim({"--stats", "--vehicle", vehicle, file("script.tvs", "tap F4\nwait 59f\ndump\n").string()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(lines(outcome.out).size(), 1u) << "standard output holds the dump alone";
    Stats read;
    for (const std::string& line : lines(outcome.err)) {
      std::sscanf(line.c_str(), "frames: %ld", &read.frames);
      std::sscanf(line.c_str(), "frames per second: %lf", &read.perSecond);
      std::sscanf(line.c_str(), "native calls per frame: %lf", &read.calls);
      std::sscanf(line.c_str(), "allocations per frame: %lf", &read.allocations);
    }
    return read;
  };
  const Stats menu = stats("default");
  EXPECT_EQ(menu.frames, 60);
  EXPECT_GT(menu.perSecond, 0);
  // A main menu frame draws ten rows of 21 calls each.
  EXPECT_GT(menu.calls, 150);
  EXPECT_GE(menu.allocations, 0);
  const Stats onFoot = stats("none");
  EXPECT_EQ(onFoot.frames, 60);
  EXPECT_LT(onFoot.calls, menu.calls / 5) << "no menu opens on foot";
}

// Reports the first line that differs (the whole texts are far too long to
// print).
void expectSameLines(const std::string& first, const std::string& second) {
  std::vector<std::string> a = lines(first), b = lines(second);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) {
      ADD_FAILURE() << "line " << i + 1 << " differs:\n" << a[i] << "\n" << b[i];
      return;
    }
  EXPECT_EQ(a.size(), b.size());
}

// ## The same script gives the same output and the same trace, byte for byte.
TEST_F(CliTest, RunsAreDeterministic) {
  // The random look draws from the generator seeded with the tick count.
  fs::path script = file("script.tvs",
                         "tap F4\nwait 400ms\ntap NUMPAD8\nwait 200ms\ntap NUMPAD5\nwait 300ms\ndump\n"
                         "tap NUMPAD2\nwait 200ms\nhold NUMPAD5 600ms\ndump\n");
  Outcome first = sim({"--trace", (dir_ / "first.jsonl").string(), script.string()});
  Outcome second = sim({"--trace", (dir_ / "second.jsonl").string(), script.string()});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_FALSE(first.out.empty());
  expectSameLines(first.out, second.out);
  expectSameLines(readFile(dir_ / "first.jsonl"), readFile(dir_ / "second.jsonl"));
}

// ## --pretty draws the menu as a box a person reads.
TEST_F(CliTest, PrettyOutputShowsTheMenuAsSeen) {
  fs::path script = file("script.tvs", "# Open it\ntap F4\nwait 400ms\ntap NUMPAD8\nwait 200ms\ndump\n");
  Outcome outcome = sim({"--pretty", "--vehicle", "bare", script.string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  for (const char* expected : {"## Open it", "| Torvane v0.8", "| > Max Out & Random Look", "|   (Spoiler)", "| 25/25",
                               "sounds: SELECT, NAV_UP_DOWN"})
    EXPECT_NE(outcome.out.find(expected), std::string::npos) << expected << " in\n" << outcome.out;
}

} // namespace
