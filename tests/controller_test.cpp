// The game pad ([extras] controller=1) driving every menu, and the game's
// controls an open menu keeps from the game (controller=1,
// block_game_keys=1).
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sim/game/controls.h"
#include "sim/game/vehicle_json.h"
#include "tuning_fixture.h"

namespace {

using sim::PadButton;
using Controls = std::set<int>;

std::string shippedConfig()
{
  std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/TorvaneConfig.ini");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every control the public list of the game's controls (the stand-in's
// copy) binds by default to one of the pad buttons.
Controls controlsOfButtons(const std::vector<PadButton>& buttons)
{
  Controls controls;
  for (const sim::DocumentedControl& control : sim::documentedControls()) {
    const std::optional<PadButton> pad = sim::documentedPadButton(control.pad);
    if (pad && std::find(buttons.begin(), buttons.end(), *pad) != buttons.end()) controls.insert(control.index);
  }
  return controls;
}

// Every control the list binds by default to one of the keys.
Controls controlsOfKeys(const std::vector<std::uint32_t>& keys)
{
  Controls controls;
  for (const sim::DocumentedControl& control : sim::documentedControls())
    for (std::uint32_t code : sim::documentedVirtualKeys(control.keyboard))
      if (std::find(keys.begin(), keys.end(), code) != keys.end()) controls.insert(control.index);
  return controls;
}

std::vector<std::uint32_t> shippedKeys()
{
  return {vk::Menu, vk::Select, vk::Up, vk::Down, vk::Left, vk::Right, vk::Back};
}

class ControllerTest : public TuningTest {
 protected:
  // A fresh plug-in with the shipped file and these lines in [extras].
  void startWithExtras(const std::string& lines, const std::string& preset = "default")
  {
    writeConfig(shippedConfig() + "\n[extras]\n" + lines + "\n");
    start(preset);
  }

  // A button down for one frame, then one more frame.
  void padTap(PadButton button)
  {
    session().padTap(button);
    waitFrames(1);
  }
  // A button pressed as press() presses a key: one frame, then 200 ms.
  void padPress(PadButton button)
  {
    session().padTap(button);
    waitMs(200);
  }
  void padHold(PadButton button, std::uint32_t milliseconds)
  {
    session().padDown(button);
    waitMs(milliseconds);
    session().padUp(button);
  }
  // RB held, D-pad right tapped, RB let go.
  void padCombination()
  {
    session().padDown(PadButton::RB);
    session().padTap(PadButton::dpadRight);
    session().padUp(PadButton::RB);
    waitFrames(1);
  }
  // The combination, then frames until the main menu reads keys.
  void padOpen()
  {
    padCombination();
    for (int frame = 0; frame < 60 && title().empty(); ++frame) waitFrames(1);
    ASSERT_EQ(title(), "Torvane v0.8") << "the pad did not open the menu";
    waitMs(200);
  }
  // From the open main menu to the row, with the D-pad.
  void padGoTo(const std::string& name)
  {
    const int target = mainRowOf(name);
    for (int i = 0; i < kMainRows && counterRow() != target && counterRow() >= 0; ++i) padPress(PadButton::dpadDown);
    ASSERT_EQ(highlighted(), name);
  }

  Controls disabledControls()
  {
    Controls controls;
    for (int control = 0; control < sim::Game::kControls; ++control)
      if (game().lastFrameDisabledControls().test(static_cast<std::size_t>(control))) controls.insert(control);
    return controls;
  }

  // The buttons an open menu reads with the default combination, and the
  // controls the list binds to them: the list's, not the plug-in's.
  Controls menuButtonControls()
  {
    return controlsOfButtons({PadButton::A, PadButton::B, PadButton::dpadUp, PadButton::dpadDown,
                              PadButton::dpadLeft, PadButton::dpadRight, PadButton::RB});
  }
};

Controls joined(Controls a, const Controls& b)
{
  a.insert(b.begin(), b.end());
  return a;
}

// RB held, D-pad right tapped, RB let go opens the main menu
// on the release, with the select sound; the pad alone then changes the
// spoiler (previewing, putting back, keeping), steps a colour by holding
// D-pad right, and writes a plate.
TEST_F(ControllerTest, PadAloneThroughEveryKindOfMenu)
{
  startWithExtras("controller=1");
  takeSounds();
  padOpen();
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"SELECT"});

