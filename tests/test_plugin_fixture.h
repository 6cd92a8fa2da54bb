// The framework's tests drive the tests' own plug-in: the real key table,
// configuration, drawing and menu loop under a few small menus (the main
// menu "Test Menu" with rows Window Tint, Livery, Values, Styles, Status).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

// Rows of the test plug-in's main menu.
enum TestRow { kTintRow = 0, kLiveryRow, kValuesRow, kStylesRow, kStatusRow };

class TestPluginTest : public PluginTest {
 protected:
  // A fresh test plug-in with the player in a vehicle of that preset.
  void startTest(std::string vehicle = "default", const std::function<void(sim::SessionOptions&)>& tweak = {})
  {
    start(std::move(vehicle), TEST_PLUGIN_PATH, tweak);
  }

  // The first title row's caption: the open menu; empty when none is drawn.
  std::string title()
  {
    std::vector<std::string> all = titles();
    return all.empty() ? "" : all.front();
  }

  // From the freshly opened main menu (cursor on row 0) into the menu behind
  // a row, waiting until its opening window has passed.
  void openRow(TestRow row)
  {
    for (int i = 0; i < static_cast<int>(row); ++i) press(vk::Down);
    press(vk::Select);
  }

  // Runs frames until the condition holds, at most maxFrames; false if it
  // never did.
  bool runUntil(const std::function<bool()>& condition, int maxFrames = 600)
  {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (condition()) return true;
      waitFrames(1);
    }
    return condition();
  }

  // Runs frames until the tick count has reached the given value, counted
  // forward from now through any wrap.
  void runUntilTick(std::uint32_t tick)
  {
    while (static_cast<std::int32_t>(session().tick() - tick) < 0) waitFrames(1);
  }

  std::size_t soundCount() { return game().sounds.size(); }
};
