// The plug-in's entry and key table, seen through the menu key and the
// menus' buttons: load and reload, hold versus release, the 5000 ms held
// window, the 100 ms release window across the tick count's wrap, and the
// key codes at the end of the table.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "test_plugin_fixture.h"

namespace {

constexpr std::uint32_t kWrapAt = 0;  // the tick count after 0xFFFFFFFF
constexpr std::uint32_t ticksBeforeWrap(std::uint32_t ms) { return kWrapAt - ms; }

using KeyTest = TestPluginTest;

// ## Loading registers the script and the keyboard handler, unloading
// withdraws both, and a reload starts from zero state.
TEST_F(KeyTest, LoadUnloadAndReload)
{
  startTest();
  sim::ScriptHost& host = session().host();
  EXPECT_TRUE(host.scriptRegistered());
  EXPECT_TRUE(host.keyboardHandlerRegistered());

  host.unload();
  EXPECT_FALSE(host.scriptRegistered());
  EXPECT_FALSE(host.keyboardHandlerRegistered());
  EXPECT_EQ(session().error(), "") << "unloading left something registered";

  host.load(TEST_PLUGIN_PATH);
  EXPECT_TRUE(host.scriptRegistered());
  EXPECT_TRUE(host.keyboardHandlerRegistered());
  waitFrames(2);
  openMenu();
  EXPECT_EQ(title(), "Test Menu");
}

TEST_F(KeyTest, ReloadForgetsStatusAndRereadsTheBindings)
{
  startTest();
  openMenu();
  openRow(kStatusRow);
  press(vk::Back);
  ASSERT_EQ(status(), "Status 1");

  // F1 opens the menu after the reload: the file is read again.
  writeConfig("[config]\nmenu_key=0x70\n");
  session().reload();
  waitFrames(2);
  EXPECT_EQ(status(), std::nullopt) << "a fresh load has no live status text";

  tap(vk::F4);
  waitMs(200);
  EXPECT_EQ(title(), "");
  tap(vk::F1);
  EXPECT_EQ(title(), "Test Menu");
  waitMs(200);
  openRow(kStatusRow);
  EXPECT_EQ(status(), "Status 1") << "the plug-in's own counters start over too";
}

// ## Holding the menu key opens nothing; its release opens the menu at the
// next frame with "SELECT", once.
TEST_F(KeyTest, MenuOpensOnReleaseOnce)
{
  for (bool autoRepeat : {false, true}) {
    SCOPED_TRACE(autoRepeat ? "held with auto-repeat" : "held with one key-down");
    startTest();
    session().down(vk::Menu);
    if (autoRepeat) {
      // Repeated key-down messages while held, as the keyboard sends them.
      for (int i = 0; i < 60; ++i) {
        waitMs(33);
        session().down(vk::Menu);
      }
    } else {
      waitMs(2000);
    }
    EXPECT_EQ(title(), "");
    EXPECT_TRUE(takeSounds().empty());

    session().up(vk::Menu);
    waitFrames(1);
    EXPECT_EQ(title(), "Test Menu");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"SELECT"});

    waitMs(200);
    press(vk::Back);
    EXPECT_EQ(title(), "");
    EXPECT_EQ(takeSounds(), std::vector<std::string>{"NAV_UP_DOWN"});
    waitMs(500);
    EXPECT_EQ(title(), "") << "one release opened the menu twice";
    EXPECT_TRUE(takeSounds().empty());
  }
}

// ## A release seen more than 100 ms late does nothing: here it falls at the
// start of a menu's 150 ms wait window, so the menu stays open, and once the
// menu is closed the main loop does not take it up either.
TEST_F(KeyTest, LateReleaseIsIgnored)
{
  startTest();
  openMenu();
  session().tap(vk::Down);  // acts at once: the 150 ms window starts
  ASSERT_EQ(highlighted(), "Livery");
  session().tap(vk::Menu);  // released about 17 ms into the window
  waitMs(300);
  EXPECT_EQ(title(), "Test Menu");
  press(vk::Back);
  waitMs(300);
  EXPECT_EQ(title(), "");
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"SELECT", "NAV_UP_DOWN", "NAV_UP_DOWN"}));
}