  // A choice menu: preview, back puts the fitted part back, A keeps.
  padGoTo("Spoiler");
  padPress(PadButton::A);
  ASSERT_EQ(title(), "Spoiler");
  const int fitted = vehicle().mods[0];
  padPress(PadButton::dpadDown);
  EXPECT_NE(vehicle().mods[0], fitted) << "the highlighted spoiler is previewed";
  padPress(PadButton::B);
  EXPECT_EQ(title(), "Torvane v0.8");
  EXPECT_EQ(vehicle().mods[0], fitted) << "back put the fitted spoiler back";
  padPress(PadButton::A);
  padPress(PadButton::dpadDown);
  padPress(PadButton::dpadDown);
  const int chosen = vehicle().mods[0];
  padPress(PadButton::A);
  EXPECT_NE(highlighted().find("[SELECTED]"), std::string::npos) << highlighted();
  padPress(PadButton::B);
  EXPECT_EQ(vehicle().mods[0], chosen) << "kept";

  // A value menu: D-pad right held steps the red of the primary colour,
  // again and again.
  padGoTo("Paint");
  padPress(PadButton::A);
  padPress(PadButton::A);
  ASSERT_EQ(title(), "Primary");
  const int red = vehicle().primaryColor[0];
  padHold(PadButton::dpadRight, 1000);
  EXPECT_GT(vehicle().primaryColor[0], red + 5) << "a held D-pad right repeats";
  waitMs(200);
  // The combination closes the value menu; its D-pad right steps nothing.
  const sim::Rgb stepped = vehicle().primaryColor;
  padCombination();
  waitMs(200);
  EXPECT_EQ(title(), "Paint");
  EXPECT_EQ(vehicle().primaryColor, stepped);
  padPress(PadButton::B);
  ASSERT_EQ(title(), "Torvane v0.8");

  // The plate editor: up twice is A, right to the next cell, up is a blank,
  // A writes the plate.
  padGoTo("Plate");
  padPress(PadButton::A);
  padPress(PadButton::dpadDown);
  padPress(PadButton::A);
  ASSERT_EQ(title(), "Edit Plate");
  padPress(PadButton::dpadUp);
  padPress(PadButton::dpadUp);
  padPress(PadButton::dpadRight);
  padPress(PadButton::dpadUp);
  padPress(PadButton::dpadUp);
  padPress(PadButton::dpadUp);
  padPress(PadButton::A);
  EXPECT_EQ(vehicle().plateText, "AB");

  // The combination closes the innermost menu only, as the menu key does.
  padCombination();
  waitMs(200);
  EXPECT_EQ(highlighted(), "Plate Text") << "the plate menu, one level up, is open";
}

// One menu button, by key or by pad.
struct Step {
  std::uint32_t key;
  PadButton button;
  std::uint32_t holdMs;  // 0: pressed as press() does
};

// ## The same session by keys and by pad draws, plays and does the same,
// frame for frame at each step: wait windows, held repeat in lists and
// value menus, the opening window of each menu and the release of the menu
// combination as of the menu key.
TEST_F(ControllerTest, PadAndKeyboardMakeTheSameSession)
{
  const std::vector<Step> steps = {
      {vk::Down, PadButton::dpadDown, 0},   {vk::Down, PadButton::dpadDown, 1200},
      {vk::Up, PadButton::dpadUp, 0},       {vk::Select, PadButton::A, 0},
      {vk::Down, PadButton::dpadDown, 0},   {vk::Select, PadButton::A, 0},
      {vk::Right, PadButton::dpadRight, 0}, {vk::Right, PadButton::dpadRight, 900},
      {vk::Left, PadButton::dpadLeft, 400}, {vk::Down, PadButton::dpadDown, 0},
      {vk::Back, PadButton::B, 0},          {vk::Select, PadButton::A, 0},
      {vk::Back, PadButton::B, 300},        {vk::Up, PadButton::dpadUp, 6000},
      {vk::Back, PadButton::B, 0},
  };
  auto walk = [&](bool byPad) {
    startWithExtras("controller=1");
    std::ostringstream frames;
    auto record = [&] { recordFrame(frames); };
    if (byPad)
      padOpen();
    else
      openMenu();
    record();
    for (const Step& step : steps) {
      if (step.holdMs == 0) {
        byPad ? padPress(step.button) : press(step.key);
      } else {
        byPad ? padHold(step.button, step.holdMs) : hold(step.key, step.holdMs);
        waitMs(200);
      }
      record();
    }
    // Closing by the combination as by the menu key.
    byPad ? padCombination() : tap(vk::Menu);
    waitMs(500);
    record();
    return frames.str();
  };
  const std::string byKeys = walk(false);
  EXPECT_NE(byKeys.find("Torvane v0.8"), std::string::npos);
  EXPECT_EQ(walk(true), byKeys);
}

