// The Primary and Secondary menus share one row table: each must show its
// own layer from its very first frame. Stepping is in value_menus_test.
#include <string>
#include <vector>

#include "tuning_fixture.h"

namespace {

class PaintTest : public TuningTest {
 protected:
  // Taps select and returns the rows of the first frame the new menu draws.
  std::vector<std::string> firstFrameOf(const std::string& menu)
  {
    session().tap(vk::Select);
    for (int frame = 0; frame < 30 && title() != menu; ++frame) waitFrames(1);
    EXPECT_EQ(title(), menu);
    return texts();
  }
};

// ## Each layer's menu shows that layer from its first frame.
TEST_F(PaintTest, EachLayerShowsItsOwnColourFromTheFirstFrame)
{
  startWith([](sim::Vehicle& v) {
    v.primaryColor = {200, 30, 30};
    v.secondaryColor = {20, 40, 60};
  });
  openSub("Paint");
  EXPECT_EQ(firstFrameOf("Primary"),
            (std::vector<std::string>{valueText("RED", 200), valueText("GREEN", 30), valueText("BLUE", 30)}));
  waitMs(200);
  press(vk::Up);    // BLUE
  press(vk::Left);  // of the primary layer
  press(vk::Back);
  press(vk::Down);
  EXPECT_EQ(firstFrameOf("Secondary"),
            (std::vector<std::string>{valueText("RED", 20), valueText("GREEN", 40), valueText("BLUE", 60)}));
  EXPECT_EQ(vehicle().primaryColor, (sim::Rgb{200, 30, 29}));
  EXPECT_EQ(vehicle().secondaryColor, (sim::Rgb{20, 40, 60}));
}

} // namespace
