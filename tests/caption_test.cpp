// Captions are text values of a fixed capacity: the longest a menu builds
// is shown whole, and a longer one is cut at the capacity, never written
// past it.
#include <climits>
#include <cstring>
#include <string>

#include "menu/caption.h"
#include "tuning_fixture.h"

namespace {

// ## The widest value a value menu can show, on the longest label, is drawn
// whole: the game reports the extremes of a 32-bit value.
TEST_F(TuningTest, ExtremeValuesAreShownWhole)
{
  startWith([](sim::Vehicle& v) {
    v.pearlescent = INT_MIN;
    v.secondExtra = INT_MAX;
  });
  openPath("Paint", {2});
  ASSERT_EQ(title(), "Extra");
  EXPECT_EQ(texts(), (std::vector<std::string>{valueText("Pearlescent", INT_MIN), valueText("OPT2", INT_MAX)}));
}

// ## Concatenation past the capacity keeps the first characters, stays
// terminated and keeps the capacity, however the text arrives.
TEST(CaptionTest, LongerTextIsCutAtTheCapacity)
{
  const std::string longText(kCaptionCapacity + 20, 'x');
  struct Case {
    const char* how;
    Caption caption;
  };
  const Case cases[] = {
      {"constructed", Caption(longText.c_str())},
      {"appended", Caption("Max Out & Random Look") + longText.c_str()},
      {"prefixed", "Custom Secondary" + Caption(longText)},
      {"padded", Caption("RED").append(kCaptionCapacity * 2, ' ')},
      {"joined", Caption(std::string(kCaptionCapacity - 1, 'y')) + Caption("ab") + "cd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_EQ(c.caption.size(), kCaptionCapacity);
    EXPECT_EQ(std::strlen(c.caption.c_str()), kCaptionCapacity);
  }
  EXPECT_EQ(std::string(cases[1].caption.c_str()).substr(0, 22), "Max Out & Random Look" + std::string("x"));
  EXPECT_EQ(std::string(cases[4].caption.c_str()), std::string(kCaptionCapacity - 1, 'y') + "a");
}

// ## Past the capacity, a character of several bytes that does not fit whole
// is left out, so a cut caption never ends inside one; a byte that starts no
// character counts as one.
TEST(CaptionTest, CapacityCutKeepsWholeCharacters)
{
  const std::string almost(kCaptionCapacity - 1, 'y');
  struct Case {
    const char* tail;
    std::size_t size;
  };
  const Case cases[] = {{"\u0436", kCaptionCapacity - 1},      // two bytes, one of room
                        {"\u30AB", kCaptionCapacity - 1},      // three
                        {"\U0001F697", kCaptionCapacity - 1},  // four
                        {"\xD0", kCaptionCapacity},            // a lead without its follower: one byte
                        {"a\u0436", kCaptionCapacity}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ((Caption(almost) + c.tail).size(), c.size);
  }
}

// ## Text that fits is kept exactly, and equal texts compare equal.
TEST(CaptionTest, ShortTextIsKeptExactly)
{
  const Caption caption = Caption("Spoiler") + " " + "3" + " [SELECTED]";
  EXPECT_STREQ(caption.c_str(), "Spoiler 3 [SELECTED]");
  EXPECT_EQ(caption.size(), 20u);
  EXPECT_EQ(caption, Caption("Spoiler 3 [SELECTED]"));
  EXPECT_NE(caption, Caption("Spoiler 3"));
}

} // namespace