// ## Keys and pad in one session, in turn within one menu: each moves the
// same cursor, and a key's release does not cut a held button short.
TEST_F(ControllerTest, KeysAndPadInTurn)
{
  startWithExtras("controller=1");
  openMenu();  // by the menu key
  padPress(PadButton::dpadDown);
  press(vk::Down);
  padPress(PadButton::dpadDown);
  EXPECT_EQ(counterRow(), 3);
  press(vk::Up);
  EXPECT_EQ(counterRow(), 2);

  // D-pad down held while the down key is tapped twice: the cursor keeps
  // going as long as the button is held.
  session().padDown(PadButton::dpadDown);
  for (int i = 0; i < 2; ++i) press(vk::Down);
  const int during = counterRow();
  waitMs(600);
  EXPECT_GT(counterRow(), during) << "the button still held after the key's release";
  session().padUp(PadButton::dpadDown);
  waitMs(300);
  const int after = counterRow();
  waitMs(600);
  EXPECT_EQ(counterRow(), after) << "let go, the cursor stays";

  padPress(PadButton::A);  // into the row's sub-menu
  EXPECT_NE(title(), "Torvane v0.8");
  press(vk::Back);
  EXPECT_EQ(title(), "Torvane v0.8");
  padPress(PadButton::B);
  waitMs(500);
  EXPECT_EQ(title(), "") << "B closed the main menu";
}

// What a pad sequence does from a freshly loaded plug-in, with the menu
// closed.
struct OpenCase {
  const char* name;
  std::vector<std::pair<PadButton, bool>> presses;  // button, down (true) or up, one frame apart
  bool opens;
};

// ## The combination opens on its release, once: held, it opens nothing;
// the last button must go down while the others are held; each button
// alone opens nothing.
TEST_F(ControllerTest, CombinationOpensOnItsRelease)
{
  const PadButton RB = PadButton::RB, right = PadButton::dpadRight;
  const std::vector<OpenCase> cases = {
      {"RB held, right tapped", {{RB, true}, {right, true}, {right, false}, {RB, false}}, true},
      {"RB let go first", {{RB, true}, {right, true}, {RB, false}, {right, false}}, true},
      {"right first, then RB", {{right, true}, {RB, true}, {RB, false}, {right, false}}, false},
      {"right alone", {{right, true}, {right, false}}, false},
      {"RB alone", {{RB, true}, {RB, false}}, false},
      {"A with RB held", {{RB, true}, {PadButton::A, true}, {PadButton::A, false}, {RB, false}}, false},
  };
  for (const OpenCase& c : cases) {
    startWithExtras("controller=1");
    takeSounds();
    for (const auto& [button, down] : c.presses) {
      down ? session().padDown(button) : session().padUp(button);
      waitFrames(1);
    }
    waitMs(300);
    EXPECT_EQ(!title().empty(), c.opens) << c.name;
    EXPECT_EQ(takeSounds(), c.opens ? std::vector<std::string>{"SELECT"} : std::vector<std::string>{}) << c.name;
  }

  // Held for a second, nothing; the release opens, once.
  startWithExtras("controller=1");
  session().padDown(RB);
  session().padDown(right);
  waitMs(1000);
  EXPECT_EQ(title(), "") << "held, the combination opens nothing";
  session().padUp(right);
  waitFrames(1);
  EXPECT_EQ(title(), "Torvane v0.8") << "opened in the frame of the release";
  session().padUp(RB);
  waitMs(300);
  padPress(PadButton::B);
  waitMs(600);
  EXPECT_EQ(title(), "") << "one release opened one menu";
}

