// The custom colour menu of one paint layer, primary (0) or secondary (1).
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

namespace {
// Indexed by layer.
constexpr std::uint64_t layerColor[] = {native::primaryColour, native::secondaryColour};
constexpr std::uint64_t setLayerColor[] = {native::setPrimaryColour, native::setSecondaryColour};
} // namespace

// One table for both layers; every pass refills it from the open layer, so
// nothing carries over from one layer to the other.
static ValueRow customColorRows[] = {{"RED", 0}, {"GREEN", 0}, {"BLUE", 0}};

void customColorMenu(int layer)
{
  const int index = layer == 0 ? 0 : 1;
  valueAdjusterMenu(
      index == 0 ? "Primary" : "Secondary", customColorRows, 3, 25,
      [index](int vehicle) {
        callNative(layerColor[index], vehicle, &customColorRows[0].value, &customColorRows[1].value,
                   &customColorRows[2].value);
      },
      [index](int vehicle, int) {
        callNative(setLayerColor[index], vehicle, customColorRows[0].value, customColorRows[1].value,
                   customColorRows[2].value);
      });
}
