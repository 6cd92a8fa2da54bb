// The menu loop every menu repeats, through the test plug-in's menus: the
// pacing of the wait window, the cursor's wrap-around, which button wins,
// preview and restore in a choice menu, leaving the vehicle, the menu key
// closing the innermost menu, and the hold while the player is out of play.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "test_plugin_fixture.h"

namespace {

using Sounds = std::vector<std::string>;
const Sounds kNav{"NAV_UP_DOWN"};
const Sounds kSelect{"SELECT"};

using MenuLoopTest = TestPluginTest;

// ## A held key acts once per pass, and a pass after an action lasts the
// 150 ms window rounded up to whole frames; an idle pass lasts one frame,
// so the first press acts at the next frame.
TEST_F(MenuLoopTest, HeldKeyActsOncePerWindowInWholeFrames)
{
  struct Case {
    int fps;
    std::uint64_t framesPerMove;
  };
  for (Case c : {Case{60, 9}, Case{30, 5}, Case{50, 8}, Case{144, 22}}) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps");
    startTest("default", [&](sim::SessionOptions& o) { o.fps = c.fps; });
    openMenu();
    takeSounds();
    session().down(vk::Down);
    const std::uint64_t pressed = session().host().frame();
    std::vector<std::uint64_t> moves;  // frames after the key-down
    for (int frame = 0; frame < 1000 && moves.size() < 12; ++frame) {
      const std::size_t before = soundCount();
      waitFrames(1);
      if (soundCount() > before) moves.push_back(session().host().frame() - pressed);
    }
    ASSERT_EQ(moves.front(), 1u) << "the first press should act at the next frame";
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(moves[i] - moves[i - 1], c.framesPerMove);
    session().up(vk::Down);
  }
}

// ## A press and release that both fall inside one wait window are never
// seen: the key is no longer held when the buttons are read.
TEST_F(MenuLoopTest, TapInsideTheWaitWindowIsNotSeen)
{
  startTest();
  openMenu();
  takeSounds();
  session().tap(vk::Down);  // acts at once and starts the 150 ms window
  session().tap(vk::Up);    // down and up within the window
  waitMs(300);
  EXPECT_EQ(takeSounds(), kNav);
  EXPECT_EQ(highlighted(), "Livery");
}

// ## A new menu only draws for its first 150 ms, so the select that opened
// it acts again only if it is still held when the window ends.
TEST_F(MenuLoopTest, OpeningWindowSwallowsTheOpeningSelect)
{
  struct Case {
    std::uint32_t holdMs;
    std::size_t selects;  // the opening one, then one per window outlasted
  };
  for (Case c : {Case{100, 1}, Case{200, 2}, Case{400, 3}}) {
    SCOPED_TRACE("select held " + std::to_string(c.holdMs) + " ms");
    startTest();
    openMenu();
    takeSounds();
    hold(vk::Select, c.holdMs);
    waitMs(500);
    EXPECT_EQ(takeSounds(), Sounds(c.selects, "SELECT"));
    EXPECT_EQ(title(), "Window Tint");
  }
}

// ## Up at the first row goes to the last, down at the last to the first.
TEST_F(MenuLoopTest, CursorWrapsAround)
{
  startTest();
  openMenu();
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Status");
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Window Tint");
  EXPECT_EQ(takeSounds(), (Sounds{"SELECT", "NAV_UP_DOWN", "NAV_UP_DOWN"}));
}

// ## A one-row menu stays on its row, yet each move plays the sound and
// applies the row's option.
TEST_F(MenuLoopTest, OneRowMenuStillAppliesItsMove)
{
  startTest("bare");  // a single livery
  vehicle().livery = 3;  // fitted, but no row offers it
  openMenu();
  openRow(kLiveryRow);
  ASSERT_EQ(texts(), Sounds{"Livery 1"});
  takeSounds();
  for (std::uint32_t key : {vk::Down, vk::Up}) {
    vehicle().livery = 3;
    press(key);
    EXPECT_EQ(takeSounds(), kNav);
    EXPECT_EQ(highlighted(), "Livery 1");
    EXPECT_EQ(vehicle().livery, 0);
  }
  press(vk::Back);
  EXPECT_EQ(vehicle().livery, 3) << "back should restore the livery fitted at entry";
}