// ## controller_open names other buttons; a value naming no combination
// falls back to RB+DPAD_RIGHT and says so in the status text.
TEST_F(ControllerTest, OpenCombinationIsConfigurable)
{
  struct Case {
    const char* value;
    std::vector<PadButton> opensWith;  // held in order, let go in reverse
  };
  const std::vector<Case> good = {
      {"LB+Y", {PadButton::LB, PadButton::Y}},
      {" lb + y ", {PadButton::LB, PadButton::Y}},
      {"BACK", {PadButton::back}},
      {"LT+RT+START", {PadButton::LT, PadButton::RT, PadButton::start}},
  };
  auto opensWith = [&](const std::vector<PadButton>& buttons) {
    padPressTogether(buttons);
    const bool opened = !title().empty();
    if (opened) {
      padPress(PadButton::B);
      waitMs(600);
    }
    return opened;
  };
  for (const Case& c : good) {
    startWithExtras(std::string("controller=1\ncontroller_open=") + c.value);
    EXPECT_FALSE(opensWith({PadButton::RB, PadButton::dpadRight})) << c.value;
    EXPECT_TRUE(opensWith(c.opensWith)) << c.value;
    EXPECT_EQ(status(), std::nullopt) << c.value;
  }
  // The last one is a value continued on an indented line, whose inline
  // comment inih keeps: "LB+RB ; both bumpers" names no combination.
  for (const char* bad : {"", "RB+", "+RB", "RB+RB", "RB DPAD_RIGHT", "A", "DPAD_UP", "Z", "RB+DPAD_RIGHT+A+B+X",
                          "\n  LB+RB ; both bumpers"}) {
    startWithExtras(std::string("controller=1\ncontroller_open=") + bad);
    EXPECT_EQ(status(), std::optional<std::string>("controller_open: no such buttons; RB+DPAD_RIGHT opens the menu."))
        << "\"" << bad << "\"";
    EXPECT_TRUE(opensWith({PadButton::RB, PadButton::dpadRight})) << "\"" << bad << "\"";
  }
}

// ## With the pad on, every frame a menu draws disables the controls the
// game drives by the menu's buttons (A, B, the D-pad, RB), each once; the
// frames from the one it closes in disable none, and neither do the frames
// the player is out of play.
TEST_F(ControllerTest, ControlsDisabledExactlyWhileAMenuIsOpen)
{
  startWithExtras("controller=1");
  const Controls expected = menuButtonControls();
  ASSERT_TRUE(expected.count(80)) << "B changes the camera in a vehicle";
  EXPECT_EQ(disabledControls(), Controls{});

  padCombination();
  int drawn = 0;
  for (int frame = 0; frame < 30; ++frame) {
    if (!title().empty()) {
      ++drawn;
      EXPECT_EQ(disabledControls(), expected) << "frame " << frame;
    }
    waitFrames(1);
  }
  ASSERT_GT(drawn, 20);
  padPress(PadButton::A);  // a sub-menu
  EXPECT_NE(title(), "Torvane v0.8");
  EXPECT_EQ(disabledControls(), expected);

  session().setDead(true);
  waitFrames(3);
  EXPECT_EQ(disabledControls(), Controls{}) << "out of play, the game's screens take the pad";
  session().setDead(false);
  waitFrames(3);
  EXPECT_EQ(disabledControls(), expected);

  padPress(PadButton::B);
  padPress(PadButton::B);  // the main menu slides out
  bool closed = false;
  for (int frame = 0; frame < 60 && !closed; ++frame) {
    waitFrames(1);
    closed = title().empty();
    EXPECT_EQ(disabledControls(), closed ? Controls{} : expected) << "frame " << frame;
  }
  ASSERT_TRUE(closed);
  waitMs(500);
  EXPECT_EQ(disabledControls(), Controls{});
}

