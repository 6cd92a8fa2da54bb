// Sample rows in every style, drawn at the standard item geometry.
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tests/testplugin/test_menus.h"

namespace {

struct SampleRow {
  const char* caption;
  bool highlighted, title, largeTitle, enabled;
};

constexpr SampleRow kSamples[] = {
    {"Plain", false, false, false, true},
    {"Highlighted", true, false, false, true},
    {"Dimmed", false, false, false, false},
    {"Small Title", false, true, false, true},
    {"Highlighted Title", true, true, true, true},
    {"Large Title Flag Only", false, false, true, true},
};

void drawSamples()
{
  drawTitleRow("Styles");
  int index = 0;
  for (const SampleRow& row : kSamples) {
    drawMenuRow(row.caption, 9.1f, itemTop(index), kMenuLeft, 9.0f, row.highlighted, row.title, row.largeTitle,
                row.enabled);
    ++index;
  }
}

} // namespace

void stylesMenu()
{
  std::uint32_t waitWindow = kActionWaitMs;
  int vehicle = 0;
  for (;;) {
    if (!checkVehicle(vehicle)) {
      showStatus(kNotInVehicle);
      return;
    }
    drawForWindow(waitWindow, drawSamples);
    waitWindow = 0;

    bool back = false;
    pollButtons(nullptr, &back, nullptr, nullptr);
    if (back) {
      playNavSound();
      return;
    }
  }
}