// ## A key counts as held for 5000 ms after its last key-down message; the
// keyboard's auto-repeat keeps it held for as long as it lasts.
TEST_F(KeyTest, HeldWindowIsFiveSecondsFromTheLastKeyDown)
{
  for (bool autoRepeat : {false, true}) {
    SCOPED_TRACE(autoRepeat ? "auto-repeat" : "one key-down");
    startTest();
    openMenu();
    takeSounds();
    // Moves are timed from the key-down, with auto-repeat as the keyboard
    // sends it: first after 500 ms, then every 33 ms, until 7000 ms.
    const std::uint32_t pressed = session().tick();
    std::vector<std::uint32_t> moves;  // ms after the key-down of each move
    session().down(vk::Down);
    std::uint32_t nextRepeat = 500;
    for (std::uint32_t elapsed = 0; elapsed < 7500; elapsed = session().tick() - pressed) {
      for (; autoRepeat && nextRepeat <= elapsed && nextRepeat < 7000; nextRepeat += 33) session().down(vk::Down);
      const std::size_t before = soundCount();
      waitFrames(1);
      if (soundCount() > before) moves.push_back(session().tick() - pressed);
    }
    ASSERT_FALSE(moves.empty());
    if (autoRepeat) {
      EXPECT_GE(moves.back(), 6800u) << "auto-repeat should keep the key held past 5000 ms";
    } else {
      EXPECT_LT(moves.back(), 5000u) << "held past the 5000 ms window";
      EXPECT_GE(moves.back(), 5000u - 150 - 17) << "stopped well before the 5000 ms window";
    }
    session().up(vk::Down);
  }
}

// ## The release window across the tick count's wrap: the stamp plus 100 ms
// wraps, so a release less than 100 ms before the wrap is only seen once the
// tick count has wrapped too; one further back is seen at the next frame.
TEST_F(KeyTest, ReleaseWindowAcrossTheWrap)
{
  struct Case {
    std::uint32_t releaseBeforeWrap;
    bool opensAfterWrap;
  };
  for (Case c : {Case{70, true}, Case{250, false}}) {
    SCOPED_TRACE("released " + std::to_string(c.releaseBeforeWrap) + " ms before the wrap");
    startTest("default", [](sim::SessionOptions& o) { o.startTick = ticksBeforeWrap(400); });
    runUntilTick(ticksBeforeWrap(c.releaseBeforeWrap + 17));
    session().tap(vk::Menu);
    const std::uint32_t released = session().tick();
    ASSERT_GT(released, ticksBeforeWrap(c.releaseBeforeWrap + 1));
    ASSERT_TRUE(runUntil([&] { return !game().sounds.empty(); }, 30));
    const std::uint32_t opened = session().tick();
    const bool afterWrap = opened < released;
    EXPECT_EQ(afterWrap, c.opensAfterWrap) << "opened at tick " << opened;
    if (afterWrap) {
      EXPECT_LT(opened, released + 100) << "opened, but not within the release window";
      EXPECT_LE(opened, 17u) << "not at the first frame after the wrap";
    } else {
      EXPECT_LE(opened - released, 17u) << "not at the next frame";
    }
    EXPECT_EQ(title(), "Test Menu");
  }
}

// ## A record never stamped has time 0 and no key-up, so once the tick count
// has wrapped it counts as held until the count reaches 5000: a menu opened
// then sees select held for those 5000 ms.
TEST_F(KeyTest, UnstampedKeysCountAsHeldJustAfterTheWrap)
{
  startTest("default", [](sim::SessionOptions& o) { o.startTick = ticksBeforeWrap(500); });
  runUntilTick(200);
  tap(vk::Menu);
  ASSERT_EQ(title(), "Test Menu");

  runUntilTick(4900);
  std::vector<std::string> sounds = takeSounds();
  ASSERT_GE(sounds.size(), 25u);  // the opening, then about one select per 150 ms
  for (const std::string& sound : sounds) EXPECT_EQ(sound, "SELECT");
  EXPECT_EQ(title(), "Window Tint") << "select held should have opened the first row";

  runUntilTick(5200);
  takeSounds();
  waitMs(1000);
  EXPECT_TRUE(takeSounds().empty()) << "still held after the tick count passed 5000";
  EXPECT_EQ(title(), "Window Tint");
}

// ## Codes 1 to 254 are keys; 255 and above are dropped by the callback and
// never test true, bound or not, and 0 is no key, bound or not.
TEST_F(KeyTest, KeyCodesAtTheEndOfTheTable)
{
  struct Case {
    std::uint32_t code;
    bool works;
  };
  for (Case c : {Case{1, true}, Case{254, true}, Case{0, false}, Case{255, false}, Case{256, false},
                 Case{0xFFFFFFFFu, false}}) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    std::ostringstream config;
    config << "[config]\nmenu_key=" << c.code << "\nselect_key=" << c.code << "\n";
    writeConfig(config.str());
    startTest();
    tap(c.code);
    EXPECT_EQ(title(), c.works ? "Test Menu" : "");
    if (!c.works) {
      // The code was read, not replaced by the default: F4 stays dead too.
      tap(vk::F4);
      EXPECT_EQ(title(), "");
      continue;
    }
    waitMs(200);
    session().down(c.code);
    waitFrames(1);
    session().up(c.code);
    waitMs(200);
    EXPECT_EQ(title(), "Window Tint") << "as select";
  }
}

} // namespace
