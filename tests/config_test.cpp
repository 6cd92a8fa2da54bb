// TorvaneConfig.ini as a player writes it: each case is a file and the keys
// it should bind, checked by walking the test menu with exactly those keys.
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "test_plugin_fixture.h"

namespace {

using Key = std::optional<std::uint32_t>;  // nullopt: a binding no key can trigger

struct Bindings {
  Key menu, select, up, down, left, right, back;
};

const Bindings kDefaults{vk::F4, vk::Num5, vk::Num8, vk::Num2, vk::Num4, vk::Num6, vk::Num0};

Bindings with(Bindings b, Key Bindings::*binding, Key key)
{
  b.*binding = key;
  return b;
}

struct ConfigCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: the shipped file
  Bindings expected;
};

const ConfigCase kCases[] = {
    {"shipped file", std::nullopt, kDefaults},
    {"empty file", "", kDefaults},
    {"comments only", "; nothing here\n# nor here\n", kDefaults},
    {"keys in another section", "[keys]\nmenu_key=112\n", kDefaults},
    {"keys before any section", "menu_key=112\n", kDefaults},
    {"section and keys in any case", "[CONFIG]\nMenu_Key=112\nSELECT_KEY=103\n",
     with(with(kDefaults, &Bindings::menu, vk::F1), &Bindings::select, vk::Num7)},
    {"hexadecimal", "[config]\nmenu_key=0x70\n", with(kDefaults, &Bindings::menu, vk::F1)},
    {"octal", "[config]\nup_key=0151\n", with(kDefaults, &Bindings::up, vk::Num9)},
    {"sign and blanks", "[config]\n  menu_key  =  +112  \n", with(kDefaults, &Bindings::menu, vk::F1)},
    {"remark after the value", "[config]\nmenu_key=112 ; F1 instead of F4\n", with(kDefaults, &Bindings::menu, vk::F1)},
    {"text after the number", "[config]\nmenu_key=112th\n", with(kDefaults, &Bindings::menu, vk::F1)},
    {"values without a number", "[config]\nmenu_key=F1\nselect_key=\nup_key=-\ndown_key=x62\n", kDefaults},
    {"first of two lines counts", "[config]\nup_key=105\nup_key=104\n", with(kDefaults, &Bindings::up, vk::Num9)},
    {"first of two sections counts", "[config]\nup_key=105\n[other]\n[config]\nup_key=104\n",
     with(kDefaults, &Bindings::up, vk::Num9)},
    {"a line that is not a key", "[config]\nthis line has no equals sign\nmenu_key=112\n",
     with(kDefaults, &Bindings::menu, vk::F1)},
    {"negative back key", "[config]\nback_key=-1\n", with(kDefaults, &Bindings::back, std::nullopt)},
    {"back key past the table", "[config]\nback_key=300\n", with(kDefaults, &Bindings::back, std::nullopt)},
    {"dead select key", "[config]\nselect_key=255\n", with(kDefaults, &Bindings::select, std::nullopt)},
    {"dead menu key", "[config]\nmenu_key=-1\n", with(kDefaults, &Bindings::menu, std::nullopt)},
    {"zero select and back keys", "[config]\nselect_key=0\nback_key=0\n",
     with(with(kDefaults, &Bindings::select, std::nullopt), &Bindings::back, std::nullopt)},
    // Past the 32 bits of a Windows long the conversion saturates: dead keys
    // on every build, never the code left after cutting the number to 32 bits
    // (4294967411 = 2^32 + 115, F4; 0x100000065 = 2^32 + numeric keypad 5;
    // -4294967200 = 96 - 2^32, numeric keypad 0).
    {"menu key past 32 bits", "[config]\nmenu_key=4294967411\n", with(kDefaults, &Bindings::menu, std::nullopt)},
    {"select key past 32 bits", "[config]\nselect_key=0x100000065\n", with(kDefaults, &Bindings::select, std::nullopt)},
    {"back key below -2^31", "[config]\nback_key=-4294967200\n", with(kDefaults, &Bindings::back, std::nullopt)},
    {"all seven moved", "[config]\nmenu_key=112\nselect_key=13\nup_key=38\ndown_key=40\nleft_key=37\nright_key=39\nback_key=8\n",
     {0x70, 0x0D, 0x26, 0x28, 0x25, 0x27, 0x08}},
};

// Cases print as their names in failure messages.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

