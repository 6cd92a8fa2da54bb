// The simulated game's answers where the public native documentation says
// how the game answers: natives called straight on the game model, the way
// the script host calls them for a plug-in.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <variant>
#include <string>
#include <vector>

#include "sim/game/controls.h"
#include "sim/game/game.h"
#include "sim/game/natives.h"

namespace {

std::uint64_t slot(int value) { return static_cast<std::uint32_t>(value); }
std::uint64_t slot(const char* text) { return reinterpret_cast<std::uintptr_t>(text); }

class GameNativesTest : public ::testing::Test {
 protected:
  sim::Game game;
  int car = game.spawn(sim::builtInPresets().at("default"));

  // Calls the native with the given slots; the result slot as a 32-bit int.
  int call(std::uint64_t hash, std::vector<std::uint64_t> args = {})
  {
    const sim::NativeDef* def = sim::findNative(hash);
    EXPECT_NE(def, nullptr) << std::hex << hash;
    EXPECT_EQ(def->args.size(), args.size()) << def->name;
    sim::NativeCall native(game, args.data(), args.size());
    def->run(native);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(native.resultSlot));
  }
  sim::Vehicle& vehicle() { return *game.vehicle(car); }
  void drawText(const char* text)
  {
    call(0x25FBB336DF1804CB, {slot("STRING")});
    call(0x6C188BE134E074AA, {slot(text)});
    call(0xCD015E5BB0D96A57, {0, 0, 0});
  }
  const sim::TextDraw& drawn(std::size_t i) { return std::get<sim::TextDraw>(game.lastFrame().at(i)); }
};

// ## GET_VEHICLE_PLATE_TYPE answers which plates the car carries;
// GET_VEHICLE_NUMBER_PLATE_TEXT_INDEX answers their style.
TEST_F(GameNativesTest, PlateLayoutAndStyleAreApart)
{
  vehicle().plateType = 3;
  vehicle().plateStyle = 1;
  EXPECT_EQ(call(0x9CCC9525BF2408E0, {slot(car)}), 3);
  EXPECT_EQ(call(0xF11BC2DD9A3E7195, {slot(car)}), 1);
}

// ## SET_TEXT_EDGE is a nullsub; SET_TEXT_OUTLINE outlines the next text only.
TEST_F(GameNativesTest, OnlyTheOutlineNativeOutlines)
{
  call(0x441603240D202FA6, {1, 0, 0, 0, 205});
  drawText("edge");
  call(0x2513DFB0FB8400FE);
  drawText("outlined");
  drawText("after");
  game.endFrame();
  EXPECT_FALSE(drawn(0).outline);
  EXPECT_TRUE(drawn(1).outline);
  EXPECT_FALSE(drawn(2).outline);
}

// ## "Any out of range ModIndex is stock"; the fourth argument is kept with
// the wheels.
TEST_F(GameNativesTest, SetModOutOfRangeFitsStock)
{
  call(0x1F2AA07F00B3217A, {slot(car), 0});  // the mod kit
  const int spoilers = vehicle().modCounts[0];
  struct Case {
    int index, fitted;
  };
  for (const Case& c : {Case{1, 1}, Case{spoilers - 1, spoilers - 1}, Case{spoilers, -1}, Case{-1, -1},
                        Case{-2, -1}, Case{INT32_MAX, -1}, Case{INT32_MIN, -1}}) {
    SCOPED_TRACE(c.index);
    vehicle().mods[0] = 2;
    call(0x6AF0636DDEDCB6DD, {slot(car), 0, slot(c.index), 0});
    EXPECT_EQ(vehicle().mods[0], c.fitted);
  }
  call(0x6AF0636DDEDCB6DD, {slot(car), 0, 1, 1});
  EXPECT_FALSE(vehicle().customTires) << "only wheels have tyres";
  call(0x6AF0636DDEDCB6DD, {slot(car), 23, 3, 1});
  EXPECT_TRUE(vehicle().customTires);
  call(0x6AF0636DDEDCB6DD, {slot(car), 23, 4, 0});
  EXPECT_FALSE(vehicle().customTires);
}

// ## A model without liveries answers -1, never 0.
TEST_F(GameNativesTest, LiveryCountWithoutLiveries)
{
  const int plain = game.spawn(sim::builtInPresets().at("stock"));
  EXPECT_EQ(call(0x87B63E25A529D526, {slot(plain)}), -1);
  EXPECT_EQ(call(0x87B63E25A529D526, {slot(car)}), vehicle().liveryCount);
}

