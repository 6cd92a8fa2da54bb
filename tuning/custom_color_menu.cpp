// The custom colour menu of one paint layer, primary (0) or secondary (1).
#include "host/native_call.h"
#include "menu/value_menu.h"
#include "tuning/tuning.h"

namespace {
// Indexed by layer.
constexpr std::uint64_t layerColor[] = {0xB64CF2CCA9D95F52, 0x8389CD56CA8072DC};     // (vehicle, &r, &g, &b)
constexpr std::uint64_t setLayerColor[] = {0x7141766F91D15BEA, 0x36CED73BFED89754};  // (vehicle, r, g, b)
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