class ConfigTest : public TestPluginTest, public ::testing::WithParamInterface<ConfigCase> {
 protected:
  // Whether a key does one of the expected jobs; the default keys that do
  // none must do nothing at all, and neither must code 0, which no binding
  // matches.
  static bool bound(const Bindings& b, std::uint32_t key)
  {
    for (Key k : {b.menu, b.select, b.up, b.down, b.left, b.right, b.back})
      if (k == key) return true;
    return false;
  }

  void expectInert(const Bindings& expected)
  {
    for (Key key : {Key{0}, kDefaults.select, kDefaults.up, kDefaults.down, kDefaults.left, kDefaults.right,
                    kDefaults.back}) {
      if (bound(expected, *key)) continue;
      takeSounds();
      press(*key);
      EXPECT_TRUE(takeSounds().empty()) << "unbound key " << *key << " acted";
      EXPECT_EQ(title(), "Test Menu");
      EXPECT_EQ(highlighted(), "Window Tint");
    }
  }

  // Back by the back key, or by releasing the menu key when back is dead.
  void goBack(const Bindings& b)
  {
    if (b.back) {
      press(*b.back);
    } else {
      tap(*b.menu);
      waitMs(200);
    }
  }

  // Opens the menu, moves down and up, enters the value menu, steps the tint
  // right and left, and backs out of both menus.
  void walk(const Bindings& b)
  {
    if (!b.menu) {
      for (std::uint32_t key : {vk::F4, vk::F1}) tap(key);
      waitMs(500);
      EXPECT_EQ(title(), "") << "no key should open the menu";
      return;
    }
    if (*b.menu != vk::F4) {
      tap(vk::F4);
      waitMs(200);
      ASSERT_EQ(title(), "") << "F4 opened the menu though another key is bound";
    }
    tap(*b.menu);
    ASSERT_EQ(title(), "Test Menu");
    waitMs(200);
    expectInert(b);

    press(*b.down);
    EXPECT_EQ(highlighted(), "Livery");
    press(*b.up);
    EXPECT_EQ(highlighted(), "Window Tint");
    if (b.select) {
      press(*b.down);
      press(*b.down);
      press(*b.select);
      ASSERT_EQ(title(), "Values");
      const int tint = vehicle().windowTint;
      press(*b.right);
      EXPECT_EQ(vehicle().windowTint, tint + 1);
      press(*b.left);
      EXPECT_EQ(vehicle().windowTint, tint);
      goBack(b);
      EXPECT_EQ(title(), "Test Menu");
    }
    goBack(b);
    EXPECT_EQ(title(), "");
  }
};

TEST_P(ConfigTest, BindsTheKeysItNames)
{
  const ConfigCase& c = GetParam();
  if (c.file) writeConfig(*c.file);
  startTest();
  EXPECT_EQ(status(), std::nullopt) << "a readable file is no failure";
  walk(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, ConfigTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// ## Without the file the failure is shown at once, by the main loop, for
// its usual 2500 ms, and no key opens the menu: not even code 0, though
// every binding is 0.
using MissingConfigTest = TestPluginTest;

TEST_F(MissingConfigTest, FailureIsShownAndEveryKeyIsDead)
{
  removeConfig();
  startTest();
  EXPECT_EQ(status(), "Couldn't load configuration INI (TorvaneConfig.ini).");
  for (std::uint32_t key : {vk::F4, vk::Num5, vk::Num0, 0u}) tap(key);
  waitMs(500);
  EXPECT_EQ(title(), "");
  EXPECT_TRUE(takeSounds().empty());
  EXPECT_TRUE(status().has_value()) << "gone well before 2500 ms";
  waitMs(2000);
  EXPECT_EQ(status(), std::nullopt) << "still drawn well after 2500 ms";
}

// ## A FIFO or a folder in the file's place cannot be loaded: the same
// failure, at once (a FIFO is never waited on), and every key dead.
TEST_F(MissingConfigTest, NoRegularFileIsNoConfiguration)
{
  for (const char* kind : {"fifo", "folder"}) {
    SCOPED_TRACE(kind);
    removeConfig();
    if (std::string(kind) == "fifo")
      ASSERT_EQ(mkfifo(configPath().c_str(), 0644), 0);
    else
      std::filesystem::create_directory(configPath());
    startTest();
    EXPECT_EQ(status(), "Couldn't load configuration INI (TorvaneConfig.ini).");
    tap(vk::F4);
    waitMs(500);
    EXPECT_EQ(title(), "");
    std::filesystem::remove(configPath());
  }
}

} // namespace