// ## DISABLE_ALL_CONTROL_ACTIONS holds for the frame it is called in.
TEST_F(GameNativesTest, ControlsAreDisabledForOneFrame)
{
  call(0x5F4B6931816E599B, {1});
  game.endFrame();
  EXPECT_EQ(game.lastFrameDisabledGroups(), (std::array<bool, 3>{false, true, false}));
  game.endFrame();
  EXPECT_EQ(game.lastFrameDisabledGroups(), (std::array<bool, 3>{}));
  EXPECT_THROW(call(0x5F4B6931816E599B, {3}), sim::NativeError);
}

// ## The disabled-control readings answer from the pad as the game sampled
// it at the frame's start: pressed while held, just pressed and just
// released in the one frame of the change.
TEST_F(GameNativesTest, ControlReadingsFollowThePadFrameByFrame)
{
  constexpr std::uint64_t pressed = 0xE2587F8CBBD87B1D, justPressed = 0x91AEF906BCA88877,
                          justReleased = 0x305C8DCD79DA8B0F;
  const int accept = 201;  // INPUT_FRONTEND_ACCEPT: A
  auto state = [&](int control) {
    return std::array<int, 3>{call(pressed, {0, slot(control)}), call(justPressed, {0, slot(control)}),
                              call(justReleased, {0, slot(control)})};
  };
  using S = std::array<int, 3>;
  game.padHeld.set(static_cast<std::size_t>(sim::PadButton::A));
  EXPECT_EQ(state(accept), (S{0, 0, 0})) << "not sampled before the frame starts";
  game.beginFrame();
  EXPECT_EQ(state(accept), (S{1, 1, 0}));
  EXPECT_EQ(call(pressed, {2, slot(accept)}), 1) << "every control type reads the one pad";
  game.beginFrame();
  EXPECT_EQ(state(accept), (S{1, 0, 0}));
  game.padHeld.reset();
  game.beginFrame();
  EXPECT_EQ(state(accept), (S{0, 0, 1}));
  game.beginFrame();
  EXPECT_EQ(state(accept), (S{0, 0, 0}));

  // INPUT_VEH_CIN_CAM is B's alone; nothing drives control 300.
  game.padHeld.set(static_cast<std::size_t>(sim::PadButton::B));
  game.beginFrame();
  EXPECT_EQ(state(80), (S{1, 1, 0}));
  EXPECT_EQ(state(300), (S{0, 0, 0}));

  EXPECT_THROW(call(pressed, {3, slot(accept)}), sim::NativeError);
  EXPECT_THROW(call(justPressed, {0, slot(361)}), sim::NativeError);
  EXPECT_THROW(call(justReleased, {0, slot(-1)}), sim::NativeError);
}

// ## DISABLE_CONTROL_ACTION holds for the frame it is called in, control by
// control, and the readings still answer for a disabled control.
TEST_F(GameNativesTest, OneControlIsDisabledForOneFrame)
{
  constexpr std::uint64_t disable = 0xFE99B66D079CF6BC;
  game.padHeld.set(static_cast<std::size_t>(sim::PadButton::A));
  game.beginFrame();
  call(disable, {0, slot(201), 0});
  call(disable, {0, slot(111), 1});
  call(disable, {0, slot(201), 0});
  EXPECT_EQ(call(0xE2587F8CBBD87B1D, {0, slot(201)}), 1);
  game.endFrame();
  std::vector<int> disabled;
  for (int control = 0; control < sim::Game::kControls; ++control)
    if (game.lastFrameDisabledControls().test(static_cast<std::size_t>(control))) disabled.push_back(control);
  EXPECT_EQ(disabled, (std::vector<int>{111, 201}));
  game.endFrame();
  EXPECT_TRUE(game.lastFrameDisabledControls().none());
  EXPECT_THROW(call(disable, {0, slot(400), 0}), sim::NativeError);
  EXPECT_THROW(call(disable, {slot(-1), slot(1), 0}), sim::NativeError);
}