// ## block_game_keys disables the controls bound by default to the bound
// menu keys (the numeric keypad flies aircraft), with the pad or without
// it; rebound keys bring their own controls, and keys without one none.
TEST_F(ControllerTest, BlockGameKeysDisablesTheKeysControls)
{
  struct Case {
    const char* extras;
    const char* bindings;             // appended to [config]
    std::vector<std::uint32_t> keys;  // the seven keys bound then
    Controls mustInclude;             // a few the list binds to them, to be sure it was read
    bool pad;
  };
  const std::vector<std::uint32_t> arrows = {vk::Menu, vk::Select, 0x26, 0x28, 0x25, 0x27, vk::Back};
  const std::vector<Case> cases = {
      {"block_game_keys=1", "", shippedKeys(), {107, 108, 109, 110, 111, 112, 123, 124, 125, 126, 127, 128}, false},
      {"block_game_keys=1\ncontroller=1", "", shippedKeys(), {110, 112, 126, 128}, true},
      // Select on numeric keypad 5 pitches; the arrows bring their
      // frontend, phone and replay controls; numeric keypad 0 and F4 none.
      {"block_game_keys=1", "up_key=0x26\ndown_key=0x28\nleft_key=0x25\nright_key=0x27\n", arrows,
       {110, 112, 126, 128, 27, 172, 173, 174, 175, 187, 188, 189, 190},
       false},
  };
  for (const Case& c : cases) {
    std::string config = shippedConfig();
    config.replace(config.find("[config]\n") + 9, 0, c.bindings);
    writeConfig(config + "\n[extras]\n" + c.extras + "\n");
    start();
    const Controls byKeys = controlsOfKeys(c.keys);
    for (int control : c.mustInclude) ASSERT_TRUE(byKeys.count(control)) << control << " in the list";
    const Controls expected = c.pad ? joined(byKeys, menuButtonControls()) : byKeys;
    EXPECT_EQ(disabledControls(), Controls{}) << c.extras;
    openMenu();
    EXPECT_EQ(disabledControls(), expected) << c.extras << "\n" << c.bindings;
    press(vk::Menu);
    waitMs(500);
    EXPECT_EQ(title(), "");
    EXPECT_EQ(disabledControls(), Controls{}) << c.extras;
  }
}

// ## Each pad button, made the last of controller_open, keeps from the game
// exactly the controls the list binds to it while the button before it is
// held: every pad cell of the list, checked against the plug-in one button
// at a time, so that no two buttons' controls can stand in for each other.
TEST_F(ControllerTest, OpeningPressKeepsTheControlsOfEachButton)
{
  Controls checked;
  for (int b = 0; b < sim::kPadButtons; ++b) {
    const PadButton button = static_cast<PadButton>(b);
    const PadButton held = button == PadButton::LB ? PadButton::RB : PadButton::LB;
    const std::string combination = std::string(sim::padButtonName(held)) + "+" + sim::padButtonName(button);
    startWithExtras("controller=1\ncontroller_open=" + combination);
    ASSERT_EQ(status(), std::nullopt) << combination;
    EXPECT_EQ(disabledControls(), Controls{}) << combination;
    session().padDown(held);
    waitFrames(2);
    ASSERT_EQ(title(), "") << combination;
    const Controls expected = controlsOfButtons({button});
    EXPECT_EQ(disabledControls(), expected) << combination;
    checked.insert(expected.begin(), expected.end());
    session().padUp(held);
    waitFrames(2);
    EXPECT_EQ(disabledControls(), Controls{}) << combination;
  }
  EXPECT_TRUE(checked.count(10) && checked.count(11) && checked.count(358)) << "the rows of LT, RT and RB were reached";
}

