// The extras as a player writes them: on and off in any of the words inih's
// boolean reading takes, in any case; anything else leaves the extra off and
// is said once, when the configuration is read.
#include <optional>
#include <string>

#include "tuning_fixture.h"

namespace {

using ExtrasWordsTest = TuningTest;

std::string configWith(const std::string& extras)
{
  return sim::bindingsIni(sim::defaultBindings()) + "[extras]\n" + extras;
}

// ## saved_setups=true turns saved setups on, as 1, yes and on do in any
// case; 0, false, no, off and an empty value leave them off; none of these
// says a word.
TEST_F(ExtrasWordsTest, OnAndOffInAnyOfInihsWords)
{
  struct Case {
    const char* value;
    bool on;
  };
  const Case cases[] = {{"1", true},      {"true", true},  {"TRUE", true},  {"Yes", true}, {"on", true},
                        {"oN ; on", true}, {"0", false},    {"false", false}, {"NO", false}, {"off", false},
                        {"Off", false},   {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("saved_setups=") + c.value);
    writeConfig(configWith(std::string("saved_setups=") + c.value + "\n"));
    start();
    EXPECT_EQ(status(), std::nullopt);
    openMenu();
    EXPECT_EQ(titles().at(1), c.on ? "1/26" : "1/25");
  }
}

// ## Any other value leaves the extra off and names the key and its value
// in the status text, once, at load; several are named in one sentence,
// with what controller_open has to say after it.
TEST_F(ExtrasWordsTest, OtherValuesAreOffAndNamedOnce)
{
  writeConfig(configWith("wide_screen=enabled\n"));
  start();
  EXPECT_EQ(status(), "TorvaneConfig.ini: wide_screen=enabled is not understood and stays off (write 1 or 0).");

  writeConfig(configWith("saved_setups=2\nall_parts=maybe ; not sure\npart_names=true\n"));
  start();
  EXPECT_EQ(status(),
            "TorvaneConfig.ini: all_parts=maybe, saved_setups=2 are not understood and stay off (write 1 or 0).");
  openMenu();
  EXPECT_EQ(titles().at(1), "1/25");
  press(vk::Back);
  waitMs(3000);
  EXPECT_EQ(status(), std::nullopt);
  openMenu();
  EXPECT_EQ(status(), std::nullopt) << "said once, at load";

  writeConfig(configWith("controller=yes\ncontroller_open=Z\nblock_game_keys=0x1\n"));
  start();
  EXPECT_EQ(status(), "TorvaneConfig.ini: block_game_keys=0x1 is not understood and stays off (write 1 or 0). "
                      "controller_open: no such buttons; RB+DPAD_RIGHT opens the menu.");
}

} // namespace