// ## Each pad button drives exactly the controls the public list binds to
// it by default, among them those that made an open menu fire an
// aircraft's weapons (A), work a roof (D-pad right) or jump (RB).
TEST_F(GameNativesTest, EachButtonDrivesTheControlsTheListBindsToIt)
{
  constexpr std::uint64_t pressed = 0xE2587F8CBBD87B1D;
  std::vector<int> drivenBy[sim::kPadButtons];
  for (int button = 0; button < sim::kPadButtons; ++button) {
    game.padHeld.reset();
    game.padHeld.set(static_cast<std::size_t>(button));
    game.beginFrame();
    for (const sim::DocumentedControl& control : sim::documentedControls()) {
      const std::optional<sim::PadButton> pad = sim::documentedPadButton(control.pad);
      const bool bound = pad && static_cast<int>(*pad) == button;
      EXPECT_EQ(call(pressed, {0, slot(control.index)}), bound ? 1 : 0)
          << control.index << " " << control.name << " with " << sim::padButtonName(static_cast<sim::PadButton>(button));
      if (bound) drivenBy[button].push_back(control.index);
    }
  }
  auto has = [&](sim::PadButton button, std::initializer_list<int> controls) {
    for (int control : controls)
      EXPECT_NE(std::find(drivenBy[static_cast<int>(button)].begin(), drivenBy[static_cast<int>(button)].end(), control),
                drivenBy[static_cast<int>(button)].end())
          << control << " by " << sim::padButtonName(button);
  };
  has(sim::PadButton::A, {70, 105, 114, 132, 357});
  has(sim::PadButton::dpadRight, {74, 101, 119, 355, 356});
  has(sim::PadButton::dpadLeft, {115});
  has(sim::PadButton::RB, {69, 90, 102, 134});
}

// ## The list is whole, in index order, and every key and button it names
// maps: keys to their Windows virtual-key codes, mouse movement, the wheel
// and an empty cell to none; a text the list never uses is an error, not a
// silent gap.
TEST(DocumentedControlsTest, KeysAndButtonsAsTheListNamesThem)
{
  int expected = 0;
  for (const sim::DocumentedControl& control : sim::documentedControls()) {
    EXPECT_EQ(control.index, expected++) << control.name;
    EXPECT_NO_THROW(sim::documentedVirtualKeys(control.keyboard)) << control.name;
    EXPECT_NO_THROW(sim::documentedPadButton(control.pad)) << control.name;
  }
  EXPECT_EQ(expected, sim::Game::kControls);

  struct Case {
    const char* text;
    std::vector<std::uint32_t> codes;
  };
  const std::vector<Case> cases = {
      {"H", {0x48}},
      {"5", {0x35}},
      {"NUMPAD 5", {0x65}},
      {"F11", {0x7A}},
      {"F8 (CONSOLE)", {0x77}},
      {"LEFT SHIFT", {0xA0, 0x10}},
      {"LEFT CTRL", {0xA2, 0x11}},
      {"ENTER / NUMPAD ENTER", {0x0D}},
      {"ARROW UP / SCROLLWHEEL BUTTON (PRESS)", {0x26, 0x04}},
      {"BACKSPACE / ESC / RIGHT MOUSE BUTTON", {0x08, 0x1B, 0x02}},
      {"~ / `", {0xC0}},
      {"NUMPAD- / SCROLLWHEEL UP", {0x6D}},
      {"SCROLLWHEEL DOWN", {}},
      {"MOUSE RIGHT", {}},
      {"(NONE)", {}},
      {"", {}},  // the page's empty cells, as on 358 to 360
  };
  for (const Case& c : cases) EXPECT_EQ(sim::documentedVirtualKeys(c.text), c.codes) << c.text;
  EXPECT_THROW(sim::documentedVirtualKeys("NUMPAD 10"), std::invalid_argument);
  EXPECT_THROW(sim::documentedVirtualKeys("H /"), std::invalid_argument);
  EXPECT_THROW(sim::documentedPadButton("DPAD_RIGHT"), std::invalid_argument);
  EXPECT_EQ(sim::documentedPadButton("DPAD RIGHT"), sim::PadButton::dpadRight);
  EXPECT_EQ(sim::documentedPadButton("L3"), std::nullopt);
  EXPECT_EQ(sim::documentedPadButton(""), std::nullopt);
  EXPECT_THROW(sim::documentedVirtualKeys("H / "), std::invalid_argument) << "only a whole cell may be empty";
}

} // namespace