// ## With block_game_keys=1, each key the list names, bound as the select
// key among keys the list binds to nothing, keeps from the game exactly the
// controls the list binds to it while a menu is open: every keyboard cell of
// the list, checked against the plug-in one key code at a time. Every other
// key code, bound six at a time, keeps none.
TEST_F(ControllerTest, BlockGameKeysKeepsTheControlsOfEachKey)
{
  // Numeric keypad 0 to 3 and F12 fill the slots left: no control has them.
  const std::vector<std::uint32_t> fillers = {0x60, 0x61, 0x62, 0x63, 0x7B};
  ASSERT_EQ(controlsOfKeys(fillers), Controls{});
  // With the menu on F4, which no control has either, the six other keys:
  // up to six given, the fillers after them.
  auto openWith = [&](std::vector<std::uint32_t> keys) {
    for (std::size_t i = 0; keys.size() < 6; ++i) keys.push_back(fillers[i]);
    const char* names[] = {"select_key", "up_key", "down_key", "left_key", "right_key", "back_key"};
    std::string bindings;
    for (std::size_t i = 0; i < 6; ++i) bindings += std::string(names[i]) + "=" + std::to_string(keys[i]) + "\n";
    std::string config = shippedConfig();
    config.replace(config.find("[config]\n") + 9, 0, bindings);
    writeConfig(config + "\n[extras]\nblock_game_keys=1\n");
    start();
    EXPECT_EQ(disabledControls(), Controls{}) << bindings;
    openMenu();
    return disabledControls();
  };
  ASSERT_EQ(vk::Menu, vk::F4);
  ASSERT_EQ(controlsOfKeys({vk::F4}), Controls{});

  std::set<std::uint32_t> named;
  for (const sim::DocumentedControl& control : sim::documentedControls())
    for (std::uint32_t code : sim::documentedVirtualKeys(control.keyboard)) named.insert(code);
  ASSERT_GT(named.size(), 50u);
  for (std::uint32_t code : named) EXPECT_EQ(openWith({code}), controlsOfKeys({code})) << "key code " << code;

  std::vector<std::uint32_t> unnamed;
  for (std::uint32_t code = 1; code < 0xFF; ++code)
    if (!named.count(code) && code != vk::F4) unnamed.push_back(code);
  for (std::size_t first = 0; first < unnamed.size(); first += 6) {
    const std::vector<std::uint32_t> keys(unnamed.begin() + static_cast<std::ptrdiff_t>(first),
                                          unnamed.begin() + static_cast<std::ptrdiff_t>(std::min(first + 6, unnamed.size())));
    EXPECT_EQ(openWith(keys), Controls{}) << "key codes from " << keys.front();
  }
}

// ## Without controller=1 and block_game_keys=1, a session draws, plays and
// calls exactly what it does without the section, pad buttons and all: no
// control is read or disabled, and the pad opens nothing.
TEST_F(ControllerTest, OffLeavesEveryFrameAsItWas)
{
  auto walk = [&](const std::string& config, bool padToo) {
    writeConfig(config);
    start();
    forgetCalls();
    std::ostringstream frames;
    auto record = [&] {
      recordFrame(frames);
      frames << "disabled " << disabledControls().size() << "\n";
    };
    // Pad buttons, or as many frames without them.
    auto padOrWait = [&](PadButton button) {
      if (padToo) {
        padPress(button);
      } else {
        waitFrames(1);
        waitMs(200);
      }
    };
    padToo ? padCombination() : waitFrames(2);
    waitMs(300);
    record();
    openMenu();
    record();
    for (std::uint32_t key : {vk::Down, vk::Down, vk::Select, vk::Down, vk::Back}) {
      padOrWait(PadButton::dpadDown);
      press(key);
      record();
    }
    padOrWait(PadButton::B);
    press(vk::Back);
    waitMs(500);
    record();
    return trace_.str() + frames.str();
  };
  const std::string shipped = shippedConfig();
  const std::string without = walk(shipped, false);
  EXPECT_EQ(without.find("IS_DISABLED_CONTROL"), std::string::npos) << "no control read without the extras";
  EXPECT_EQ(without.find("DISABLE_CONTROL_ACTION"), std::string::npos) << "no control disabled without the extras";
  for (const std::string& extras : {std::string(), std::string("controller=0\nblock_game_keys=0\n"),
                                    std::string("controller_open=LB+Y\n"), std::string("controller=no\n")})
    EXPECT_EQ(walk(shipped + "\n[extras]\n" + extras, true), without) << extras;

  EXPECT_NE(walk(shipped + "\n[extras]\ncontroller=1\n", false), without);
  EXPECT_NE(walk(shipped + "\n[extras]\nblock_game_keys=1\n", false), without);
}