// ## Buttons held together: select before back, back before up, up before
// down. Each case presses its keys for one frame in the tint menu.
TEST_F(MenuLoopTest, ButtonPriority)
{
  struct Case {
    const char* name;
    std::vector<std::uint32_t> keys;
    Sounds sounds;
    const char* title;
    const char* highlighted;
    int tint;
  };
  const Case cases[] = {
      {"select and back", {vk::Select, vk::Back}, kSelect, "Window Tint", "Tint 0 [SELECTED]", 0},
      {"select and up", {vk::Select, vk::Up}, kSelect, "Window Tint", "Tint 0 [SELECTED]", 0},
      {"back and up", {vk::Back, vk::Up}, kNav, "Test Menu", "Window Tint", 0},
      {"up and down", {vk::Up, vk::Down}, kNav, "Window Tint", "Tint 4", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startTest();
    openMenu();
    openRow(kTintRow);
    takeSounds();
    for (std::uint32_t key : c.keys) session().down(key);
    waitFrames(1);
    for (std::uint32_t key : c.keys) session().up(key);
    waitMs(300);
    EXPECT_EQ(takeSounds(), c.sounds);
    EXPECT_EQ(title(), c.title);
    EXPECT_EQ(highlighted(), c.highlighted);
    EXPECT_EQ(vehicle().windowTint, c.tint);
  }
}

// ## A choice menu previews the row under the cursor, select makes it the
// chosen one, and back puts the chosen one back on the vehicle.
TEST_F(MenuLoopTest, ChoicePreviewSelectAndBack)
{
  startTest();
  openMenu();
  openRow(kTintRow);
  EXPECT_EQ(highlighted(), "Tint 0 [SELECTED]");
  press(vk::Down);
  EXPECT_EQ(vehicle().windowTint, 1);
  EXPECT_EQ(highlighted(), "Tint 1");
  press(vk::Back);
  EXPECT_EQ(vehicle().windowTint, 0) << "back should restore the chosen tint";

  press(vk::Select);
  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Tint 1 [SELECTED]");
  press(vk::Down);
  EXPECT_EQ(vehicle().windowTint, 2);
  press(vk::Back);
  EXPECT_EQ(vehicle().windowTint, 1) << "back should keep the selected tint";
}

// ## Leaving the vehicle unwinds every open menu at once without a sound: a
// choice menu first puts its chosen option back, then "Not in vehicle." shows.
TEST_F(MenuLoopTest, LeavingTheVehicleClosesEveryMenu)
{
  struct Case {
    const char* name;
    bool intoTintMenu;
    std::vector<std::uint32_t> keysInTintMenu;
    int tintAfter;
  };
  const Case cases[] = {
      {"main menu", false, {}, 0},
      {"choice menu, previewing", true, {vk::Down}, 0},
      {"choice menu, previewing after a select", true, {vk::Down, vk::Select, vk::Down}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startTest();
    openMenu();
    if (c.intoTintMenu) openRow(kTintRow);
    for (std::uint32_t key : c.keysInTintMenu) press(key);
    takeSounds();
    session().leave();
    waitMs(200);
    EXPECT_EQ(vehicle().windowTint, c.tintAfter);
    EXPECT_TRUE(rows().empty()) << "a menu is still drawn";
    EXPECT_EQ(status(), "Not in vehicle.");
    EXPECT_TRUE(takeSounds().empty());
    session().enter();
    waitMs(200);
    EXPECT_TRUE(rows().empty()) << "getting back in should not reopen the menu";
  }
}

// ## Opening the menu on foot: the select sound, then the message at once.
TEST_F(MenuLoopTest, OpeningOnFootShowsTheMessage)
{
  startTest("none");
  tap(vk::Menu);
  waitMs(200);
  EXPECT_EQ(takeSounds(), kSelect);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(status(), "Not in vehicle.");
}

// ## Releasing the menu key closes only the innermost menu, as back does.
TEST_F(MenuLoopTest, MenuKeyReleaseClosesTheInnermostMenu)
{
  startTest();
  openMenu();
  openRow(kTintRow);
  press(vk::Down);
  takeSounds();
  tap(vk::Menu);
  waitMs(200);
  EXPECT_EQ(title(), "Test Menu");
  EXPECT_EQ(vehicle().windowTint, 0) << "leaving should restore the chosen tint";
  tap(vk::Menu);
  waitMs(200);
  EXPECT_EQ(title(), "");
  EXPECT_EQ(takeSounds(), (Sounds{"NAV_UP_DOWN", "NAV_UP_DOWN"}));
}

// ## With back held the menu key's release is not tested, so it is not used
// up: after the menu closes, the main loop finds it and opens the menu again.
TEST_F(MenuLoopTest, BackHeldLeavesTheMenuKeyReleaseUnused)
{
  startTest();
  openMenu();
  takeSounds();
  session().down(vk::Menu);
  session().up(vk::Menu);
  session().down(vk::Back);
  waitFrames(1);
  session().up(vk::Back);
  waitFrames(1);
  EXPECT_EQ(takeSounds(), (Sounds{"NAV_UP_DOWN", "SELECT"}));
  EXPECT_EQ(title(), "Test Menu");
}

// ## While the player is dead or under arrest the open menu is held: nothing
// is drawn and no key is read; afterwards it carries on where it was.
TEST_F(MenuLoopTest, HeldWhileOutOfPlay)
{
  struct Case {
    const char* name;
    void (sim::Session::*set)(bool);
  };
  for (Case c : {Case{"dead", &sim::Session::setDead}, Case{"arrested", &sim::Session::setArrested}}) {
    SCOPED_TRACE(c.name);
    startTest();
    openMenu();
    openRow(kTintRow);
    press(vk::Down);
    takeSounds();
    (session().*c.set)(true);
    waitFrames(2);  // the frame that finds the player out of play has its rows drawn already
    EXPECT_TRUE(game().lastFrame().empty());
    press(vk::Down);
    press(vk::Select);
    waitMs(3000);
    EXPECT_TRUE(game().lastFrame().empty());
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(vehicle().windowTint, 1);

    (session().*c.set)(false);
    waitFrames(2);
    EXPECT_EQ(title(), "Window Tint");
    EXPECT_EQ(highlighted(), "Tint 1");
    EXPECT_TRUE(takeSounds().empty());
  }
}

// ## After a hold the wait window is long over, so the buttons are read
// before the vehicle is taken again: a key held through the hold acts on
// the vehicle the player sat in before it.
TEST_F(MenuLoopTest, KeyHeldThroughAHoldActsOnTheVehicleBeforeIt)
{
  startTest();
  openMenu();
  openRow(kTintRow);
  const int before = game().player.vehicle;
  session().setDead(true);
  waitFrames(1);
  session().down(vk::Down);
  session().enter("default");
  const int after = game().player.vehicle;
  ASSERT_NE(after, before);
  session().setDead(false);
  waitFrames(2);
  session().up(vk::Down);
  waitMs(200);
  EXPECT_EQ(game().vehicle(before)->windowTint, 1);
  EXPECT_EQ(game().vehicle(after)->windowTint, 0);
}

} // namespace

// ## A wait window that ends just short of the tick count's wrap still ends
// once the count has wrapped, and the menu reads keys again. A key-down
// with no repeats, stamped just over 5000 ms before the wrap, acts until
// its held window closes just before the wrap; shifting the frames over
// one frame's time puts some window's end between the last frame before
// the wrap and the wrap itself.
TEST_F(MenuLoopTest, WaitWindowEndsAcrossTheTickWrap)
{
  for (std::uint32_t shift = 0; shift < 17; ++shift) {
    SCOPED_TRACE("frames shifted by " + std::to_string(shift) + " ms");
    startTest("default", [&](sim::SessionOptions& o) { o.startTick = 0u - 8000u + shift; });
    openMenu();
    runUntilTick(0u - 5060u);
    session().down(vk::Down);
    runUntilTick(100);
    session().up(vk::Down);
    // Past the first 5000 ms after the wrap, in which keys never pressed
    // count as held.
    runUntilTick(6000);
    const std::string before = highlighted();
    press(vk::Down);
    EXPECT_NE(highlighted(), before) << "the menu stopped reading keys at the wrap";
  }
}