// ## An open menu keeps from the game every control the public list binds
// to a button it reads: A, B, the D-pad and the combination's buttons,
// whichever those are, and no other button's.
TEST_F(ControllerTest, OpenMenuKeepsEveryControlOfItsButtons)
{
  struct Case {
    const char* combination;
    std::vector<PadButton> read;  // the buttons an open menu reads then
  };
  const std::vector<PadButton> menuButtons = {PadButton::A,        PadButton::B,        PadButton::dpadUp,
                                              PadButton::dpadDown, PadButton::dpadLeft, PadButton::dpadRight};
  const std::vector<Case> cases = {
      {"RB+DPAD_RIGHT", {PadButton::RB}},
      {"LB+Y", {PadButton::LB, PadButton::Y}},
      {"LT+RT+START", {PadButton::LT, PadButton::RT, PadButton::start}},
      {"BACK", {PadButton::back}},
  };
  for (const Case& c : cases) {
    startWithExtras(std::string("controller=1\ncontroller_open=") + c.combination);
    openMenu();
    const Controls disabled = disabledControls();
    std::vector<PadButton> read = menuButtons;
    read.insert(read.end(), c.read.begin(), c.read.end());
    for (PadButton button : read)
      for (int control : controlsOfButtons({button}))
        EXPECT_TRUE(disabled.count(control)) << c.combination << ": " << control << " of "
                                             << sim::padButtonName(button);
    EXPECT_EQ(disabled, controlsOfButtons(read)) << c.combination;
  }
}

// ## block_game_keys keeps from the game every control whose default key
// is one of the seven bound keys, whatever they are: letters on a laptop,
// a function key, Enter, the generic Shift code, a mouse button's code.
TEST_F(ControllerTest, BlockGameKeysFollowsReboundKeys)
{
  struct Case {
    const char* name;
    std::vector<std::uint32_t> keys;  // menu, select, up, down, left, right, back
    Controls mustInclude;             // a few the list binds to them
  };
  const std::vector<Case> cases = {
      {"laptop: I/K/J/L, Enter, Backspace, F5", {0x74, 0x0D, 0x49, 0x4B, 0x4A, 0x4C, 0x08}, {166, 182, 201, 202, 311}},
      {"Shift, Ctrl, Alt by their generic codes", {0x73, 0x10, 0x11, 0x12, 0x64, 0x66, 0x60}, {21, 36, 19, 108}},
      {"the right mouse button, H, E, Space", {0x73, 0x02, 0x48, 0x45, 0x64, 0x20, 0x60}, {25, 74, 101, 51, 76}},
  };
  for (const Case& c : cases) {
    const char* const names[] = {"menu_key", "select_key", "up_key", "down_key", "left_key", "right_key", "back_key"};
    std::string config = "[config]\n";
    for (int i = 0; i < 7; ++i) config += std::string(names[i]) + "=" + std::to_string(c.keys[static_cast<std::size_t>(i)]) + "\n";
    writeConfig(config + "[extras]\nblock_game_keys=1\n");
    start();
    const Controls expected = controlsOfKeys(c.keys);
    for (int control : c.mustInclude) ASSERT_TRUE(expected.count(control)) << c.name << ": " << control << " in the list";
    EXPECT_EQ(disabledControls(), Controls{}) << c.name;
    tap(c.keys[0]);
    for (int frame = 0; frame < 60 && title().empty(); ++frame) waitFrames(1);
    ASSERT_EQ(title(), "Torvane v0.8") << c.name;
    EXPECT_EQ(disabledControls(), expected) << c.name;
  }
}

// ## The opening press works nothing in the game: while RB is held, the
// controls of D-pad right (headlights 74, roof 101, ...) are kept from the
// game, so the frame D-pad right goes down in toggles nothing; D-pad right
// alone, and RB with another combination, still reach the game.
TEST_F(ControllerTest, OpeningPressTogglesNothing)
{
  const Controls right = controlsOfButtons({PadButton::dpadRight});
  ASSERT_TRUE(right.count(74) && right.count(101)) << "the list binds the headlights and the roof to D-pad right";

  startWithExtras("controller=1");
  session().padDown(PadButton::dpadRight);
  waitFrames(1);
  EXPECT_EQ(disabledControls(), Controls{}) << "D-pad right alone works the headlights";
  session().padUp(PadButton::dpadRight);
  waitFrames(1);

  session().padDown(PadButton::RB);
  waitFrames(1);
  EXPECT_EQ(disabledControls(), right) << "RB held: D-pad right's controls, before it goes down";
  session().padDown(PadButton::dpadRight);
  waitFrames(1);
  EXPECT_EQ(title(), "") << "the menu opens on the release";
  EXPECT_EQ(disabledControls(), right) << "the frame of the opening press";
  waitFrames(5);
  EXPECT_EQ(disabledControls(), right) << "held";
  session().padUp(PadButton::dpadRight);
  waitFrames(1);
  EXPECT_EQ(title(), "Torvane v0.8");
  EXPECT_EQ(disabledControls(), menuButtonControls());
  session().padUp(PadButton::RB);

  // Another combination guards its own last button, not D-pad right.
  startWithExtras("controller=1\ncontroller_open=LB+Y");
  session().padDown(PadButton::RB);
  waitFrames(1);
  EXPECT_EQ(disabledControls(), Controls{}) << "RB is nothing to LB+Y";
  session().padUp(PadButton::RB);
  session().padDown(PadButton::LB);
  session().padDown(PadButton::dpadRight);
  waitFrames(1);
  EXPECT_EQ(disabledControls(), controlsOfButtons({PadButton::Y}));

  // Without the pad, nothing is kept from the game.
  startWithExtras("block_game_keys=1");
  session().padDown(PadButton::RB);
  session().padDown(PadButton::dpadRight);
  waitFrames(1);
  EXPECT_EQ(disabledControls(), Controls{});
}

// ## A pad button counts as let go as soon as its control reads not
// pressed, even when the game's "just released" frame was missed: a tap of
// D-pad down moves the cursor once, not for the next five seconds.
TEST_F(ControllerTest, MissedReleaseLetsTheButtonGo)
{
  writeConfig(shippedConfig() + "\n[extras]\ncontroller=1\n");
  start("default", TORVANE_PLUGIN_PATH, [](sim::SessionOptions& o) { o.hostile.missedReleases = true; });
  openMenu();
  padPress(PadButton::dpadDown);
  EXPECT_EQ(counterRow(), 1);
  waitMs(1000);
  EXPECT_EQ(counterRow(), 1) << "the button was let go";
  padHold(PadButton::dpadDown, 400);
  waitMs(200);
  const int after = counterRow();
  EXPECT_GT(after, 2) << "held, it repeats";
  waitMs(1000);
  EXPECT_EQ(counterRow(), after) << "and stops when let go";
}

// ## docs/controller.md lists, for each button a menu may read, the
// controls the public list binds to it: the stand-in's list, printed as the
// page shows it.
TEST(ControllerDocsTest, PageListsTheControlsOfTheList)
{
  struct Named {
    const char* label;
    PadButton button;
  };
  const Named buttons[] = {
      {"A", PadButton::A},           {"B", PadButton::B},           {"D-pad up", PadButton::dpadUp},
      {"D-pad down", PadButton::dpadDown}, {"D-pad left", PadButton::dpadLeft}, {"D-pad right", PadButton::dpadRight},
      {"RB", PadButton::RB},         {"X", PadButton::X},           {"Y", PadButton::Y},
      {"LB", PadButton::LB},         {"LT", PadButton::LT},         {"RT", PadButton::RT},
      {"START", PadButton::start},   {"BACK", PadButton::back},
  };
  std::string table = "| Button | Controls |\n|---|---|\n";
  for (const Named& named : buttons) {
    table += std::string("| ") + named.label + " |";
    const char* separator = " ";
    for (const sim::DocumentedControl& control : sim::documentedControls())
      if (sim::documentedPadButton(control.pad) == named.button) {
        table += separator + std::to_string(control.index) + " " + control.name;
        separator = ", ";
      }
    table += " |\n";
  }
  std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/docs/controller.md");
  std::stringstream page;
  page << in.rdbuf();
  EXPECT_NE(page.str().find(table), std::string::npos) << "docs/controller.md should hold this table:\n" << table;
}

} // namespace
